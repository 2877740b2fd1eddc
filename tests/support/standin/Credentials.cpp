/*
 * Signs texts with HMAC and builds JSON Web Tokens on top of that. MakeJwt signs the encoded
 * header and payload joined by a dot; VerifyJwt signs the same part of a token again, and decodes
 * the payload only if the signatures agree.
 */
#include "support/standin/Credentials.h"

#include "backend/VTToken.h"

#include <nlohmann/json.hpp>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>

namespace Tumbo::Testing {
namespace {

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Base64Url(const std::string& data) {
    // Four characters for every three bytes begun, and one for the terminating zero: 32 bytes need
    // 44 + 1, and 32 / 3 * 4 + 5 is 45.
    std::string text(data.size() / 3 * 4 + 5, '\0');
    // The returned length leaves out the terminator, so this trims it away.
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(data), static_cast<int>(data.size())));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

} // namespace

std::string RandomSecret() {
    std::string secret(32, '\0');
    if (RAND_bytes(Bytes(secret), static_cast<int>(secret.size())) != 1)
        throw std::runtime_error("No random bytes are to be had");
    return secret;
}

std::string Sign(const std::string& text, const std::string& secret) {
    // Room for the longest digest; HMAC reports the real length, 32 bytes here.
    std::string signature(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), Bytes(text), text.size(), Bytes(signature),
         &length);
    signature.resize(length);
    return signature;
}

std::string MakeJwt(const Json& payload, const std::string& secret) {
    const std::string signedText = Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(payload.dump());
    return signedText + "." + Base64Url(Sign(signedText, secret));
}

std::optional<Json> VerifyJwt(const std::string& token, const std::string& secret) {
    const std::size_t first = token.find('.');
    const std::size_t last = token.rfind('.');
    // Equal positions mean one dot or none, which cannot be a token of three parts.
    if (first == last || token.substr(last + 1) != Base64Url(Sign(token.substr(0, last), secret)))
        return std::nullopt;
    return Json::parse(Backend::VTToken::trueBase64Decode(token.substr(first + 1, last - first - 1)));
}

} // namespace Tumbo::Testing
