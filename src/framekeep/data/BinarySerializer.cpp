/*
 * Converts between raw bytes and Base64 text with OpenSSL's block functions, where Convert does
 * the shared work of sizing the buffer and checking the result.
 */
#include "framekeep/data/BinarySerializer.h"

#include <openssl/evp.h>

namespace Tumbo::inline Framekeep::Base64 {
namespace {

using Coder = int (*)(unsigned char*, const unsigned char*, int);

std::string Convert(Coder coder, std::string_view input) {
    // Room for four characters per group of three bytes, plus the terminator the encoder writes: 4
    // bytes become 8 characters in a buffer of 9.
    std::string output((input.size() / 3 + 1) * 4 + 1, '\0');
    const int length = coder(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (length < 0)
        throw SerializationError("The stored text is not Base64");
    output.resize(static_cast<std::size_t>(length));
    return output;
}

} // namespace

std::string Encode(std::string_view bytes) {
    return Convert(EVP_EncodeBlock, bytes);
}

std::string Decode(std::string_view text) {
    std::string bytes = Convert(EVP_DecodeBlock, text);
    // The library decodes each padding sign as a zero byte.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "TQ==" decodes to 3 bytes and is cut to 1.
    bytes.resize(bytes.size() - std::min(padding, bytes.size()));
    return bytes;
}

} // namespace Tumbo::inline Framekeep::Base64
