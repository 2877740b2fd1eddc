/*
 * Stores the player's consent to notifications, starts the push service once there is consent, and
 * posts reminders to the player's own device. SetNotification first asks the service for the
 * device's ids, and the reply to that builds the request and posts it.
 */
#include "services/push/PushController.h"

#include <fmt/chrono.h>

#include "backend/VTStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"

namespace Tumbo {
namespace {

class LoggedPushService : public PushService {
    void Init(const std::string& /*appId*/, Reply /*onNotificationOpened*/) override { Log::Debug("[Push] Started"); }
    void SetInFocusDisplay(InFocusDisplay /*display*/) override {}
    void ClearNotifications() override {}

    void IdsAvailable(IdsReply reply) override {
        // The placeholder token counts as present, so with consent given a reminder still reaches
        // Post and shows in the log.
        AnswerLater([reply = std::move(reply)] { reply("this-device", "this-device"); });
    }

    void Post(const Json& request, Reply onSuccess, Reply /*onFailure*/) override {
        Log::Debug("[Push] {}", request.dump());
        AnswerLater([onSuccess = std::move(onSuccess)] { onSuccess({{"recipients", 0}}); });
    }
};

/// As in "Monday, 01 June 2026 12:00:00".
std::string UniversalTime(std::int64_t unixSeconds) {
    // The time is in UTC, whatever the device's time zone.
    return fmt::format("{:%A, %d %B %Y %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(unixSeconds)));
}

void Post(const PushNotification& notification, const std::string& userId) {
    PushService::Current().ClearNotifications();
    Json request = {{"template_id", {{"en", notification.TemplateID}}}, {"include_player_ids", Json::array({userId})}};
    // kAtOnce is -1 and must not be added as a delay, or the time would lie one second in the
    // past. With 3600 at 12:00:00 the request says 13:00:00; with 0 it carries the present time.
    if (notification.SendAt != PushNotification::kAtOnce)
        request["send_after"] = UniversalTime(Clock::UnixSeconds() + notification.SendAt);
    PushService::Current().Post(
        request,
        [](const Json& reply) {
            Log::Debug("Notification posted successful! Delayed by about 30 secounds to give you time to press the "
                       "home button to see a notification vs an in-app alert.\n{}",
                       reply.dump());
        },
        [](const Json& reply) { Log::Warning("Notification failed to post:\n{}", reply.dump()); });
}

} // namespace

std::shared_ptr<PushService> PushService::MakeDefault() {
    return std::make_shared<LoggedPushService>();
}

bool PushController::UserAcceptsNotifications() {
    return Backend::VTStorage::GetBool(NOTIFICATION_USER_AGREED);
}

void PushController::UserAcceptsNotifications(bool accepts) {
    Backend::VTStorage::SetBool(NOTIFICATION_USER_AGREED, accepts);
}

void PushController::OnStart() {
    // Consent kept from an earlier run starts the service without asking again.
    if (UserAcceptsNotifications())
        Init();
}

void PushController::Init() {
    PushService::Current().Init(SDKKeys::PushAppId.Value(), HandleNotificationOpened);
    PushService::Current().SetInFocusDisplay(PushService::InFocusDisplay::Notification);
}

void PushController::UserDidAgree() {
    UserAcceptsNotifications(true);
    // OnStart has passed without consent by the time a player first agrees, so the service is
    // started here.
    Init();
}

void PushController::SetNotification(PushNotification notification) {
    PushService::Current().IdsAvailable([notification = std::move(notification)](
                                            const std::string& userId, const std::optional<std::string>& pushToken) {
        // Consent is read when the ids arrive, not when the reminder was requested, so a change
        // made in between counts.
        if (pushToken && UserAcceptsNotifications())
            Post(notification, userId);
    });
}

} // namespace Tumbo
