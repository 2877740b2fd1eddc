/*
 * Plays a film from a URL over the whole screen and tells the caller whether it was watched to the
 * end. StartAd brings up the viewer and calls Play, which opens the film and starts
 * WatchPreparation; the player's ready event begins playback, and Update looks for the end. The
 * end and the exit button both go through Report, which closes the player, hides the viewer and
 * answers. After a timeout the notice stays up, and the exit button gives the answer.
 */
#include "services/video/AdVideoController.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "services/video/FilmScreen.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

// Limits only the wait for a film to become ready, not the length of the film.
constexpr float kPreparationSeconds = 5;
/// In front of the panels and their ads, behind the loading screen.
constexpr int kFilmSortingOrder = 950;

} // namespace

FilmScreen BuildFilmScreen(Object& root, std::string closeName, Action onClose) {
    using namespace Theme;
    MakeCanvas(root, kFilmSortingOrder);
    AddImage(root, "Backdrop", Color::Hex(0x000000));
    auto& player = root.Add<VideoPlayer>();
    const auto picture = AddRawImage(root, "Picture").Sized(kScreenSize);
    picture->texture = player.Output();

    // The seconds left read as one of the game's own counters, a clock in a pill, and not as an advert's bare timer.
    const auto clock =
        AddCounter(root, "TimeLeft", "icons/clock").Docked(Anchor::kTopLeft).At(16, -20).Sized(160, 80).Scaled(0.9F);
    clock.Hidden();
    AddPictureButton(root, std::move(closeName), "ui/close", std::move(onClose)).Docked(Anchor::kTopRight).At(-16, -16);
    // The label has to stay directly under its pill, because ShowTimeLeft shows and hides the
    // label's parent.
    return {player, *picture, *clock->label};
}

void FilmScreen::ShowTimeLeft(const VideoPlayer& player, Label& label) {
    // The label's pill shows only while there is a time to show.
    if (Object* pill = label.GetObject().Parent())
        pill->SetActive(player.IsPlaying());
    // The length is in seconds and the position in milliseconds: 12000 ms into a film of 30
    // seconds shows 18.
    if (player.IsPlaying())
        label.SetText(FormatNumber(player.Info().seconds - player.TimeMs() / 1000, "F0"));
}

void AdVideoController::BuildTemplate(Object& root) {
    using namespace Theme;
    auto& viewer = root.Add<AdVideoController>();
    const FilmScreen screen = BuildFilmScreen(root, "Exit", [&viewer] { viewer.ExitClicked(); });
    viewer.videoPlayer = screen.player;
    viewer.picture = screen.picture;
    viewer.timeLeftText = screen.timeLeft;

    const auto addNotice = [&root](std::string name, std::string_view icon, const char* text) -> Object& {
        Object& notice = root.AddChild(std::move(name)).SetActive(false);
        AddIcon(notice, "Icon", icon, 140).At(0, 90);
        AddParagraph(notice, "Text", text, kDisplay.Sized(36)).Pivoted(Anchor::kTop);
        return notice;
    };
    viewer.loadingOverlay = addNotice("Loading", "icons/video", "Film_Loading");
    viewer.timedOutOverlay = addNotice("TimedOut", "icons/warning", "Film_TimedOut");
}

void AdVideoController::OnCreate() {
    // Added once for the viewer and not in Play, since the same viewer serves one film after
    // another.
    videoPlayer->ready.Add(this, &AdVideoController::VideoIsNowReady);
    videoPlayer->failed.Add(this, &AdVideoController::VideoError);
}

void AdVideoController::Play(std::string url, VideoReport _callback, float timeout, Ref<Camera> cam, bool landscape) {
    SetLandscape(landscape);
    callback = std::move(_callback);
    timeoutInSeconds = timeout;

    auto& canvas = *GetObject().Get<Canvas>();
    canvas.camera = cam;
    // Without a camera the canvas is drawn as an overlay.
    canvas.overlay = !cam;

    // Both resets come before the new wait: a notice left from the last film would end it at once.
    // The flag is also cleared before Open, so a ready event raised during that call is not lost.
    playbackBegan = false;
    timedOutOverlay->SetActive(false);
    videoPlayer->Open(std::move(url));
    prepareCallTime = Time::Now();
    // A wait left over from an earlier film would go on to act on this film's player and notices.
    StopAllRoutines();
    StartRoutine(WatchPreparation());
}

// Waits until playback begins, an error puts up the notice, or the time runs out: opened at second
// 100 with a timeout of 5, it gives up on the first frame at 105 or later. Unless playback has
// begun, it closes the player and shows the notice.
Routine AdVideoController::WatchPreparation() {
    timeLeftText->SetText({});
    loadingOverlay->SetActive(true);
    while (!playbackBegan && !timedOutOverlay->IsActiveSelf() && Time::Now() < prepareCallTime + timeoutInSeconds)
        co_yield NextFrame{};
    if (!playbackBegan) {
        videoPlayer->Close();
        timedOutOverlay->SetActive(true);
    }
    loadingOverlay->SetActive(false);
}

void AdVideoController::VideoIsNowReady() {
    videoPlayer->Play();
    playbackBegan = true;
}

void AdVideoController::Update() {
    // Without the playbackBegan test, a film whose length still reads 0 would meet 0 >= 0 and
    // count as watched.
    if (playbackBegan && videoPlayer->TimeMs() >= videoPlayer->Info().seconds * 1000)
        VideoEnded();
    else
        FilmScreen::ShowTimeLeft(*videoPlayer, *timeLeftText);
}

void AdVideoController::VideoEnded() {
    Report(true, "video watched");
}

void AdVideoController::ExitClicked() {
    Report(false, "video not watched");
}

void AdVideoController::VideoError(const std::string& message) {
    Log::Warning(message);
    videoPlayer->Stop();
    SetLandscape(false);
    // During preparation this also ends the loop in WatchPreparation, which then closes the player
    // and removes the loading notice.
    timedOutOverlay->SetActive(true);
    Log::Info("Timed out");
}

void AdVideoController::Report(bool watched, const std::string& message) {
    videoPlayer->Close();
    SetLandscape(false);
    Log::Info("Should close view");
    // Before the callback, which may start another film.
    GetObject().SetActive(false);
    // Emptied before the call, so a second Report answers nobody, and a film started from inside
    // the callback keeps the callback it brings.
    if (const VideoReport report = std::exchange(callback, {}))
        report(watched, message);
}

void AdVideoController::SetLandscape(bool landscape) {
    // Width and height are swapped along with the turn: on a screen of 1080 by 1920 the picture
    // becomes 1920 by 1080, and turned by 90 degrees it fills the screen again.
    picture->GetObject()
        .Rotated(landscape ? -90.f : 0.f)
        .Sized(landscape ? Vec2{kScreenSize.y, kScreenSize.x} : kScreenSize);
}

void AdPluginHandler::StartAd(VideoReport adMessage, Ref<Camera> _cam, std::string streamURL, bool landscape) {
    // The viewer is made on the first call and then reused for as long as avc holds it.
    if (!avc) {
        const Object* viewer = Templates::Instantiate(AdVideoController::kTemplatePath);
        avc = viewer ? viewer->Get<AdVideoController>() : nullptr;
    }
    // Report leaves the viewer switched off after a film, so it is switched on again before Play.
    avc->GetObject().SetActive(true);
    avc->Play(std::move(streamURL), std::move(adMessage), kPreparationSeconds, std::move(_cam), landscape);
}

} // namespace Tumbo
