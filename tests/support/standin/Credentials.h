#pragma once

#include "engine/io/JsonFwd.h"

#include <optional>
#include <string>

namespace Tumbo::Testing {

std::string RandomSecret();
/// HMAC-SHA-256, as raw bytes.
std::string Sign(const std::string& text, const std::string& secret);

/// A JSON Web Token, signed with HS256.
std::string MakeJwt(const Json& payload, const std::string& secret);
/// The payload of a token that was signed with this secret.
std::optional<Json> VerifyJwt(const std::string& token, const std::string& secret);

} // namespace Tumbo::Testing
