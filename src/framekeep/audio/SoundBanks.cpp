/*
 * Reads the sound catalogue and turns each bank in it into a shared category of entries. A bank is
 * then filed under its path, added to the resource lists of its scenes, or both, and all of these
 * places share the one object. Find only sees paths after Register has run.
 */
#include "framekeep/audio/SoundBanks.h"

#include <map>

#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "framekeep/scenes/SceneResources.h"

namespace Tumbo::inline Framekeep::SoundBanks {
namespace {

PerRun<std::map<std::string, std::shared_ptr<const AudioCategory>, std::less<>>> byPath;

AudioData ReadEntry(const Json& json) {
    // The clip's name and the clip itself are required, and a missing one throws. Other fields
    // fall back to a default, for the pool settings the one the entry was constructed with.
    AudioData entry{{json.at("clipName"), json.at("clip"), json.value("mixerGroup", ""), json.value("volume", 1.f)}};
    entry.audioType = ParseEnum<AudioType>(json.value("audioType", "SingleFire")).value();
    entry.pitchMin = json.value("pitchMin", entry.pitchMin);
    entry.pitchMax = json.value("pitchMax", entry.pitchMax);
    entry.poolCount = json.value("poolCount", entry.poolCount);
    entry.poolMax = json.value("poolMax", entry.poolMax);
    entry.poolForceReuse = json.value("poolForceReuse", entry.poolForceReuse);
    return entry;
}

SceneResourceList::Banks& BanksOf(const std::string& scene, const std::string& kind) {
    SceneResourceList& list = scene == "All" ? SceneResources::ListForAllScenes()
                                             : SceneResources::ListFor(ParseEnum<SceneName>(scene).value());
    return kind == "music" ? list.music : kind == "ambience" ? list.ambience : list.audio;
}

void RegisterBank(const Json& json) {
    const std::string kind = json.at("list");
    const auto bank = std::make_shared<AudioCategory>();
    for (const Json& entry : json.at("entries")) {
        const Sound sound = std::make_shared<AudioData>(ReadEntry(entry));
        if (kind == "audio")
            bank->data.push_back(sound);
        else
            bank->dataBasic.push_back(sound);
    }
    // Reached only once all entries have been read, so a malformed entry leaves nothing of its
    // bank registered. A later bank with the same path replaces the earlier one here.
    if (const Json* path = FindMember(json, "path"))
        (*byPath)[path->get<std::string>()] = bank;
    for (const Json& scene : json.value("scenes", Json::array()))
        BanksOf(scene, kind).push_back(bank);
}

} // namespace

void Register() {
    for (const Json& bank : Resources::ReadJson("audio/catalogue.json").value("banks", Json::array())) {
        // Caught per bank, so that a malformed one is logged and the rest still load.
        try {
            RegisterBank(bank);
        } catch (const std::exception& error) {
            Log::Missing("Malformed sound bank in audio/catalogue.json ({}): {:.60}", error.what(), ToText(bank));
        }
    }
}

std::shared_ptr<const AudioCategory> Find(std::string_view path) {
    const auto found = byPath->find(path);
    return found == byPath->end() ? nullptr : found->second;
}

} // namespace Tumbo::inline Framekeep::SoundBanks
