/*
 * Makes catalogue levels and looks up the player's results for them in the player record at each
 * call, so nothing is cached here.
 */
#include "state/content/Level.h"

#include "backend/JsonTree.h"
#include "state/BackendAdapter.h"
#include "state/content/Sponsor.h"

namespace Tumbo {
namespace {

/// One member of the level's progression entry, or null.
const Json* FindResult(const Level& level, std::string_view member) {
    const Json* node = BackendAdapter::HasInstance() ? BackendAdapter::Instance()->FindPlayer() : nullptr;
    // Walks to progression, then the level's entry, then the member; once a step finds nothing,
    // node stays null.
    for (const std::string_view name : {std::string_view("progression"), {level.LoadIdentifier}, member})
        node = node ? FindMember(*node, name) : nullptr;
    return node;
}

} // namespace

Level::Level(const AllLevelInfoJSON& json)
    : Name(json.title), LoadIdentifier(json.id), LevelSponsor(std::make_shared<Sponsor>(json.sponsor)),
      IsGolden(json.isGolden) {}

bool Level::Complete() const {
    const Json* stars = FindResult(*this, "stars");
    try {
        // Zero stars count as complete; a negative number does not.
        return stars && Backend::AsInt(*stars) >= 0;
    } catch (const std::invalid_argument&) {
        // A value that AsInt rejects in this way counts as not complete.
        return false;
    }
}

std::string Level::CompleteHub() const {
    const Json* hub = FindResult(*this, "hub");
    return hub ? Backend::AsText(*hub) : "";
}

} // namespace Tumbo
