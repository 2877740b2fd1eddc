#pragma once

#include "theme/cast/Act.h"

#include <array>
#include <string_view>

namespace Tumbo {

/// What Mr Tumbo does and says on a page that ends in a number.
struct Gesture {
    Theme::Act act = Theme::Act::Talk;
    /// Empty for a mumble.
    std::string_view voice{};
};

/// By number. The empty ones are plain talking.
inline constexpr std::array<Gesture, 22> kGestures{{
    {Theme::Act::Point, "LetsGo"},
    {Theme::Act::Reach, "NeedParcel"},
    {Theme::Act::Yummy, "MoreLike"},
    {},
    {Theme::Act::Surprised, "OhMy"},
    {Theme::Act::Wave, "OkByeBye"},
    {Theme::Act::Sip, "Perfect"},
    {Theme::Act::No, "Rubbish"},
    {Theme::Act::TaDa, "TaDaaaah"},
    {Theme::Act::No, "Tosh"},
    {Theme::Act::Dance, "Smile"},
    {Theme::Act::Cheer, "Excellent"},
    {},
    {Theme::Act::TipHat, "Yours"},
    {Theme::Act::Yes, "Yes"},
    {Theme::Act::Sad, "Waste"},
    {},
    {Theme::Act::Think, "Weather"},
    {Theme::Act::Tea, "Phew"},
    {Theme::Act::Sad, "OhNo"},
    {Theme::Act::Think, "ErmAhem"},
    {Theme::Act::Surprised, "Ridiculous"},
}};

inline constexpr int kNoGesture = -1;

constexpr bool IsListedGesture(int number) {
    return number >= 0 && number < std::ssize(kGestures);
}

/// A number that is not listed mumbles.
constexpr Gesture GestureOf(int number) {
    return IsListedGesture(number) ? kGestures[static_cast<std::size_t>(number)] : Gesture{};
}

/// Plain talking lasts for a whole page. Anything else, even a number that is not listed, is over in a moment.
constexpr bool IsPlainTalk(int number) {
    return number == kNoGesture || (IsListedGesture(number) && GestureOf(number).voice.empty());
}

} // namespace Tumbo
