#pragma once

#include <array>
#include <cstddef>

namespace Tumbo::Backend {

/// The result of one attempt to upload the event log.
enum class EventsSendErrorID {
    OK,                          ///< Accepted, and no further events wait.
    NoNetwork,                   ///< Nothing was sent.
    InvalidToken,                ///< There is no good token; nothing was sent.
    DeviceNotRegistered,         ///< Nothing was sent.
    SendInProgress,              ///< Another upload is in flight; nothing was sent.
    ServerError,                 ///< A transport failure, or any status but 200, 401 and 409.
    ServerInvalidToken,          ///< Status 401.
    ServerDevicesMutualConflict, ///< Status 409: the same player is active on another device.
};

constexpr const char* ToString(EventsSendErrorID id) {
    constexpr std::array kNames = {"OK",
                                   "NoNetwork",
                                   "InvalidToken",
                                   "DeviceNotRegistered",
                                   "SendInProgress",
                                   "ServerError",
                                   "ServerInvalidToken",
                                   "ServerDevicesMutualConflict"};
    return kNames.at(static_cast<std::size_t>(id));
}

} // namespace Tumbo::Backend
