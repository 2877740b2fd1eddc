/*
 * Reads a reward from JSON and writes it back under the same member names, so both directions must
 * change together.
 */
#include "board/level/Reward.h"

#include "engine/io/Json.h"

namespace Tumbo {
namespace {

std::string TextOf(const Json& json, const char* name) {
    const Json* member = FindMember(json, name);
    return member && member->is_string() ? member->get<std::string>() : std::string();
}

int CountOf(const Json& json, const char* name) {
    const Json* member = FindMember(json, name);
    // A number written as 2.0 is no integer to the parser and gives 0, as a text does.
    return member && member->is_number_integer() ? member->get<int>() : 0;
}

} // namespace

Reward Reward::FromJson(const Json& json) {
    // Values are matched to fields by position; powerupNumber and diamonds are neighbouring ints,
    // so swapping them would still compile.
    return {TextOf(json, "boosterType"),    CountOf(json, "boosterNumber"), TextOf(json, "powerupType"),
            CountOf(json, "powerupNumber"), CountOf(json, "diamonds"),      TextOf(json, "teaItemID")};
}

Json Reward::ToJson() const {
    return {{"boosterType", boosterType},     {"boosterNumber", boosterNumber}, {"powerupType", powerupType},
            {"powerupNumber", powerupNumber}, {"diamonds", diamonds},           {"teaItemID", teaItemID}};
}

} // namespace Tumbo
