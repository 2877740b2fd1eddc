#include "backend/BackendFixture.h"

namespace Tumbo::Testing {
namespace {

using StandInControl = OnlineFixture;

TEST_F(StandInControl, WorksOverHttpForThoseWhoCannotCallIt) {
    StartSignedIn();
    const auto ask = [this](const std::string& method, const std::string& target, const std::string& members = "") {
        const HttpCall call = Http::Send({method, standIn->Url() + target, {}, Object(members).dump()});
        RunUntil([&call] { return call.IsDone(); });
        EXPECT_EQ(call.Response().status, 200) << target;
        return call.Response().body;
    };
    ask("POST", "/standin/grant", "'email':'ann@example.com','event':{'evt':'EvtAddVP','vp':7}");
    // A fault on /api also catches the upload, which goes to /api/events.
    ask("POST", "/standin/faults", "'path':'/api','answer':401");
    EXPECT_EQ(Upload(), EventsSendErrorID::ServerInvalidToken);
    ask("DELETE", "/standin/faults");
    EXPECT_EQ(Upload(), EventsSendErrorID::OK);
    // The grant made at the start arrives with the successful upload: 50 + 7 = 57.
    EXPECT_EQ(Json::parse(ask("GET", "/standin/account?email=ann@example.com"))["player"]["vp"], 57);

    // The account now belongs to another installation, so this one's upload conflicts.
    ask("POST", "/standin/account", "'email':'ann@example.com','installId':'another'");
    EXPECT_EQ(Upload(), EventsSendErrorID::ServerDevicesMutualConflict);
    EXPECT_THAT(ask("GET", "/site/message?path=auth/ok"), testing::HasSubstr("tumbo://auth/ok?token=eyJ"));
}

} // namespace
} // namespace Tumbo::Testing
