/*
 * Keeps each value as text in a file named after its key, directly in the data folder. The setters
 * all end in SetString and the typed getters go through FindString, so the key check and the file
 * access are the same for every type. The run's first write also decides whether the folder gets
 * the mark that DeleteAll insists on.
 */
#include "backend/VTStorage.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace Tumbo::Backend {
namespace {

constexpr char kOwnFolderMark[] = ".tumbo";

PerRun<bool> folderExamined;

/// Before the run's first write. Only the preferences can have been written earlier.
void MarkFolderIfUnused() {
    // The flag is set before the folder is looked at, so the question is settled once a run; after
    // the first write the folder would no longer look unused.
    if (std::exchange(*folderExamined, true))
        return;
    const auto isPreferences = [](const Files::Path& file) { return file.stem() == "preferences"; };
    // all_of holds for an empty list too, so an empty folder is marked just like one with only
    // preferences in it.
    if (std::ranges::all_of(Files::List(Application::DataFolder()), isPreferences))
        Files::Write(VTStorage::PathOf(kOwnFolderMark), "");
}

} // namespace

Files::Path VTStorage::PathOf(std::string_view key) {
    if (!Files::IsPlainName(key))
        throw std::invalid_argument(fmt::format("The key \"{}\" is not a plain file name", key));
    return Application::DataFolder() / key;
}

void VTStorage::SetString(std::string_view key, std::string_view value, Files::Worth worth) {
    const Files::Path file = PathOf(key);
    // Must come before the write below, whose own file would otherwise count as a stranger's. A
    // bad key has already thrown by now and leaves no mark.
    MarkFolderIfUnused();
    if (!Files::Write(file, value, worth))
        throw StorageError(file);
}

void VTStorage::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void VTStorage::SetLong(std::string_view key, int value) {
    SetInt(key, value);
}

void VTStorage::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

void VTStorage::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

bool VTStorage::SetMark(std::string_view key, std::string_view value) {
    try {
        SetString(key, value);
        return true;
    } catch (const StorageError& error) {
        Log::Warning("{}, so {} is not kept", error.what(), key);
        return false;
    }
}

std::optional<std::string> VTStorage::FindString(std::string_view key) {
    // PathOf throws for a key that is no plain name; asking first turns that into an absent value.
    return Files::IsPlainName(key) ? Files::Read(PathOf(key)) : std::nullopt;
}

std::string VTStorage::GetString(std::string_view key, std::string fallback) {
    return FindString(key).value_or(std::move(fallback));
}

int VTStorage::GetInt(std::string_view key, int fallback) {
    return ParseInt(GetString(key)).value_or(fallback);
}

std::int64_t VTStorage::GetLong(std::string_view key, std::int64_t fallback) {
    return ParseLong(GetString(key)).value_or(fallback);
}

float VTStorage::GetFloat(std::string_view key, float fallback) {
    return static_cast<float>(ParseDouble(GetString(key)).value_or(fallback));
}

bool VTStorage::GetBool(std::string_view key, bool fallback) {
    const std::string text = ToLower(GetString(key));
    const std::string_view word = Trim(text);
    // Case and outer blanks do not matter. Any other word gives the fallback: "yes" is true only
    // when the fallback is, while "FALSE" is false either way.
    return word == "true" || (word != "false" && fallback);
}

bool VTStorage::HasKey(std::string_view key) {
    return Files::IsPlainName(key) && Files::Exists(PathOf(key));
}

std::vector<std::string> VTStorage::Keys() {
    std::vector<std::string> keys;
    // Leaving out the mark lets it survive DeleteAll, so the folder can be cleared again later.
    for (const Files::Path& file : Files::List(Application::DataFolder()))
        if (file.filename() != kOwnFolderMark)
            keys.push_back(file.filename().string());
    return keys;
}

void VTStorage::DeleteKey(std::string_view key) {
    // Deleting an absent key is no error.
    if (HasKey(key) && !Files::Remove(PathOf(key)))
        throw StorageError(PathOf(key));
}

void VTStorage::DeleteAll() {
    if (!HasKey(kOwnFolderMark)) {
        Log::Error("[VTStorage] Nothing is deleted: {} is not the game's own folder.",
                   Application::DataFolder().string());
        return;
    }
    // Keys returns a finished list, so deleting does not disturb the loop. The first file that
    // cannot be removed throws and leaves the later ones in place.
    for (const std::string& key : Keys())
        DeleteKey(key);
}

} // namespace Tumbo::Backend
