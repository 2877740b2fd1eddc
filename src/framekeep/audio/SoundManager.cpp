/*
 * Plays sounds by name through pooled sources and runs two track channels, music and ambience.
 * Initialize loads what all scenes share and remembers where it ends, so that loading a play scene
 * can drop what came later and append its own. A sound request finds the entry, borrows a source
 * from the entry's pool or the generic one, starts it and hands back a loan. Each channel
 * remembers the track asked for, so that a mute can end it and an unmute can bring it back.
 */
#include "framekeep/audio/SoundManager.h"

#include "framekeep/audio/SoundBanks.h"
#include "framekeep/data/PersistentData.h"

namespace Tumbo::inline Framekeep {
namespace {

constexpr int kGenericSourceCount = 10;
constexpr float kQuietestDecibels = -80.f;

const PersistentData<bool> mutedMusic{"SoundManager.MusicMuted", false};
const PersistentData<bool> mutedSound{"SoundManager.SoundMuted", false};

PerRun<bool> isSuspended;
PerRun<Event<bool>> musicMuteToggled;
PerRun<Event<bool>> soundMuteToggled;

} // namespace

void SoundManager::Initialize() {
    // The generic pool doubles as the sign that setup is done: a second call does nothing, and
    // scene loads and sound requests test it too.
    if (genericAudioPool)
        return;
    activeTransform = GetObject().AddChild("Active");
    inactiveTransform = GetObject().AddChild("Inactive").SetActive(false);
    for (TrackChannel* channel : {&music, &ambience})
        channel->player.emplace(*inactiveTransform, GetObject().AddChild(channel->label));
    genericAudioPool.emplace(*inactiveTransform, kGenericSourceCount, AudioPool::kNoLimit, false);

    LoadAudio(SceneResources::ListForAllScenes());
    // The border in the list: entries before it stay, while those after it, from a scene or loaded
    // by category, go at the next play scene.
    allScenesAudioCount = audio.size();
    for (TrackChannel* channel : {&music, &ambience})
        channel->allScenesTracks = channel->tracks;
}

void SoundManager::OnLoadedScene(SceneName scene) {
    // Loading a scene that is not a play scene leaves the previous sounds and tracks in place.
    if (!IsPlayScene(scene) || !genericAudioPool)
        return;
    // Removes from the back down to the border: with 12 shared sounds and 5 later ones, those 5
    // go. Their pools' sources are destroyed first, even if playing.
    for (; audio.size() > allScenesAudioCount; audio.pop_back())
        if (audio.back().pool)
            audio.back().pool->DeleteAllObjects();
    for (TrackChannel* channel : {&music, &ambience})
        channel->tracks = channel->allScenesTracks;
    if (const auto resources = SceneResources::Find())
        LoadAudio(*resources);
}

void SoundManager::LoadAudio(const SceneResourceList& resources) {
    for (const auto& bank : resources.audio)
        for (const Sound& entry : bank->data)
            AddSound(entry);
    music.Append(resources.music);
    ambience.Append(resources.ambience);
}

void SoundManager::AddSound(const Sound& entry) {
    std::shared_ptr<AudioPool> pool;
    // An entry with a pool count of 0 gets no pool of its own and uses the generic one. With a
    // count of 4, `poolMax` decides whether 4 is also the limit or just the starting number.
    if (entry->poolCount > 0)
        pool =
            std::make_shared<AudioPool>(*inactiveTransform, entry->poolCount,
                                        entry->poolMax ? entry->poolCount : AudioPool::kNoLimit, entry->poolForceReuse);
    audio.push_back({entry, std::move(pool)});
}

const SoundManager::AudioDataPool* SoundManager::FindSound(std::string_view name) const {
    // The first match wins, and shared sounds stand first, so a scene's entry of the same name is
    // not reached.
    const auto found = std::ranges::find_if(audio, [name](const auto& pair) { return pair.data->clipName == name; });
    return found == audio.end() ? nullptr : &*found;
}

SoundHandle SoundManager::GetASC(std::string_view name, std::optional<AudioType> type, const OnPlay& onPlay) {
    if (!genericAudioPool)
        return nullptr;
    const AudioDataPool* found = FindSound(name);
    if (!found) {
        Log::Missing("Could not find sound in this scene: {}", name);
        return nullptr;
    }
    // Without a requested type, an entry of either type is accepted.
    if (type && *type != found->data->audioType) {
        Log::Missing("Cannot Play {} sound as {}, ignoring: {}", EnumName(found->data->audioType), EnumName(*type),
                     name);
        return nullptr;
    }
    Ref<AudioSourceController> source = found->pool ? found->pool->GetObject() : nullptr;
    // Covers both an entry without a pool and a pool that has no source to give.
    if (!source)
        source = genericAudioPool->GetObject();
    source->SetTransform({0.f, 0.f}, *activeTransform);
    onPlay(*source, found->data);
    // The handle is made after `onPlay`, because loading the entry raises the loan number and
    // would make an earlier handle false at once.
    return SoundHandle(*source);
}

void SoundManager::PlaySingleFire(std::string_view name, float normalizedVolume, float normalizedPitch,
                                  float minTimeBetween) {
    SoundManager& manager = *Instance();
    const double now = Time::PreciseRealNow();
    const auto [last, isFirst] = manager.lastPlayOfSound.try_emplace(std::string(name), now);
    // With a minimum of 0.1 seconds, a play at 10.00 drops a request at 10.05 but lets one at
    // 10.12 through. The dropped one leaves the stored time alone, so steady requests cannot block
    // a sound for good. A first request always passes.
    if (!isFirst && static_cast<float>(now - last->second) < minTimeBetween)
        return;
    // Stored before the mute test, so a muted request counts towards the spacing too.
    last->second = now;
    if (!SoundMuted())
        manager.GetASC(name, AudioType::SingleFire, [&](AudioSourceController& source, const Sound& entry) {
            source.PlaySingleFire(entry, normalizedVolume, normalizedPitch);
        });
}

SoundHandle SoundManager::PlayLooping(std::string_view name) {
    // While muted this returns a false handle, and the loop is not started later by unmuting.
    return SoundMuted() ? nullptr : Instance()->GetASC(name, AudioType::Looping, &AudioSourceController::PlayLooping);
}

SoundHandle SoundManager::GetAudioSource(std::string_view name) {
    return Instance()->GetASC(name, std::nullopt,
                              [](AudioSourceController& source, const Sound& entry) { source.SetAudioData(entry); });
}

void SoundManager::PlayMusic(std::string_view name, float fadeDuration) {
    Instance()->music.Play(name, fadeDuration);
}

void SoundManager::PlayAmbience(std::string_view name, float fadeDuration) {
    Instance()->ambience.Play(name, fadeDuration);
}

void SoundManager::StopMusic(float fadeDuration) {
    if (HasInstance())
        Instance()->music.Stop(fadeDuration);
}

void SoundManager::StopAmbience(float fadeDuration) {
    if (HasInstance())
        Instance()->ambience.Stop(fadeDuration);
}

void SoundManager::SetMusicVolumeLow(bool low) {
    if (auto& player = Instance()->music.player)
        player->SetMusicVolumeLow(low);
}

void SoundManager::SetVolume(float volume) {
    // Linear in decibels: 0 gives -80, 0.5 gives -40 and 1 gives 0.
    SetMasterVolume(Lerp(kQuietestDecibels, 0.f, volume));
}

bool SoundManager::MusicMuted() {
    return *isSuspended || mutedMusic.Value();
}

bool SoundManager::SoundMuted() {
    return *isSuspended || mutedSound.Value();
}

void SoundManager::SetMusicMuted(bool muted) {
    mutedMusic.SetValue(muted);
    Instance()->music.ApplyMute();
    // Listeners get the combined state, which is true during a suspension even if the stored
    // setting is false.
    OnMusicMuteToggled()(MusicMuted());
}

void SoundManager::SetSoundMuted(bool muted) {
    mutedSound.SetValue(muted);
    // Ambience is updated with the sound setting, not with the music setting.
    Instance()->ambience.ApplyMute();
    OnSoundMuteToggled()(SoundMuted());
}

void SoundManager::SetSuspended(bool suspended) {
    isSuspended = suspended;
    // Writes the stored settings back unchanged, for the sake of applying the mute and raising the
    // events. The flag has to be set before this, since both read it.
    SetMusicMuted(mutedMusic.Value());
    SetSoundMuted(mutedSound.Value());
}

Event<bool>& SoundManager::OnMusicMuteToggled() {
    return *musicMuteToggled;
}

Event<bool>& SoundManager::OnSoundMuteToggled() {
    return *soundMuteToggled;
}

void SoundManager::LoadAudioResource(std::string_view category) {
    const auto bank = SoundBanks::Find(fmt::format("Audio/{}", category));
    if (!bank)
        return;
    SoundManager& manager = *Instance();
    for (const Sound& entry : bank->data) {
        // Looked up anew for each entry, so a name repeated within the bank is also caught.
        if (manager.FindSound(entry->clipName))
            Log::Error("Clip {} already added", entry->clipName);
        else
            manager.AddSound(entry);
    }
}

void SoundManager::LoadMusicResource(std::string_view name) {
    Instance()->music.LoadResource(name);
}

void SoundManager::LoadAmbienceResource(std::string_view name) {
    Instance()->ambience.LoadResource(name);
}

void SoundManager::TrackChannel::Play(std::string_view name, float fadeDuration) {
    // Remembered before the mute test, so that a track requested while muted starts on unmuting.
    current = std::string(name);
    if (player && !isMuted())
        player->Play(tracks, current, fadeDuration);
}

void SoundManager::TrackChannel::Stop(float fadeDuration) {
    // Forgets the track, so that a later unmute does not bring it back.
    current.clear();
    if (player)
        player->Stop(fadeDuration);
}

void SoundManager::TrackChannel::ApplyMute() {
    if (player && isMuted())
        player->Stop(kFadeSeconds);
    else if (!current.empty())
        Play(current, kFadeSeconds);
}

void SoundManager::TrackChannel::LoadResource(std::string_view name) {
    const auto bank = SoundBanks::Find(fmt::format("Audio/{}/{}", label, name));
    if (!bank)
        return;
    for (const Track& track : bank->dataBasic) {
        if (std::ranges::count(tracks, track->clipName, &AudioDataBasic::clipName) > 0)
            Log::Error("{} {} already added", label, track->clipName);
        else
            tracks.push_back(track);
    }
}

void SoundManager::TrackChannel::Append(const SceneResourceList::Banks& banks) {
    for (const auto& bank : banks)
        tracks.insert(tracks.end(), bank->dataBasic.begin(), bank->dataBasic.end());
}

} // namespace Tumbo::inline Framekeep
