#pragma once

#include "engine/io/Files.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbo::Backend {

/// A file of the key store or the event log could not be changed. The cause is in the log.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::filesystem::path& file)
        : std::runtime_error("The file " + file.filename().string() + " cannot be used") {}
};

/// Small persistent values, one text file a key in the data folder, apart from the preferences. A key is a plain file
/// name. A read that fails gives the caller's default; a change that fails throws StorageError and leaves the old value
/// whole.
struct VTStorage {
    static void SetString(std::string_view key, std::string_view value, Files::Worth worth = Files::Worth::Precious);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    /// For a mark whose loss costs no more than showing something once more, such as a lesson that was seen: a change
    /// that fails is logged, and gives false, rather than ending whatever the player was doing.
    static bool SetMark(std::string_view key, std::string_view value);

    /// Nothing when the key is absent or cannot be read.
    static std::optional<std::string> FindString(std::string_view key);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    /// Deletes every file directly in the data folder, whoever wrote it. The folder is the user's to choose, so this
    /// refuses, with an error in the log, unless the game found the folder empty when it first wrote there.
    static void DeleteAll();

    /// Throws std::invalid_argument for a key that is no plain file name.
    static std::filesystem::path PathOf(std::string_view key);
};

} // namespace Tumbo::Backend
