#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace Tumbo::Settings {
namespace {

PerRun<Json> settings;

const Json* Find(std::string_view key) {
    const Json* node = &*settings;
    for (const std::string& name : Split(key, '.'))
        node = node ? FindMember(*node, name) : nullptr;
    return node;
}

} // namespace

void Load(const Files::Path& userFile) {
    *settings = Resources::ReadJson("settings.json");
    if (userFile.empty() || !Files::Exists(userFile))
        return;
    const auto overrides = ParseJson(Files::Read(userFile).value_or(""));
    if (overrides && overrides->is_object())
        settings->merge_patch(*overrides);
    else
        Log::Error("The settings file {} is not a readable JSON object. Using the defaults.", userFile.string());
}

std::string Text(std::string_view key, std::string fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::move(fallback);
}

double Number(std::string_view key, double fallback) {
    const Json* value = Find(key);
    return value && value->is_number() ? value->get<double>() : fallback;
}

bool Flag(std::string_view key, bool fallback) {
    const Json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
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
