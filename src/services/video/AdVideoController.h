#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"

namespace Tumbo {

/// Whether the film was watched to its end, and the same in words.
using VideoReport = std::function<void(bool watched, const std::string& message)>;

/// The viewer of full-screen films, on a canvas of its own in front of the panels. It shows the seconds that are left,
/// has an exit button, and deactivates itself when it has reported. Its scene owns it.
class AdVideoController : public Component {
public:
    static constexpr const char* kTemplatePath = "Ad_Video_Viewer";
    static void BuildTemplate(Object& root);

    /// `url` is a resource name, a path or a "file://" address. A film that does not start within `timeout` seconds,
    /// or fails, is reported only when the player presses the exit button. Without a camera the viewer is an overlay.
    void Play(std::string url, VideoReport _callback, float timeout, Ref<Camera> cam, bool landscape);
    void ExitClicked();

    Ref<VideoPlayer> videoPlayer;
    /// Turned on its side for a landscape film.
    Ref<RawImage> picture;
    Ref<Object> loadingOverlay;
    Ref<Object> timedOutOverlay;
    Ref<Label> timeLeftText;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void VideoIsNowReady();
    void VideoError(const std::string& message);
    void VideoEnded();
    void Report(bool watched, const std::string& message);
    void SetLandscape(bool landscape);
    Routine WatchPreparation();

    VideoReport callback;
    float prepareCallTime = 0;
    float timeoutInSeconds = 5;
    bool playbackBegan = false;
};

/// Makes the viewer on first use, and hands it films.
class AdPluginHandler : public Component {
public:
    void StartAd(VideoReport adMessage, Ref<Camera> _cam, std::string streamURL, bool landscape);

    Ref<AdVideoController> avc;
};

/// Writes the viewer's report into a label, for trying the viewer out.
class AdVideoTest : public Component {
public:
    void SeenVideo(bool wasViewed, const std::string& /*message*/) const {
        result->SetText(std::string("Result: ") + (wasViewed ? "User viewed Ad." : "Didn't see Ad"));
    }
    void Restart() {}

    Ref<Object> avc_go;
    Ref<AdVideoController> avc;
    Ref<Label> result;
};

} // namespace Tumbo
