#include "engine/io/Settings.h"

#include <set>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace Tumbo::Settings {
namespace {

PerRun<Json> settings;
PerRun<std::set<std::string, std::less<>>> reported;

const Json* Find(std::string_view key) {
    const Json* node = &*settings;
    for (const std::string& name : Split(key, '.'))
        node = node ? FindMember(*node, name) : nullptr;
    return node;
}

/// The value when it is of the kind asked for. One of another kind is most likely a slip in the user's own file, so it
/// is named once a run.
const Json* Typed(std::string_view key, bool (Json::*isKind)() const noexcept, std::string_view kind) {
    const Json* value = Find(key);
    if (!value || (value->*isKind)())
        return value;
    if (reported->emplace(key).second)
        Log::Warning("The setting {} is not {}, so its default is used.", key, kind);
    return nullptr;
}

} // namespace

void Load(const Files::Path& userFile) {
    *settings = Resources::ReadJson("settings.json");
    // What only developers may use, such as the credentials of the stand-in sign-up, never ships with the game.
    if (const auto development = kDevelopmentBuild ? Resources::TryRead(kDevelopmentFile) : std::nullopt)
        if (const auto overrides = ParseJson(*development); overrides && overrides->is_object())
            settings->merge_patch(*overrides);
    if (userFile.empty() || !Files::Exists(userFile))
        return;
    const auto overrides = ParseJson(Files::Read(userFile).value_or(""));
    if (overrides && overrides->is_object())
        settings->merge_patch(*overrides);
    else
        Log::Error("The settings file {} is not a readable JSON object. Using the defaults.", userFile.string());
}

std::string Text(std::string_view key, std::string fallback) {
    const Json* value = Typed(key, &Json::is_string, "a text");
    return value ? value->get<std::string>() : std::move(fallback);
}

double Number(std::string_view key, double fallback) {
    const Json* value = Typed(key, &Json::is_number, "a number");
    return value ? value->get<double>() : fallback;
}

bool Flag(std::string_view key, bool fallback) {
    const Json* value = Typed(key, &Json::is_boolean, "true or false");
    return value ? value->get<bool>() : fallback;
}

void Set(std::string_view key, const Json& value) {
    Json* node = &*settings;
    for (const std::string& name : Split(key, '.')) {
        if (!node->is_object())
            *node = Json::object();
        node = &(*node)[name];
    }
    *node = value;
}

} // namespace Tumbo::Settings
