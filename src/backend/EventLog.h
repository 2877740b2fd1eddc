#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbo::Backend {

/// The game events that the game backend has not yet accepted, in two files that take turns: new events go to the
/// active one while the other is uploaded. A file reads `[E1,E2,` and is never closed, so adding an event is one write
/// whatever the file's length. VTBackend owns it. Whatever fails on the disk throws StorageError.
///
/// Each file has an identifier of its own, written before its first event and drawn from it, so that a lost one is
/// found again. It is sent with the file's upload, so that the game backend can tell a repeat from new play, and it
/// lets a saved player say how much of the log it holds. A lost number of the active file is likewise found from the
/// files.
class EventLog {
public:
    /// A place in the log: the events up to `bytes` into the file `file`, and all in files begun before it. An empty
    /// `file` is a place before every event that is in the log now.
    struct Position {
        std::string file;
        std::uintmax_t bytes = 0;
        bool operator==(const Position&) const = default;
    };

    EventLog() = default;
    /// `savedPlace` tells where the saved player stands in the log, which names the newer file when a lost number of
    /// the active one has to be found again.
    explicit EventLog(std::function<std::optional<Position>()> savedPlace);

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

    /// The events that come after the place, oldest first. None when the place cannot be told, because the random
    /// identifier of a file begun by an older game has been lost: applying an event twice is worse than missing one
    /// that the upload still delivers.
    std::vector<std::string> EventsAfter(const Position& place);

private:
    int OtherNumber() { return ActiveNumber() == 1 ? 2 : 1; }
    void Activate(int number);
    /// Returns the size of the file, which afterwards holds whole events only, or is gone.
    std::uintmax_t Repair(int number);
    std::uintmax_t& SoundSize(int number) { return soundSizes.at(number - 1); }
    /// Nothing when the file has no events and no identifier. One that was lost or spoilt is found again.
    std::optional<std::string> IdOf(int number);
    /// For a number that was lost: the file that new events can go to without joining one that may have been sent.
    int FindActiveNumber();
    void SetId(int number, std::string id);

    std::function<std::optional<Position>()> savedPlace;
    std::optional<int> activeNumber;
    std::array<std::uintmax_t, 2> soundSizes{}; ///< A file of this size needs no examining.
    std::array<std::optional<std::string>, 2> ids;
    /// A file's identifier had to be found again, and a saved place outside the files may have been in this one.
    std::array<bool, 2> recovered{};
    int dropCount = 0;
};

} // namespace Tumbo::Backend
