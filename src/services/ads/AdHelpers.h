/*
 * Gives the ad code its shared enums and lists their members for conversion to names. Each
 * EnumMembers overload takes an unnamed value only so that the enum's type selects it. The lists
 * are written by hand, so a new member has to be entered in both places.
 */
#pragma once

#include "engine/core/Names.h"

/// The words of an ad event. The members' names are reported as they are spelt here.
namespace Tumbo::inline AdHelpers {

enum class AdType { Banner, NativeAd, RewardedVideoAd, Sponsored };
enum class AdAction { Impression, Failed, Clicked, ClosedEarly };
enum class AdLocation {
    Teatable,
    SpinTheWheel,
    LevelStart,
    LevelComplete,
    LevelCompleteNotLoggedIn,
    LevelSkip,
    OutOfMoves,
    LoadScreen
};
// The handlers in AdHandlers.cpp share the states up to HasFailed; of them, only the rewarded
// video goes on to Completed and Close.
enum class AdLoadingState { none, StartLoad, Loading, IsLoaded, HasFailed, Completed, Close };

constexpr auto EnumMembers(AdType) {
    using enum AdType;
    return NamedMembers<Banner, NativeAd, RewardedVideoAd, Sponsored>();
}

constexpr auto EnumMembers(AdAction) {
    using enum AdAction;
    return NamedMembers<Impression, Failed, Clicked, ClosedEarly>();
}

constexpr auto EnumMembers(AdLocation) {
    using enum AdLocation;
    return NamedMembers<Teatable, SpinTheWheel, LevelStart, LevelComplete, LevelCompleteNotLoggedIn, LevelSkip,
                        OutOfMoves, LoadScreen>();
}

constexpr auto EnumMembers(AdLoadingState) {
    using enum AdLoadingState;
    return NamedMembers<none, StartLoad, Loading, IsLoaded, HasFailed, Completed, Close>();
}

} // namespace Tumbo::inline AdHelpers
