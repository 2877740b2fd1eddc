/*
 * Shows chapters of the character's films in windows that share the players of one
 * MediaPlayerManager. A display sets its state, and PlayNextChapter attaches it to the manager if
 * needed, picks a chapter from the list for that state and hands over the start time. The manager
 * later calls ChapterEnded, on which the in-game character goes back to idling, while the win and
 * loss displays raise OnPlayEnded and stop. When another display attaches, the manager calls
 * Disable on the former one, which has to attach again before it can play.
 */
#include "services/video/MediaDisplays.h"

#include "engine/core/Random.h"
#include "engine/video/VideoPlayer.h"
#include "framekeep/audio/SoundManager.h"

namespace Tumbo {
namespace {

constexpr const char* kChaptersVideo = "video/tumbo_chapters.webm";
constexpr const char* kWinVideo = "video/tumbo_win.webm";
constexpr const char* kLoseVideo = "video/tumbo_lose.webm";
constexpr const char* kWinLoseVideo = "video/tumbo_win_lose.webm";
// Milliseconds. MediaDisplaySingleVideo::Play turns them into the time of its END chapter.
constexpr int kWinVideoMs = 4500, kLoseVideoMs = 3100;
constexpr Vec2 kPortraitSize{192, 192}, kStageSize{400, 500};

// These must match the clips in assets/video/.
const std::vector<Chapter> kInGameChapters{{"Trick", 0},       {"Aha", 6755},        {"Sad", 10105},
                                           {"Teeth", 14095},   {"Perfect", 20598},   {"Yes!", 25810},
                                           {"Giggle", 29042},  {"Sarcastic", 30953}, {"Spooky", 32059},
                                           {"Mocking", 34509}, {"Excellent", 37690}, {"END", 38570}};
// Indices into kInGameChapters. The three lists share no chapter, and none holds 11, END, because
// ChapterEndTime reads the entry after the present one.
constexpr std::array kIdleChapters{0, 1, 2, 3, 4};
constexpr std::array kGoodChapters{5, 6, 9, 10};
constexpr std::array kGreatChapters{7, 8};

// The win runs from 0 to 3000 and the loss from 3000 to 6124.
const std::vector<Chapter> kWinLooseChapters{{"win", 0}, {"Loose", 3000}, {"END", 6124}};
constexpr std::array kFirstChapter{0}, kSecondChapter{1};

template <class Display>
Widget<Display> AddDisplay(Object& parent, std::string name, const char* video, Vec2 size) {
    // OnCreate uses displayWindow, so it must be set before that hook runs.
    Object& added = parent.AddChild(std::move(name), [&](Object& object) {
        auto& display = object.Sized(size).Add<Display>();
        display.displayWindow = object.Add<VideoWindow>();
        display.videoPath = video;
    });
    return *added.Get<Display>();
}

Widget<MediaDisplaySingleVideo> AddSingleVideo(Object& parent, std::string name, const char* video, int lengthMs) {
    const auto display = AddDisplay<MediaDisplaySingleVideo>(parent, std::move(name), video, kStageSize);
    display->videoEnd = lengthMs;
    return display;
}

void SetVolume(float volume) {
    if (const auto manager = MediaPlayerManager::Instance())
        manager->SetVolume(volume);
}

} // namespace

void VideoWindow::Draw(Painter& painter) {
    if (!player)
        return;
    texture = player->Output();
    RawImage::Draw(painter);
}

void MediaDisplayBase::OnCreate() {
    // A display that was told to play while it was inactive keeps its picture.
    if (!isAttachedToPlayer)
        displayWindow->SetEnabled(false);
}

bool MediaDisplayBase::IsPlaying() const {
    return displayWindow->player && displayWindow->player->IsPlaying();
}

void MediaDisplayBase::AttachMediaPlayer() {
    // Attach takes the player away from the display that had it, by way of its Disable. It gives
    // null when there is no player, and the window then draws nothing.
    displayWindow->player = MediaPlayerManager::Instance()->Attach(*this);
    displayWindow->SetEnabled(true);
    isAttachedToPlayer = true;
}

// Leaves the player running, since the manager decides whether to stop it or use it again.
// Clearing the flag makes the next PlayNextChapter attach anew.
void MediaDisplayBase::Disable() {
    isAttachedToPlayer = false;
    displayWindow->SetEnabled(false);
    displayWindow->player = nullptr;
}

void MediaDisplayBase::PlayNextChapter() {
    const auto manager = MediaPlayerManager::Instance();
    if (!manager)
        return;
    if (!isAttachedToPlayer)
        AttachMediaPlayer();
    const std::span<const int> choices = GetChapterIndicesArray();
    if (choices.empty())
        return Log::Error("state for getting media player chapter indices is wrongly set to none");
    // ChapterEndTime works from this index, so it has to change together with the time handed over
    // below.
    currentPlayingChapter = GetNextChapter(choices, true);
    manager->PlayWithTime(Chapters().at(currentPlayingChapter).time);
}

int MediaDisplayBase::GetNextChapter(std::span<const int> chapterIndices, bool mustBeDifferent) const {
    if (chapterIndices.empty())
        return currentPlayingChapter;
    // Chapters end on real time, so a draw from the global generator would make the board's refills unrepeatable.
    const int count = static_cast<int>(chapterIndices.size());
    const int drawn = Random::cosmetic.Range(0, count);
    // With chapter 9 playing and the good list 5, 6, 9, 10, a draw of 2 gives 9 again and moves on
    // to 10; after chapter 10, a draw of 3 wraps round to 5. A list of one gives its chapter
    // again, so a win can be replayed.
    const bool repeats = mustBeDifferent && chapterIndices[drawn] == currentPlayingChapter;
    return chapterIndices[repeats ? (drawn + 1) % count : drawn];
}

// Pauses the manager's current player, whichever display holds it.
void MediaDisplayBase::Stop() {
    if (const auto manager = MediaPlayerManager::Find())
        manager->StopCurrentPlayer();
    StopAllRoutines();
}

const std::vector<Chapter>& MediaDisplayInGame::Chapters() const {
    return kInGameChapters;
}

std::span<const int> MediaDisplayInGame::GetChapterIndicesArray() const {
    switch (state) {
    case States::Idle: return kIdleChapters;
    case States::Good: return kGoodChapters;
    case States::Great: return kGreatChapters;
    default: return {};
    }
}

void MediaDisplayInGame::LateUpdate() {
    // His picture stands in for the video whenever it shows nothing: while it loads, is hidden for a booster, or has
    // handed the player to another display.
    if (still)
        still->SetActive(!displayWindow->IsEnabled() || !displayWindow->player);
}

void MediaDisplayInGame::OnStart() {
    if (state != States::None)
        PlayMood(state);
}

void MediaDisplayInGame::PlayMood(States mood) {
    // A mood asked for while he is hidden is dropped, not kept for later.
    if (hidden)
        return;
    state = mood;
    PlayNextChapter();
}

void MediaDisplayInGame::PlayClip(CharAnimType clip) {
    if (clip == CharAnimType::Idle) {
        if (!IsPlaying() && state == States::Idle)
            PlayIdle();
    } else if (clip == CharAnimType::Good || clip == CharAnimType::Great) {
        // Good during Great, or the reverse, is dropped until the chapter's end sets the state
        // back to Idle.
        if (state != States::Good && state != States::Great)
            PlayMood(clip == CharAnimType::Good ? States::Good : States::Great);
    } else {
        Log::Warning("Playclip called with unknown clip reference: {}", EnumName(clip));
    }
}

void MediaDisplayInGame::HideForBoosterAnimation() {
    // A second call would add the listener again.
    if (std::exchange(hidden, true))
        return;
    GameEventManager::Instance()->InteractionAnimationDoneEvent.Add(this, &MediaDisplayInGame::Show);
    Stop();
    SetVolume(0);
    displayWindow->SetEnabled(false);
}

void MediaDisplayInGame::Show(GameEventManager::Sender /*sender*/,
                              const GameEventManager::InteractionEvent* /*interactionEvent*/) {
    // PlayMood returns while this is set, so it must be cleared before PlayIdle.
    hidden = false;
    GameEventManager::Instance()->InteractionAnimationDoneEvent.Remove(this, &MediaDisplayInGame::Show);
    if (!SoundManager::SoundMuted())
        SetVolume(1);
    displayWindow->SetEnabled(true);
    PlayIdle();
}

void MediaDisplaySingleVideo::Play() {
    // With a videoEnd of 4500, chapter 0 runs from 0 to 4500. The length has to be set before this
    // call.
    chapters.back() = {"END", static_cast<float>(videoEnd)};
    state = States::Start;
    PlayNextChapter();
}

void MediaDisplaySingleVideo::ChapterEnded() {
    // Listeners run before Stop, so a clip that one of them starts on the same manager would be
    // paused again.
    OnPlayEnded();
    Stop();
}

std::span<const int> MediaDisplaySingleVideo::GetChapterIndicesArray() const {
    return state == States::Start ? kFirstChapter : std::span<const int>();
}

void MediaDisplayWinLoose::PlayWin() {
    state = States::Win;
    PlayNextChapter();
}

void MediaDisplayWinLoose::PlayLoose() {
    state = States::Loose;
    PlayNextChapter();
}

void MediaDisplayWinLoose::ChapterEnded() {
    OnPlayEnded();
    Stop();
}

const std::vector<Chapter>& MediaDisplayWinLoose::Chapters() const {
    return kWinLooseChapters;
}

std::span<const int> MediaDisplayWinLoose::GetChapterIndicesArray() const {
    if (state == States::None)
        return {};
    return state == States::Win ? kFirstChapter : kSecondChapter;
}

MediaPlayerManager& AddMediaPlayerManager(Object& scene) {
    Object& object = scene.AddChild("MediaPlayerManager");
    auto& manager = object.Add<MediaPlayerManager>();
    manager.defaultPlayer = object.Add<VideoPlayer>();
    // The manager finds a preloaded player by comparing its address with a display's videoPath, so
    // both must use the same constant. The film that holds both win and loss is not in this list
    // and goes through defaultPlayer.
    for (const char* video : {kWinVideo, kLoseVideo})
        manager.preloadedPlayers.emplace_back(object.Add<VideoPlayer>())->Open(video);
    return manager;
}

Widget<MediaDisplayInGame> AddCharacterVideo(Object& parent, std::string name) {
    const auto display = AddDisplay<MediaDisplayInGame>(parent, std::move(name), kChaptersVideo, kPortraitSize);
    Object& still = AddImage(display->GetObject(), "Still", "cast/tumbo_portrait").Stretched();
    // The portrait lies over the window, and must let the pointer through as the window does.
    still.Get<Image>()->catchesPointer = false;
    display->still = still;
    return display;
}

Widget<MediaDisplaySingleVideo> AddWinVideo(Object& parent, std::string name) {
    return AddSingleVideo(parent, std::move(name), kWinVideo, kWinVideoMs);
}

Widget<MediaDisplaySingleVideo> AddLoseVideo(Object& parent, std::string name) {
    return AddSingleVideo(parent, std::move(name), kLoseVideo, kLoseVideoMs);
}

Widget<MediaDisplayWinLoose> AddWinLoseVideo(Object& parent, std::string name) {
    return AddDisplay<MediaDisplayWinLoose>(parent, std::move(name), kWinLoseVideo, kStageSize);
}

} // namespace Tumbo
