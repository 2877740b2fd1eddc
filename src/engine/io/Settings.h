#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/JsonFwd.h"

/// Addresses, keys and tokens: the shipped "settings.json", overridden member by member by the user's own file.
/// A key names nested members with dots, as in "backend.url". A setting that is absent or of another type gives the
/// fallback; one of another type is also reported.
namespace Tumbo::Settings {

/// Merged over the shipped file in a development build alone, which installs without it.
inline constexpr std::string_view kDevelopmentFile = "settings.development.json";

/// An unreadable file is reported and left alone.
void Load(const std::filesystem::path& userFile);

std::string Text(std::string_view key, std::string fallback = {});
double Number(std::string_view key, double fallback = 0);
bool Flag(std::string_view key, bool fallback = false);

/// Overrides a setting for this run: for command-line options and tests.
void Set(std::string_view key, const Json& value);

} // namespace Tumbo::Settings
