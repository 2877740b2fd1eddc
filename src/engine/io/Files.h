#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

/// File access that reports failure instead of throwing. A failed change is logged with its path and cause.
/// Folders and files are made for their owner alone (0700 and 0600).
namespace Tumbo::Files {

using Path = std::filesystem::path;

bool Exists(const Path& path);
bool IsWritable(const Path& path);
std::optional<std::uintmax_t> Size(const Path& file);
/// Nothing when the file is absent or cannot be read.
std::optional<std::string> Read(const Path& file);
/// The plain files directly in the folder, sorted by name.
std::vector<Path> List(const Path& folder);

/// A precious file is on the disk when its write returns, and whole, old or new, after a power cut. That takes ten
/// times as long as the rest of a small write, and an expendable file does without it: after a power cut it may be
/// found empty.
enum class Worth { Precious, Expendable };

/// Writes a temporary file and renames it, so that the file is whole, old or new, whenever the game dies.
/// Makes the folder if need be.
bool Write(const Path& file, std::string_view content, Worth worth = Worth::Precious);
/// Appends in one write, which is on the disk when this returns. If that is cut short, the part that was written is
/// taken away again.
bool Append(const Path& file, std::string_view content);
bool Truncate(const Path& file, std::uintmax_t size);
/// True also when there was no such file.
bool Remove(const Path& file);
bool CreateFolder(const Path& folder);
/// Renames an unreadable file to "NAME.unreadable" (numbered if that is taken), so that no save overwrites it.
bool SetAside(const Path& file);
/// Where in a file the bytes that KeepAside keeps were.
enum class Part { End, Inside };
/// Writes the unreadable bytes of a file beside it, named as SetAside would name the whole, before they are taken out.
bool KeepAside(const Path& file, std::string_view bytes, Part part = Part::End);

/// Removes what writes that were cut short left in the folder. Only for a folder that no other process writes in.
void RemoveTemporaries(const Path& folder);

/// A name that stays inside the folder it is joined to: not empty, "." or "..", and without a slash or a NUL.
bool IsPlainName(std::string_view name);

enum class Operation { Read, Write, Rename, Append, Truncate, Remove, CreateFolder };

/// For tests of failing disks: an operation fails, as on a full disk, whenever `shouldFail` says so.
void InjectFaults(std::function<bool(Operation, const Path&)> shouldFail);
/// The same with the error of the system's to fail with, or 0 to go through: EACCES stands for a file of another
/// user's, which a test run as the administrator could not otherwise meet.
void InjectErrors(std::function<int(Operation, const Path&)> errorOf);

/// A file that the game may not read or change, named at its first refusal in a run. One that may not be read is never
/// replaced, removed or set aside in that run: it is not known to be damaged, and may be all of a player's progress.
Event<const Path&>& Refused();

/// One step by which the files change on the disk, in the terms of what a power cut may keep of them. A file's bytes
/// and length last once it is synced; a name made, renamed or removed in a folder once the folder is.
struct Change {
    enum class Kind { Create, Write, Truncate, Sync, Rename, Exchange, Remove, CreateFolder, SyncFolder };
    Kind kind;
    Path path;
    /// Where a rename or an exchange takes the file.
    Path other;
    /// Where a write begins, or the length that a truncation leaves.
    std::uintmax_t offset = 0;
    std::string bytes;
};

/// For tests of power cuts: hears of every change that succeeded, in order. Empty to stop.
void RecordChanges(std::function<void(const Change&)> record);

} // namespace Tumbo::Files
