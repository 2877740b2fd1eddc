#pragma once

#include "engine/core/Event.h"
#include "engine/io/JsonFwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tumbo::Backend {

using NotificationEvent = Event<const Json&>;
using NotificationCallback = NotificationEvent::Callback;
/// Success, and after a login that reloaded the player, the access token.
using AuthCallback = std::function<void(bool success, const std::optional<std::string>& token)>;

/// What the game needs of a backend client.
class IVTInterface {
public:
    /// Logs the event for upload and applies it to the player; its notifications are raised before this returns.
    /// Returns false, with a line in the log, when a rule rejects it. Any other error reaches the caller.
    virtual bool SendEvent(const Json& event) = 0;

    /// The names are in Notifications.h. For any other name the callback is called at once, with a message.
    virtual HandlerId RegisterCallback(std::string_view callbackId, NotificationCallback callback) = 0;
    virtual void UnregisterCallback(std::string_view callbackId, HandlerId registration) = 0;

    /// Completes a sign-in, once its token is stored. The play so far goes to a new account; an existing account's
    /// record replaces it.
    virtual void LoginSucceeded(AuthCallback callback, bool isSignup) = 0;

protected:
    ~IVTInterface() = default;
};

} // namespace Tumbo::Backend
