/*
 * Controls what surrounds the game, such as its clock, network, window focus, preferences and
 * settings, and checks its preferences and log. Values come from a journey as text, so the setters
 * work out a type from how a value is written, and quotes force it to be text. Most expectations
 * wait for their condition, but the one that a log line is absent looks only once.
 */
#include <climits>

#include "engine/core/Text.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

// The spelling picks the type: 12 is stored as an int, 1.5 as a float, and abc or a quoted "12" as
// a string. The type matters, as a later read has to ask for the same one.
void SetPreference(Driver&, const Arguments& arguments) {
    const std::string &key = arguments[0], &value = arguments[1];
    if (arguments.IsQuoted(1) || !ParseDouble(value))
        Preferences::SetString(key, value);
    else if (const auto whole = ParseInt(value))
        Preferences::SetInt(key, *whole);
    else
        Preferences::SetFloat(key, arguments.Float(1));
}

/// A key holds one type, and reading it as another gives the fallback.
std::string PreferenceAsText(const std::string& key) {
    // Tries each type with a fallback that marks a miss: INT_MIN for ints, then NaN for floats.
    // These values are therefore not usable as real preferences in a journey.
    if (const int whole = Preferences::GetInt(key, INT_MIN); whole != INT_MIN)
        return std::to_string(whole);
    // NaN differs even from itself, so only isnan can recognise the fallback.
    if (const float number = Preferences::GetFloat(key, NAN); !std::isnan(number))
        return fmt::format("{}", number);
    return Preferences::GetString(key, "not set");
}

// Compares text, not numbers: a stored 1.5 does not match an expected 1.50. The value is read
// afresh at each poll, so the reason names the current one.
void ExpectPreference(Driver& driver, const Arguments& arguments) {
    driver.WaitUntilClear([&] {
        const std::string value = PreferenceAsText(arguments[0]);
        return value == arguments[1] ? "" : fmt::format("{} is {}", arguments[0], value);
    });
}

// Asks HasKey, as the text "not set" could also be a stored string.
void ExpectNoPreference(Driver& driver, const Arguments& key) {
    driver.WaitUntilClear(
        [&] { return Preferences::HasKey(key[0]) ? key[0] + " is " + PreferenceAsText(key[0]) : ""; });
}

// Unquoted JSON such as true or 12 is passed on as written. Anything quoted, or not valid JSON,
// goes through ToText first, so a quoted "12" stays text.
void SetSetting(Driver& driver, const Arguments& arguments) {
    const bool isText = arguments.IsQuoted(1) || !ParseJson(arguments[1]);
    driver.SetSetting(arguments[0], isText ? ToText(arguments[1]) : arguments[1]);
}

void ExpectLog(Driver& driver, const Arguments& text) {
    driver.WaitUntilClear([&] { return driver.Game().Logged(text[0]) ? "" : "no line of the log holds that"; });
}

// Looks at once and does not wait, so a line logged later goes unnoticed. A journey has to let the
// game run before this step, and "clear log" keeps earlier lines out of the count.
void ExpectNoLog(Driver& driver, const Arguments& text) {
    if (const int count = driver.Game().CountLogged(text[0]); count > 0)
        throw JourneyFailure(fmt::format("{} lines of the log hold that", count));
}

// A template so that both directions are plain functions for the table. Minimising takes the focus
// and pauses; restoring gives the focus back and resumes. "focus off" and "focus on" do only the
// first half.
template <bool Minimised>
void SetMinimised(Driver& driver, const Arguments&) {
    driver.Game().App().SetFocused(!Minimised);
    driver.Game().App().SetPaused(Minimised);
}

// "wait" runs the game for a time, possibly a fraction of a second, while "clock" moves its clock
// by whole seconds without running it here. "restart" only leaves a request with the driver.
const Commands kCommands{
    {"wait SECONDS", [](Driver& driver, const Arguments& seconds) { driver.RunFor(seconds.Float(0)); }},
    {"wait idle", [](Driver& driver, const Arguments&) { driver.WaitUntilIdle(); }},
    {"clock SECONDS", [](Driver& driver, const Arguments& seconds) { driver.Game().AdvanceClock(seconds.Int(0)); }},
    {"network on", [](Driver& driver, const Arguments&) { driver.SetNetwork(true); }},
    {"network off", [](Driver& driver, const Arguments&) { driver.SetNetwork(false); }},
    {"restart", [](Driver& driver, const Arguments&) { driver.RequestRestart(); }},
    {"minimise", SetMinimised<true>},
    {"restore", SetMinimised<false>},
    // Another window takes the keyboard, or gives it back, and the game stays on the screen.
    {"focus off", [](Driver& driver, const Arguments&) { driver.Game().App().SetFocused(false); }},
    {"focus on", [](Driver& driver, const Arguments&) { driver.Game().App().SetFocused(true); }},
    {"low memory", [](Driver&, const Arguments&) { Application::LowMemory()(); }},
    {"set setting KEY VALUE", SetSetting},
    {"set preference KEY VALUE", SetPreference},
    {"delete preference KEY", [](Driver&, const Arguments& key) { Preferences::DeleteKey(key[0]); }},
    {"expect preference KEY VALUE", ExpectPreference},
    {"expect no preference KEY", ExpectNoPreference},
    {"expect log TEXT", ExpectLog},
    {"expect no log TEXT", ExpectNoLog},
    {"clear log", [](Driver& driver, const Arguments&) { driver.Game().logLines.clear(); }},
    {"allow error TEXT", [](Driver& driver, const Arguments& text) { driver.state.allowedErrors.push_back(text[0]); }},
};

// Counts the game as busy until no request is pending.
const BusyCheck kRequests([]() -> std::string { return Http::PendingCount() > 0 ? "a request is in flight" : ""; });

} // namespace
} // namespace Tumbo::Testing
