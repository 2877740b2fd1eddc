#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/io/JsonFwd.h"
#include "services/OutsideService.h"

namespace Tumbo {

/// The push-notification library. The default logs each request and delivers nothing.
class PushService : public OutsideService<PushService> {
public:
    enum class InFocusDisplay { None, InAppAlert, Notification };
    using Reply = std::function<void(const Json&)>;
    /// There is no token on a device that cannot be reached.
    using IdsReply = std::function<void(const std::string& userId, const std::optional<std::string>& pushToken)>;

    static std::shared_ptr<PushService> MakeDefault();

    virtual void Init(const std::string& appId, Reply onNotificationOpened) = 0;
    virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
    virtual void IdsAvailable(IdsReply reply) = 0;
    virtual void ClearNotifications() = 0;
    virtual void Post(const Json& request, Reply onSuccess, Reply onFailure) = 0;
};

/// A reminder, addressed to the player's own device.
struct PushNotification {
    static constexpr int kAtOnce = -1;

    /// With kAtOnce the delay stays as it was.
    void Init(std::string templateID, int sendAt) {
        TemplateID = std::move(templateID);
        if (sendAt != kAtOnce)
            SendAt = sendAt;
    }

    /// Names a template that the push service keeps.
    std::string TemplateID;
    /// Seconds from the moment of posting, or kAtOnce.
    int SendAt = 0;
};

/// Keeps the player's consent to notifications, and starts and uses the push service only with it. The start-up makes
/// the component.
class PushController : public Component {
public:
    static constexpr const char* NOTIFICATION_USER_AGREED = "pushnotifications.userAgreed";

    static bool UserAcceptsNotifications();
    static void UserAcceptsNotifications(bool accepts);
    static void Init();
    static void UserDidAgree();
    /// Dropped without consent, or when the device has no push token.
    static void SetNotification(PushNotification notification);
    static void HandleNotificationOpened(const Json& /*result*/) {}

protected:
    void OnStart() override;
};

} // namespace Tumbo
