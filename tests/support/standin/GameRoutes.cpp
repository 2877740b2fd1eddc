/*
 * Answers the requests of the game proper: the player's record, device registration, event
 * uploads, data files and pictures. The player, registration and upload routes need a token, which
 * Server::Authorize turns into an account; the content routes need none. An upload counts only if
 * it comes from the install that registered last, and its answer is kept by key so that a repeat
 * is not applied twice.
 */
#include "backend/VTResourceID.h"
#include "support/standin/Server.h"

#include <stb/stb_image_write.h>

namespace Tumbo::Testing {
namespace {

using Request = Server::Request;
using Response = Server::Response;

constexpr char kInstallHeader[] = "X-VT-Install-ID";
constexpr char kKeyHeader[] = "Idempotency-Key";

/// A disc in a colour of the name's own, as a PNG picture.
std::string DiscPicture(const std::string& name) {
    constexpr int kSizePixels = 128;
    constexpr int kRadiusPixels = kSizePixels / 2;
    constexpr int kChannels = 4;
    // The low 24 bits become red, green and blue, so a name keeps its colour within a run.
    const std::size_t colour = std::hash<std::string>{}(name);
    std::vector<std::uint8_t> pixels;
    // Both axes run from -64 to 63, which makes 128 pixels. The centre is opaque; the corner at
    // -64, -64 has 8192 against a squared radius of 4096 and is transparent.
    for (int y = -kRadiusPixels; y < kRadiusPixels; ++y) {
        for (int x = -kRadiusPixels; x < kRadiusPixels; ++x) {
            for (const int shift : {0, 8, 16})
                pixels.push_back(static_cast<std::uint8_t>(colour >> shift));
            pixels.push_back(x * x + y * y < kRadiusPixels * kRadiusPixels ? 255 : 0);
        }
    }
    std::string png;
    // The writer passes &png back as the first argument; appending keeps the picture whole even if
    // it arrives in pieces.
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
    };
    // A stride of 0 means rows packed without gaps.
    stbi_write_png_to_func(append, &png, kSizePixels, kSizePixels, kChannels, pixels.data(), 0);
    return png;
}

} // namespace

void AddGameBackendRoutes(Server& server) {
    server.Route("GET", "/api/player", [&server](const Request& request, Response& response) {
        // On failure Authorize has already set the status, so there is nothing to add.
        if (const Account* account = server.Authorize(request, response))
            ReplyJson(response, account->player);
    });
    server.Route("GET", "/api/device/register", [&server](const Request& request, Response& response) {
        if (Account* account = server.Authorize(request, response)) {
            // Replaces the earlier install, whose uploads get a 409 from now on.
            account->installId = request.get_header_value(kInstallHeader);
            ReplyJson(response, Json::object());
        }
    });
    server.Route("POST", "/api/events", [&server](const Request& request, Response& response) {
        Account* account = server.Authorize(request, response);
        if (!account)
            return;
        const Json events = Json::parse(request.body);
        const std::string key = request.get_header_value(kKeyHeader);
        // The install is checked before the key, so a device that has been replaced gets a 409
        // even for an upload that was answered before.
        if (!events.is_array()) {
            response.status = 400;
        } else if (account->installId != request.get_header_value(kInstallHeader)) {
            response.status = 409;
        } else if (const auto answered = account->answersByKey.find(key); answered != account->answersByKey.end()) {
            // A repeat of an upload that has been applied: its first answer again, and nothing applied.
            response.set_content(answered->second, "application/json");
        } else {
            ReplyJson(response, server.accounts.ApplyUpload(*account, events));
            // Without a key nothing is kept, and the same upload would be applied again.
            if (!key.empty())
                account->answersByKey[key] = response.body;
        }
    });
}

void AddContentRoutes(Server& server) {
    for (const Backend::VTResourceID id : Backend::kDataFiles) {
        const Backend::ResourceInfo& file = Backend::InfoOf(id);
        server.Route("GET", std::string("/content") + file.serverPath,
                     [&server, name = file.name](const Request&, Response& response) {
                         // Looked up at each request, so a change to the content shows in the next
                         // reply.
                         ReplyJson(response, server.accounts.content.at(name));
                     });
    }
    server.Route("GET", "/content/pictures/(.+)", [&server](const Request& request, Response& response) {
        const std::string name = request.matches[1];
        const auto picture = server.pictures.find(name);
        // A name without a picture of its own gets a disc, not an error.
        response.set_content(picture == server.pictures.end() ? DiscPicture(name) : picture->second, "image/png");
    });
}

} // namespace Tumbo::Testing
