#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbo::Backend {

/// The decoded payload of an access token.
struct TokenData {
    std::optional<std::string> id;
    std::optional<std::string> role;
    std::int64_t iat = -1; ///< When it was issued, in Unix seconds.
    std::int64_t exp = -1; ///< When it expires.
};

/// Reads the JSON Web Tokens that prove who the player is. Checking a token's signature is the game backend's job.
struct VTToken {
    /// Decodes either base64 alphabet, forgiving lost padding and a "+" that an address turned into a blank. Throws
    /// std::invalid_argument for anything else.
    static std::string trueBase64Decode(std::string_view data);

    /// A fault is logged, and leaves the fields that were not yet read as they start.
    static TokenData decodeTokenData(std::string_view token);

    /// A token is good for the first half of its lifetime only, so that it is replaced long before the game backend
    /// would refuse it.
    static bool isGoodToken(const std::optional<std::string>& token);

    /// Good still, but with less than a quarter of its good time left: the player is asked to sign in again while the
    /// old token still carries the play, since only a login gives a new one.
    static bool IsDueForRenewal(const std::optional<std::string>& token);
};

} // namespace Tumbo::Backend
