#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbo::Backend {

/// The game events that the game backend has not yet accepted, in two files that take turns: new events go to the
/// active one while the other is uploaded. A file reads `[E1,E2,` and is never closed, so adding an event is one write
/// whatever the file's length. VTBackend owns it. Whatever fails on the disk throws StorageError.
class EventLog {
public:
    /// 1 or 2.
    int ActiveNumber();

    void Append(std::string_view eventText);
    bool HasPendingEvents() const;

    /// The oldest events, as a JSON array; "[]" when there are none. Later events go to the other file.
    std::string BeginUpload();
    /// Deletes the events that BeginUpload gave.
    void FinishUpload();

    /// Deletes all events.
    void Drop();
    /// Tells an upload that began before a drop from one that began after it.
    int DropCount() const { return dropCount; }

    /// Cuts off what a write that was interrupted has left behind. Appending and uploading see to this themselves;
    /// done at start-up, it keeps the reading of a long file out of the first move.
    void Repair();

private:
    int OtherNumber() { return ActiveNumber() == 1 ? 2 : 1; }
    void Activate(int number);
    /// Returns the size of the file, which afterwards holds whole events only, or is gone.
    std::uintmax_t Repair(int number);
    std::uintmax_t& SoundSize(int number) { return soundSizes.at(number - 1); }

    std::optional<int> activeNumber;
    std::array<std::uintmax_t, 2> soundSizes{}; ///< A file of this size needs no examining.
    int dropCount = 0;
};

} // namespace Tumbo::Backend
