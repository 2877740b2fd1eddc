#pragma once

#include <algorithm>
#include <vector>

#include "board/model/BoardEnums.h"
#include "board/model/Pos2D.h"

namespace Tumbo {

/// The cells where new elements enter the board, each with the gravity directions for which it does so.
/// They keep the order in which they were added, so that saving a level does not reorder its text.
class SpawnLocations {
public:
    using Directions = std::vector<GravityDirection>;
    struct Entry {
        Pos2D cell;
        Directions directions;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    /// Null for a cell that is no spawn cell.
    const Directions* Find(Pos2D cell) const {
        const auto entry = std::ranges::find(entries, cell, &Entry::cell);
        return entry == entries.end() ? nullptr : &entry->directions;
    }

    bool Spawns(Pos2D cell, GravityDirection gravity) const {
        const Directions* directions = Find(cell);
        return directions && std::ranges::find(*directions, gravity) != directions->end();
    }

    /// Adds the cell, or replaces its directions.
    void Set(Pos2D cell, Directions directions) {
        const auto entry = std::ranges::find(entries, cell, &Entry::cell);
        if (entry == entries.end())
            entries.push_back({cell, std::move(directions)});
        else
            entry->directions = std::move(directions);
    }

    void Remove(Pos2D cell) {
        std::erase_if(entries, [cell](const Entry& entry) { return entry.cell == cell; });
    }

    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    friend bool operator==(const SpawnLocations&, const SpawnLocations&) = default;

private:
    std::vector<Entry> entries;
};

} // namespace Tumbo
