#pragma once

#include <string>
#include <string_view>

namespace Tumbo::inline Framekeep {

/// AES-256 in CBC mode with PKCS#7 padding, under one key and one initialisation vector. Bytes travel in strings.
class SimplerAES {
public:
    /// Throws unless the key has 32 bytes and the vector 16.
    SimplerAES(std::string key, std::string vector);

    std::string Encrypt(std::string_view bytes) const { return Transform(bytes, true); }
    /// Throws when the bytes were not written with this key.
    std::string Decrypt(std::string_view bytes) const { return Transform(bytes, false); }

    /// The cipher text in Base64.
    std::string EncryptText(std::string_view text) const;
    std::string DecryptText(std::string_view base64) const;

private:
    std::string Transform(std::string_view input, bool encrypt) const;

    std::string key;
    std::string vector;
};

} // namespace Tumbo::inline Framekeep
