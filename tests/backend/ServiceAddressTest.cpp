/*
 * Checks which backend addresses are accepted: https to a host anywhere, but plain http just to
 * this machine. One test asks the predicate directly, the other reads the base URLs through the
 * settings.
 */
#include "backend/VTSettings.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "support/EngineFixture.h"

namespace Tumbo::Testing {
namespace {

using namespace Backend;

TEST(ServiceAddress, OnlyTlsOrThisMachineCarriesTheTokens) {
    const std::pair<const char*, bool> cases[] = {
        {"https://game.example", true},         {"https://game.example:8443/api", true},
        {"http://game.example", false},         {"http://game.example:80", false},
        {"ftp://game.example", false},          {"game.example", false},
        {"http://127.0.0.1:8080", true},        {"http://127.1.2.3", true},
        {"http://localhost:5/base", true},      {"http://[::1]:5", true},
        {"http://127.0.0.1.example:80", false}, {"http://localhost.example", false},
        {"http://me@127.0.0.1", false},         {"http://127.0.0.1:", false},
        {"http://127.0.0.1:80x", false},        {"http://128.0.0.1", false},
    };
    for (const auto& [url, safe] : cases)
        EXPECT_EQ(VTSettings::IsSafeServiceAddress(url), safe) << url;
}

using ServiceAddressFixture = EngineFixture;

TEST_F(ServiceAddressFixture, AnAddressWithoutTlsIsNoAddressAndIsNamedOnce) {
    Settings::Set("backend.gameUrl", Json("http://game.example/"));
    Settings::Set("backend.contentUrl", Json("https://content.example/"));
    EXPECT_EQ(VTSettings::vtGameBackendBaseURL(), "");
    // The second read is refused again but must not add a second log line.
    EXPECT_EQ(VTSettings::vtGameBackendBaseURL(), "");
    EXPECT_EQ(VTSettings::vtCDNBaseURL(), "https://content.example");
    EXPECT_EQ(CountLogged("The setting backend.gameUrl is refused"), 1);
}

} // namespace
} // namespace Tumbo::Testing
