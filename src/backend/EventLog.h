#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbo::Backend {

/// The game events that the game backend has not yet accepted, in two files that take turns: new events go to the
/// active one while the other is uploaded. A file reads `[E1,E2,` and is never closed, so adding an event is one write
/// whatever the file's length. VTBackend owns it. Whatever fails on the disk throws StorageError.
///
/// Each file has an identifier of its own, written before its first event. It is sent with the file's upload, so that
/// the game backend can tell a repeat from new play, and it lets a saved player say how much of the log it holds.
class EventLog {
public:
    /// A place in the log: the events up to `bytes` into the file `file`, and all in files begun before it. An empty
    /// `file` is a place before every event that is in the log now.
    struct Position {
        std::string file;
        std::uintmax_t bytes = 0;
        bool operator==(const Position&) const = default;
    };

    /// 1 or 2.
    int ActiveNumber();

    void Append(std::string_view eventText);
    bool HasPendingEvents() const;
    /// Just after the newest event.
    Position End();

    /// The oldest events, as a JSON array; "[]" when there are none. Later events go to the other file.
    std::string BeginUpload();
    /// The identifier of the file that BeginUpload gave, the same for every attempt to upload it.
    std::string UploadKey();
    /// Deletes the events that BeginUpload gave.
    void FinishUpload();

    /// Deletes all events.
    void Drop();
    /// Tells an upload that began before a drop from one that began after it.
    int DropCount() const { return dropCount; }

    /// Cuts off what a write that was interrupted has left behind, and takes out events that a damaged disk has spoilt.
    /// Appending and uploading see to this themselves; done at start-up, it keeps the reading of a long file out of the
    /// first move.
    void Repair();

    /// The events that come after the place, oldest first. None when the place cannot be told, because a file's
    /// identifier has been lost: applying an event twice is worse than missing one that the upload still delivers.
    std::vector<std::string> EventsAfter(const Position& place);

private:
    int OtherNumber() { return ActiveNumber() == 1 ? 2 : 1; }
    void Activate(int number);
    /// Returns the size of the file, which afterwards holds whole events only, or is gone.
    std::uintmax_t Repair(int number);
    std::uintmax_t& SoundSize(int number) { return soundSizes.at(number - 1); }
    /// Nothing when the file has none, or it cannot be read.
    std::optional<std::string> IdOf(int number);
    void SetId(int number, std::string id);

    std::optional<int> activeNumber;
    std::array<std::uintmax_t, 2> soundSizes{}; ///< A file of this size needs no examining.
    std::array<std::optional<std::string>, 2> ids;
    int dropCount = 0;
};

} // namespace Tumbo::Backend
