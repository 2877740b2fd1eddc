#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/JsonFwd.h"

namespace Tumbo {

/// Nothing when the text is not JSON, or is nested so deeply that walking it could overflow the stack.
std::optional<Json> ParseJson(std::string_view text);

/// Never throws: bytes that are not UTF-8 become the replacement character. A negative indent gives one line.
std::string ToText(const Json& json, int indent = -1);

/// Null when `json` is no object or lacks the member. Inserts nothing.
const Json* FindMember(const Json& json, std::string_view name);
Json* FindMember(Json& json, std::string_view name);

/// Throws `std::out_of_range` when the member is absent. Inserts nothing.
const Json& Member(const Json& json, std::string_view name);
Json& Member(Json& json, std::string_view name);

} // namespace Tumbo
