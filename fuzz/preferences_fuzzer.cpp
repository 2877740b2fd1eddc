// The preferences file is the player's to edit and a crash's to tear: whatever it holds, the store opens, and every
// value that it took from the file comes back the same once the store has saved and opened again.

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "support/TestApplication.h"

using namespace Tumbo;

namespace {

constexpr char kMarker[] = "fuzz.marker";

struct Reading {
    bool present;
    int integer;
    float real;
    std::string text;

    bool operator==(const Reading&) const = default;
};

Reading Read(const std::string& key) {
    // A fallback that no file can give tells a value of another kind from one that equals the fallback.
    return {Preferences::HasKey(key), Preferences::GetInt(key, -7), Preferences::GetFloat(key, -7.5F),
            Preferences::GetString(key, "\x01")};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static Testing::TestApplication game;
    Log::SetTerminalLevel(LogLevel::Fault);
    game.logLines.clear();
    game.RemoveSetAsideFiles();
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const Files::Path file = game.config.dataFolder / "fuzzed-preferences.json";
    if (!Files::Write(file, text))
        std::abort();

    Preferences::Open(file);
    std::vector<std::pair<std::string, Reading>> readings;
    if (const auto stored = ParseJson(text); stored && stored->is_object())
        for (const auto& [key, value] : stored->items())
            if (key != kMarker) // This test changes that one itself.
                readings.emplace_back(key, Read(key));

    // Only a change is saved.
    Preferences::SetInt(kMarker, Preferences::GetInt(kMarker) + 1);
    Preferences::Save();
    Preferences::Open(file);
    for (const auto& [key, reading] : readings)
        if (Read(key) != reading)
            std::abort();
    Files::Remove(file);
    return 0;
}
