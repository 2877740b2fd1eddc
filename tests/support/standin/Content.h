#pragma once

#include "engine/io/JsonFwd.h"

#include <filesystem>

namespace Tumbo::Testing {

/// A small, whole backend document with figures that are easy to reckon with: the levels "moves" and "timed", the
/// tea-table item "teapot", which winning "timed" unlocks, and the chest "box".
Json SampleContent();

/// The backend document that ships with the game.
Json BuiltInContent();

/// Makes a document the built-in data of an application that has this folder first among its resource roots.
void WriteBuiltInContent(const Json& content, const std::filesystem::path& resourceRoot);

} // namespace Tumbo::Testing
