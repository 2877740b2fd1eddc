// A player record that the loader accepts can be announced and played with, and is still accepted once it is saved.

#include "backend/ResourceShape.h"
#include "backend/rules/RuleContext.h"
#include "backend/rules/Rules.h"
#include "support/standin/OfflineClient.h"

using namespace Tumbo;
using namespace Tumbo::Backend;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const auto* data = reinterpret_cast<const char*>(bytes);
    static const Json content = Testing::SampleContent();
    static Testing::OfflineClient game(content);
    static Json event = Json::parse(R"({
        "time": 1780000000, "number": 2, "minutes": 60, "score": 900, "stars": 2, "levelName": "timed", "area": "park",
        "hub": "gate", "boosterType": "guard", "powerupType": "doubleDecker", "isBooster": true, "jackpot": false,
        "teaItemID": "teapot", "tableClothId": "lace", "tableItems": [], "chestID": "box", "friendId": "ann",
        "challenge": 1, "hubStory": "gate", "tutID": 1, "title": "Swap"})");
    game.logLines.clear();

    const std::optional<Json> player = ParseResource(VTResourceID::player, {data, size});
    if (!player)
        return 0;
    Json& document = game.client->DOM();
    document["player"] = *player;
    document["level"] = content["level"];
    game.client->UpdatePlayer();

    for (const auto rules : {Rules::PurchaseRules(), Rules::LevelRules(), Rules::BookkeepingRules()}) {
        for (const Rules::NamedRule& rule : rules) {
            event["evt"] = rule.name;
            try {
                Rules::ApplyGameEvent(document, event);
            } catch (const std::exception&) {
                // A rejection, or a member that only this rule needs: the sender hears of both.
            }
        }
    }
    game.client->ComparePlayers(document["player"], *player, document["gameSettings"], "");
    if (!ParseResource(VTResourceID::player, ToText(document["player"])))
        std::abort();
    return 0;
}
