#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"

namespace Tumbo {

/// What the intro and an advert share: a film that fills the screen, the seconds that are left, and a way out.
struct FilmScreen {
    static void ShowTimeLeft(const VideoPlayer& player, Label& label);

    VideoPlayer& player;
    RawImage& picture;
    Label& timeLeft;
};

/// Makes `root` a canvas in front of every panel.
FilmScreen BuildFilmScreen(Object& root, std::string closeName, Action onClose);

} // namespace Tumbo
