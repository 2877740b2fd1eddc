/*
 * Encrypts and decrypts byte strings with AES-256-CBC through OpenSSL's EVP calls. Both directions
 * share Transform, which takes a flag for the direction. The text variants put Base64 outside the
 * cipher: encoding comes after encryption, and decoding before decryption.
 */
#include "framekeep/data/SimplerAES.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "framekeep/data/BinarySerializer.h"

namespace Tumbo::inline Framekeep {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

SimplerAES::SimplerAES(std::string keyBytes, std::string vectorBytes)
    : key(std::move(keyBytes)), vector(std::move(vectorBytes)) {
    // EVP is handed bare pointers and reads 32 and 16 bytes from them, so the sizes must be
    // settled here.
    if (key.size() != kKeyBytes || vector.size() != kBlockBytes)
        throw std::invalid_argument("The cipher needs a key of 32 bytes and a vector of 16");
}

std::string SimplerAES::EncryptText(std::string_view text) const {
    return Base64::Encode(Encrypt(text));
}

std::string SimplerAES::DecryptText(std::string_view base64) const {
    return Decrypt(Base64::Decode(base64));
}

std::string SimplerAES::Transform(std::string_view input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    std::string output(input.size() + kBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    // The final call writes behind the body bytes. When decrypting, it fails on malformed padding,
    // which ends in the exception.
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(vector), encrypt) ||
        !EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), out + body, &tail))
        throw std::runtime_error("The bytes do not fit the cipher");
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace Tumbo::inline Framekeep
