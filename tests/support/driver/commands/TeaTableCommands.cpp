#include "backend/VTSettings.h"
#include "engine/io/Json.h"
#include "state/BackendAdapter.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

/// As if the content store had a newer picture than the one that ships with the game.
void RenewPicture(Driver&, const Arguments& id) {
    Json& entry = Member(Member(BackendAdapter::Instance()->DOM(), "teaTableShopItems"), id[0]);
    entry["version"] = 2;
    entry["spriteUrl"] = Backend::VTSettings::vtGameBackendBaseURL() + "/content/pictures/" + id[0];
}

const Commands kCommands{
    {"renew tea picture ID", RenewPicture},
};

} // namespace
} // namespace Tumbo::Testing
