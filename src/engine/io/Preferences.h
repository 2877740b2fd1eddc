#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Integers, floats and texts under any key, in one file of the data folder. A key holds one value; reading it as
/// another type gives the fallback. Changes are saved at the end of the frame.
namespace Tumbo::Preferences {

enum class Access { ReadWrite, ReadOnly };

/// An unreadable file is set aside and the store starts empty. Read only, the store keeps its changes to itself and
/// leaves the file as it is, unreadable or not.
void Open(std::filesystem::path file, Access access = Access::ReadWrite);

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file now if anything has changed.
void Save();

} // namespace Tumbo::Preferences
