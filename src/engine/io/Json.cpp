/*
 * Turns text into JSON values and back, and looks up members without inserting any. Text passes a
 * nesting check before the parser sees it. The non-const look-ups reuse the const ones and cast
 * the result back.
 */
#include "engine/io/Json.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Tumbo {
namespace {

bool IsNestedTooDeeply(std::string_view text) {
    constexpr int kDeepest = 100;
    int depth = 0;
    bool inString = false;
    // Stops at the 101st open bracket, so 100 levels pass. Brackets inside strings do not count,
    // and a backslash there skips the next character, so an escaped quote does not end the string.
    for (std::size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kDeepest;
}

} // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text))
        return std::nullopt;
    // The last argument turns exceptions off: malformed text yields a discarded value, which
    // becomes an empty optional below.
    std::optional<Json> json(std::in_place, Json::parse(text, nullptr, false));
    if (json->is_discarded())
        json.reset();
    return json;
}

std::string ToText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& json, std::string_view name) {
    if (json.is_object())
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
            if (key == name)
                return &value;
    return nullptr;
}

Json* FindMember(Json& json, std::string_view name) {
    return const_cast<Json*>(FindMember(std::as_const(json), name));
}

const Json& Member(const Json& json, std::string_view name) {
    if (const Json* member = FindMember(json, name))
        return *member;
    throw std::out_of_range(fmt::format("{} get \"{}\" - doesn't exists!", ToText(json), name));
}

Json& Member(Json& json, std::string_view name) {
    return const_cast<Json&>(Member(std::as_const(json), name));
}

} // namespace Tumbo
