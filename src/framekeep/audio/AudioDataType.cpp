/*
 * Builds the run-time lists from the constant arrays of the header. `kCategories` is the one
 * source for both `audioCategories` and `audio`, and stands above them because objects in one file
 * are initialised from top to bottom.
 */
#include "framekeep/audio/AudioDataType.h"

#include <span>

namespace Tumbo::inline Framekeep::AudioDataType {
namespace {

Names ListOf(std::span<const char* const> names) {
    return {names.begin(), names.end()};
}

// A new category has to be added here as well, or neither list will hold it. The order here is
// that of `audioCategories`.
const std::vector<std::pair<std::string, Names>> kCategories{
    {"Menu", ListOf(Menu::kAll)},         {"PowerupBooster", ListOf(PowerupBooster::kAll)},
    {"Ingame", ListOf(Ingame::kAll)},     {"Explosions", ListOf(Explosions::kAll)},
    {"Endgame", ListOf(Endgame::kAll)},   {"SpinWheel", ListOf(SpinWheel::kAll)},
    {"TeaTable", ListOf(TeaTable::kAll)}, {"Talking", ListOf(Talking::kAll)},
    {"Hub", ListOf(Hub::kAll)},
};

Names Flattened() {
    Names all;
    for (const auto& [category, names] : kCategories) {
        all.push_back(category);
        all.insert(all.end(), names.begin(), names.end());
    }
    return all;
}

} // namespace

const Names music = ListOf(Music::kAll);
const Names ambience = ListOf(Ambience::kAll);
const Names audioCategories = Flattened();
const std::map<std::string, Names> audio(kCategories.begin(), kCategories.end());

// Of the four lists in `Resources`, only `ambience` has entries.
const Names Resources::music;
const Names Resources::ambience = ListOf(Resources::Ambience::kAll);
const Names Resources::audioCategories;
const std::map<std::string, Names> Resources::audio;

} // namespace Tumbo::inline Framekeep::AudioDataType
