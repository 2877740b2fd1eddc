/*
 * Plays the character's clips on video players of their own, in two ways. VideoController opens a
 * file for a reaction in a routine that shows the picture once the file is open and asks for the
 * Idle clip when it ends. MPManager keeps one file open and jumps between its chapters, while
 * Update watches the position and returns to an idle chapter at the end of the present one. Both
 * hide for a booster animation until the event bus calls Show.
 */
#include "services/video/ClipPlayers.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "framekeep/audio/SoundManager.h"

namespace Tumbo {
namespace {

// These must match assets/video/tumbo_moods.clip.
constexpr const char* kMoodsVideo = "video/tumbo_moods.webm";
// Start times in milliseconds. A chapter ends where the next one starts, so END closes Thinking at
// 50833 and is in none of the lists below.
const std::vector<Chapter> kMoodChapters{{"Aha", 0},          {"Face", 6790},     {"Grumble", 15078},
                                         {"Point", 22076},    {"YouKnow", 27777}, {"FullBounce", 33558},
                                         {"Hooray", 35904},   {"Lovely", 37959},  {"Yes!", 39786},
                                         {"Thinking", 42322}, {"END", 50833}};
// Indices into kMoodChapters: position 5 of this list holds chapter 9, Thinking.
constexpr std::array kIdleMoods{0, 1, 2, 3, 4, 9};
constexpr std::array kGoodMoods{7, 8};
constexpr std::array kGreatMoods{5, 6, 8};

auto& AnimationDone() {
    return GameEventManager::Instance()->InteractionAnimationDoneEvent;
}

} // namespace

void VideoController::OnCreate() {
    videoPlayer = GetObject().GetOrAdd<VideoPlayer>();
    image = GetObject().GetOrAdd<RawImage>();
    image->catchesPointer = false;
    image->texture = videoPlayer->Output();
    image->SetEnabled(false);
}

// A single clip starts over each time the object is enabled, while the list is read in once. With
// a single clip set from the beginning the dictionary stays empty, so PlayClip finds nothing to
// replace it with.
void VideoController::OnEnable() {
    videoPlayer->SetEnabled(true);
    if (!PlaySingleOnAwake.empty()) {
        StopAllRoutines();
        StartRoutine(PlayRoutine(PlaySingleOnAwake));
    } else if (!std::exchange(_initialized, true)) {
        for (const VideoData& data : clips)
            _videoDictionary.emplace(data.Type, data);
    }
}

void VideoController::Update() {
    if (Input::KeyWentDown(KeyCode::A))
        PlayClip(CharAnimType::Win);
}

void VideoController::PlayClip(CharAnimType charAnim) {
    const auto found = _videoDictionary.find(charAnim);
    if (_stopped || charAnim == _currentAnimType || found == _videoDictionary.end())
        return;
    if (_currentAnimType != CharAnimType::Idle && videoPlayer->IsPlaying())
        return;
    _currentAnimType = charAnim;
    videoPlayer->Stop();
    // A StopAfter left over from the previous clip would cut the new one short.
    StopAllRoutines();
    videoPlayer->loop = found->second.isLooping;
    StartRoutine(PlayRoutine(found->second.clip));
}

Routine VideoController::PlayRoutine(std::string clip) {
    image->SetEnabled(false);
    videoPlayer->Open(clip);
    while (!videoPlayer->IsOpen())
        co_yield NextFrame{};
    // OnEnable starts a single clip without a look at _stopped, so the flag is tested here, before
    // the picture shows.
    if (_stopped)
        co_return;
    image->SetEnabled(true);
    // The length is read once the file is open. Stopping there ends the wait on TimedVideo below;
    // a looping clip gets no such timer.
    if (!videoPlayer->loop)
        StartRoutine(StopAfter(videoPlayer->Info().seconds));
    TimedVideo playing(*videoPlayer);
    co_yield playing;
    PlayClip(CharAnimType::Idle);
}

Routine VideoController::StopAfter(float length) {
    co_yield Seconds{length};
    videoPlayer->Stop();
}

void VideoController::Stop(bool stop) {
    videoPlayer->Stop();
    StopAllRoutines();
    _stopped = stop;
    // Otherwise PlayClip would take a request for the same clip as one already running and ignore
    // it.
    _currentAnimType = CharAnimType::None;
}

void VideoController::HideForBoosterAnimation() {
    if (std::exchange(_hidden, true))
        return;
    AnimationDone().Add(this, &VideoController::Show);
    Stop(true);
    image->SetEnabled(false);
}

void VideoController::Show(GameEventManager::Sender /*sender*/,
                           const GameEventManager::InteractionEvent* /*interactionEvent*/) {
    // PlayClip refuses while _stopped is set, so the flags are cleared first.
    _hidden = _stopped = false;
    AnimationDone().Remove(this, &VideoController::Show);
    image->SetEnabled(true);
    PlayClip(CharAnimType::Idle);
}

void MPManager::OnStart() {
    SoundManager::OnSoundMuteToggled().Add(this, &MPManager::Mute);
    if (SoundManager::SoundMuted())
        Mute(true);
    Play(GetNextChapter());
}

void MPManager::Update() {
    // A long frame can carry the last chapter to the end of the file, where the player stops by itself.
    const bool atEnd = mp->IsOpen() && !_hidden && mp->TimeMs() >= mp->Info().seconds * 1000;
    // Aha, chapter 0, is over once the position plus the margin passes 6790, the start of Face. A
    // chapter's end leads to Idle, so a reaction lasts for one chapter.
    if (atEnd ||
        (mp->IsPlaying() && mp->TimeMs() + kChapterEndMarginMs > kMoodChapters.at(currentPlayingChapter + 1).time))
        Idle();
}

int MPManager::GetNextChapter() const {
    if (state == MPMState::mpmGreat)
        return Random::cosmetic.Pick(kGreatMoods);
    if (state == MPMState::mpmGood)
        return Random::cosmetic.Pick(kGoodMoods);
    // It is the position that is held against the present chapter, so the last idle chapter may follow itself.
    const int count = static_cast<int>(kIdleMoods.size());
    const int position = Random::cosmetic.Range(0, count);
    // With chapter 4 playing, a draw of 4 moves on to position 5, chapter 9. After chapter 5, a
    // draw of 5 wraps round to position 0.
    return kIdleMoods.at(position == currentPlayingChapter ? (position + 1) % count : position);
}

void MPManager::Play(int play_chapter) {
    currentPlayingChapter = play_chapter;
    mp->SeekMs(kMoodChapters.at(play_chapter).time);
    mp->Play();
}

void MPManager::PlayMood(MPMState mood) {
    state = mood;
    Play(GetNextChapter());
}

// Reactions are taken from the idle state alone, so Great is dropped while Good plays. Calling
// Good, Great or Idle directly does interrupt.
void MPManager::PlayClip(CharAnimType clip) {
    const bool reaction = clip == CharAnimType::Good || clip == CharAnimType::Great;
    if (!reaction && clip != CharAnimType::Idle)
        Log::Warning("Playclip called with unknown clip reference: {}", EnumName(clip));
    else if (state != MPMState::mpmIdle || (!reaction && mp->IsPlaying()))
        Log::Debug("Abandoning clip: {} going to: {}", EnumName(state), EnumName(clip));
    else if (reaction)
        clip == CharAnimType::Good ? Good() : Great();
    else
        Idle();
}

void MPManager::Stop(bool /*stop*/) {
    mp->Stop();
    StopAllRoutines();
}

void MPManager::Mute(bool muted) {
    if (mp)
        mp->SetVolume(muted ? 0.f : 1.f);
}

void MPManager::HideForBoosterAnimation() {
    if (std::exchange(_hidden, true))
        return;
    AnimationDone().Add(this, &MPManager::Show);
    Stop(true);
    Mute(true);
    GetObject().GetOrAdd<VideoWindow>().SetEnabled(false);
}

void MPManager::Show(GameEventManager::Sender /*sender*/,
                     const GameEventManager::InteractionEvent* /*interactionEvent*/) {
    _hidden = false;
    AnimationDone().Remove(this, &MPManager::Show);
    // The sound setting may have changed while he was hidden, so it is read again.
    Mute(SoundManager::SoundMuted());
    GetObject().GetOrAdd<VideoWindow>().SetEnabled(true);
    Idle();
}

Widget<MPManager> AddMoodVideo(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name)).Sized(192, 192);
    auto& manager = object.Add<MPManager>();
    manager.mp = object.Add<VideoPlayer>();
    manager.mp->Open(kMoodsVideo);
    object.Add<VideoWindow>().player = manager.mp;
    return manager;
}

} // namespace Tumbo
