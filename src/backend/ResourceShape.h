#pragma once

#include "backend/VTResourceID.h"
#include "engine/io/JsonFwd.h"

#include <optional>
#include <string_view>

namespace Tumbo::Backend {

/// Whether the data holds what the game reads from this resource. One missing member would stop the start-up, at this
/// start and, once cached, at every later one.
bool HasResourceShape(VTResourceID id, const Json& data);

/// The resource in a text from outside; nothing when the text is not JSON or lacks the resource's shape.
std::optional<Json> ParseResource(VTResourceID id, std::string_view text);

} // namespace Tumbo::Backend
