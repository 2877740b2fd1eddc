#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/io/Settings.h"

namespace Tumbo {

/// The base of the interfaces behind which a vendor's library would stand. Each has a `MakeDefault`, which keeps
/// everything on this machine; a port or a test puts its own in with `Use`.
template <class Interface>
class OutsideService {
public:
    virtual ~OutsideService() = default;

    static Interface& Current() {
        if (!*inUse)
            inUse = Interface::MakeDefault();
        return **inUse;
    }
    static void Use(std::shared_ptr<Interface> service) { inUse = std::move(service); }

private:
    static inline PerRun<std::shared_ptr<Interface>> inUse;
};

/// Runs the call at the start of the next frame, as a service's answer would arrive.
void AnswerLater(Action answer);

/// The identifiers and tokens that the services know the game by. Their values are settings; never log a token.
namespace SDKKeys {

struct Key {
    std::string_view setting;

    std::string Value() const { return Settings::Text(setting); }
};

inline constexpr Key AN_BottomBanner_IOS{"ads.ios.banner"};
inline constexpr Key AN_NativeAd_IOS{"ads.ios.native"};
inline constexpr Key AN_RewardVideo_IOS{"ads.ios.video"};
inline constexpr Key RewardAdIOSAppId{"ads.ios.appId"};
inline constexpr Key RewardAdIOSSecurityToken{"ads.ios.securityToken"};

// The desktop game uses these.
inline constexpr Key AN_BottomBanner_Android{"ads.android.banner"};
inline constexpr Key AN_NativeAd_Android{"ads.android.native"};
inline constexpr Key AN_RewardVideo_Android{"ads.android.video"};
inline constexpr Key RewardAdAndroidAppId{"ads.android.appId"};
inline constexpr Key RewardAdAndroidSecurityToken{"ads.android.securityToken"};

inline constexpr Key PushAppId{"push.appId"};
/// The push service keeps the text of the reminder that the wheel of fortune is open again.
inline constexpr Key WheelReminderTemplate{"push.wheelReminder"};

} // namespace SDKKeys
} // namespace Tumbo
