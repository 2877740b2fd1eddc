/*
 * Decodes a token's payload and judges by its issue and expiry times whether the token can still
 * be used. decodeTokenData takes the second dot-separated piece through base64 and JSON to the
 * four claims, and both checks build on it. As time passes a token goes from good, to good but due
 * for renewal, to not good.
 */
#include "backend/VTToken.h"

#include "backend/JsonTree.h"
#include "backend/VTSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Tumbo::Backend {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Unlike `Member`, its error does not quote the payload, which may hold personal details.
const Json& Claim(const Json& payload, const char* name) {
    if (const Json* claim = FindMember(payload, name))
        return *claim;
    throw std::invalid_argument(fmt::format("The token's payload get \"{}\" - doesn't exists!", name));
}

int TimeClaim(const Json& payload, const char* name) {
    // A claim that is present but not a number counts as 0, while a missing one throws.
    return TruncateToInt(ParseDouble(AsText(Claim(payload, name))).value_or(0));
}

} // namespace

std::string VTToken::trueBase64Decode(std::string_view data) {
    std::string digits(Trim(data));
    std::ranges::replace(digits, ' ', '+');
    std::ranges::replace(digits, '-', '+');
    std::ranges::replace(digits, '_', '/');
    // For text without any digit the search gives npos, and adding 1 wraps to 0, so everything is
    // erased.
    digits.erase(digits.find_last_not_of('=') + 1);
    // Four digits carry three bytes, and two or three left over carry one or two. A single one
    // holds six bits, too few for a byte.
    if (digits.size() % 4 == 1 || digits.find_first_not_of(kBase64Digits) != std::string::npos)
        throw std::invalid_argument("The text is not base64");

    // Counted before padding, since EVP_DecodeBlock turns padding into zero bytes. Six digits hold
    // 4 bytes; padded to eight they decode to 6, and the resize drops the last 2.
    const std::size_t byteCount = digits.size() * 3 / 4;
    digits.append((4 - digits.size() % 4) % 4, '=');
    std::string bytes(digits.size(), '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                    reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    bytes.resize(byteCount);
    return bytes;
}

TokenData VTToken::decodeTokenData(std::string_view token) {
    TokenData data;
    try {
        const std::vector<std::string> pieces = Split(token, '.');
        if (pieces.size() < 2)
            throw std::invalid_argument("The token has no payload");
        const std::optional<Json> payload = ParseJson(trueBase64Decode(pieces[1]));
        if (!payload)
            throw std::invalid_argument("The token's payload is not JSON");
        // The order matters after a fault: with a missing role, id is set but iat and exp stay at
        // -1, which isGoodToken finds long past.
        data.id = AsText(Claim(*payload, "id"));
        data.role = AsText(Claim(*payload, "role"));
        data.iat = TimeClaim(*payload, "iat");
        data.exp = TimeClaim(*payload, "exp");
    } catch (const std::invalid_argument& error) {
        Log::Error(error.what());
    }
    return data;
}

bool VTToken::isGoodToken(const std::optional<std::string>& token) {
    if (!token || token->empty())
        return false;
    const TokenData data = decodeTokenData(*token);
    if (!data.id || data.id->empty() || data.exp < data.iat)
        return false;
    // With iat 1000 and exp 9000 the token is good up to and including 5000.
    return VTSettings::getTime() <= data.iat + (data.exp - data.iat) / 2;
}

bool VTToken::IsDueForRenewal(const std::optional<std::string>& token) {
    if (!isGoodToken(token))
        return false;
    const TokenData data = decodeTokenData(*token);
    constexpr std::int64_t kEighths = 8;
    constexpr std::int64_t kAskAfterEighths = 3;
    // With iat 1000 and exp 9000 renewal is due after 4000, the last quarter of the good time that
    // ends at 5000.
    return VTSettings::getTime() > data.iat + (data.exp - data.iat) * kAskAfterEighths / kEighths;
}

} // namespace Tumbo::Backend
