/*
 * Keeps typed values in memory and mirrors them to one JSON file. `Open` replaces the whole store
 * and must come first for stored values to be seen. Getters and setters touch memory alone; a
 * setter that alters something marks the store as changed. `Save` writes when that mark is set and
 * clears it on success.
 */
#include "engine/io/Preferences.h"

#include <limits>
#include <map>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Tumbo::Preferences {
namespace {

constexpr float kRetrySeconds = 10.f;

using Value = std::variant<int, float, std::string>;

struct Store {
    /// Empty when nothing may be written.
    Files::Path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    /// After a failed save, so that a full disk is not tried and reported every frame.
    float nextTryTime = 0.f;
};

PerRun<Store> store;

template <class T>
T Get(std::string_view key, T fallback) {
    // The type must match exactly: a key that holds the int 3 gives `GetFloat` its fallback, not
    // 3.0.
    const auto found = store->values.find(key);
    const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

template <class T>
bool Fits(const Json& number) {
    // Compared as doubles, which hold each int limit exactly: 3000000000 exceeds 2147483647 and
    // does not fit an int.
    const double value = number.get<double>();
    return value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           value <= static_cast<double>(std::numeric_limits<T>::max());
}

void Set(std::string_view key, const Value& value) {
    const auto [entry, isNew] = store->values.try_emplace(std::string(key), value);
    // The exchange stores the new value and yields the old one for the comparison. Setting 5 over
    // 5 changes nothing, but 5.0f over the int 5 is a change, since variants of different types
    // are unequal.
    if (isNew || std::exchange(entry->second, value) != value)
        store->changed = true;
}

} // namespace

void Open(Files::Path file, Access access) {
    // An empty path is what makes a read-only store: `Save` returns early on it, while setters
    // still work in memory.
    store = Store{access == Access::ReadWrite ? file : Files::Path()};
    if (!Files::Exists(file))
        return;
    const auto stored = ParseJson(Files::Read(file).value_or(""));
    if (!stored || !stored->is_object()) {
        // If the unreadable file cannot be moved away, the path is cleared so that a later `Save`
        // does not overwrite it.
        if (access == Access::ReadWrite && !Files::SetAside(store->file))
            store->file.clear();
        return;
    }
    // A number that an int or a float cannot hold is left out like any value of another kind: read, it would become
    // another number, or an infinity that saves as null and is lost.
    for (const auto& [key, value] : stored->items()) {
        // A number without a fraction or exponent is parsed as an integer, so a hand-written 3 is
        // kept as an int. Floats survive a round trip because whole ones are written as 3.0.
        if (value.is_number_integer() && Fits<int>(value))
            store->values[key] = value.get<int>();
        else if (value.is_number_float() && Fits<float>(value))
            store->values[key] = value.get<float>();
        else if (value.is_string())
            store->values[key] = value.get<std::string>();
    }
}

bool HasKey(std::string_view key) {
    return store->values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    if (store->values.erase(std::string(key)) > 0)
        store->changed = true;
}

void DeleteAll() {
    store->values.clear();
    store->changed = true;
}

void Save() {
    // After a failure the store stays changed and waits: a save that fails at 42 s is tried again
    // from 52 s. Quitting ignores the wait, as it may be the last chance.
    if (!store->changed || store->file.empty() || (Time::RealNow() < store->nextTryTime && !Application::IsQuitting()))
        return;
    Json stored = Json::object();
    // Parentheses matter in `Json(held)`: braces could build an array with one element.
    for (const auto& [key, value] : store->values)
        stored[key] = std::visit([](const auto& held) { return Json(held); }, value);
    if (Files::Write(store->file, ToText(stored, 2)))
        store->changed = false;
    else
        store->nextTryTime = Time::RealNow() + kRetrySeconds;
}

} // namespace Tumbo::Preferences
