#pragma once

#include "engine/core/Application.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tumbo::Backend {

/// A social network's sign-in library, handed to the application as a device. This base is what a machine without one
/// gets: nobody is logged in, and every login fails.
class SocialLogin {
public:
    /// The network's access token; nothing when the login was cancelled or failed.
    using Callback = std::function<void(const std::optional<std::string>& accessToken)>;

    static SocialLogin& Current() {
        static SocialLogin none;
        SocialLogin* device = Application::Device<SocialLogin>();
        return device ? *device : none;
    }

    virtual ~SocialLogin() = default;

    virtual bool IsLoggedIn() const { return false; }
    virtual void LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, Callback callback) {
        callback(std::nullopt);
    }
    virtual void LogOut() {}
};

} // namespace Tumbo::Backend
