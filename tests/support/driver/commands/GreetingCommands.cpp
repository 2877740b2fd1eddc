/*
 * Lets a journey choose whether maps greet the player, and starts the game accordingly.
 */
#include "support/driver/commands/GreetingCommands.h"

#include "app/Game.h"
#include "engine/io/Json.h"
#include "meta/maps/Places.h"
#include "meta/maps/WorldmapSceneManager.h"
#include "state/GameData.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

// Links the command to the start: only the note's presence counts, not its text.
constexpr const char* kGreetingsNote = "greetings";

const Commands kCommands{
    {"with greetings", [](Driver& driver, const Arguments&) { driver.state.notes[kGreetingsNote] = "on"; }},
};

} // namespace

void StartGameFor(const JourneyState& journey) {
    // Has to happen before StartGame. Without the note, greetings are off and each area's story
    // counts as shown.
    if (!journey.notes.contains(kGreetingsNote)) {
        WorldmapSceneManager::greetsPlayer = false;
        // A journey may have damaged the places on purpose.
        if (const Json* areas = FindMember(Places::All(), "areas"); areas && areas->is_object())
            for (const auto& area : areas->items())
                GameData::ShownStories->push_back(area.key());
    }
    StartGame();
}

} // namespace Tumbo::Testing
