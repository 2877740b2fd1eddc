// An access token comes from a service or a web page: whatever it holds, judging it must not fail.

#include "backend/VTToken.h"
#include "engine/core/Log.h"
#include "framekeep/data/BinarySerializer.h"

using namespace Tumbo;
using Backend::VTToken;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto* data = reinterpret_cast<const char*>(bytes);
    Log::SetTerminalLevel(LogLevel::Fault);
    const std::string input(data, size);
    VTToken::isGoodToken(input);

    // As the payload too, since mutating base64 seldom gives JSON.
    const std::string payload = Base64::Encode(input);
    if (VTToken::trueBase64Decode(payload) != input)
        std::abort();
    VTToken::isGoodToken("header." + payload + ".signature");
    return 0;
}
