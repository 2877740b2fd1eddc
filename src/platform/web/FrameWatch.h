#pragma once

// What the browser helper and its frame watcher in the page's process say to each other, and the origin of an address
// as both write it, so that they compare like with like.

#include <string>
#include <string_view>

namespace Tumbo::Platform::Web {

/// The scheme, host and port as they stand, or "null" for an address that has none.
inline std::string OriginOf(const char* address) {
    const std::string_view text = address ? address : "";
    const std::size_t scheme = text.find("://");
    if (scheme == std::string_view::npos)
        return "null";
    return std::string(text.substr(0, text.find_first_of("/?#", scheme + 3)));
}

/// What the helper asks the page's process: the top's origin, whether the page holds a frame of another and whether it
/// holds one that may move the page on top without a touch ("(sbb)"),
/// and whether a point, or the focus for (-1, -1), lies in one ("(ii)", answered "(b)").
inline constexpr char kSurveyMessage[] = "survey";
inline constexpr char kTouchMessage[] = "touch";
/// What the page's process tells the helper unasked: a request for the game's address from a frame below the top.
inline constexpr char kSubframeMessage[] = "subframe";
inline constexpr char kGameScheme[] = "tumbo:";

} // namespace Tumbo::Platform::Web
