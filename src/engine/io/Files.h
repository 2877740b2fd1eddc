#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// Renaming over a file makes the file system start writing the new one out, so that it is whole after a power cut too.
/// That takes ten times as long as the rest of a small write, and an expendable file does without it.
enum class Worth { Precious, Expendable };

/// Writes a temporary file and renames it, so that the file is whole, old or new, whenever the game dies.
/// Makes the folder if need be.
bool Write(const Path& file, std::string_view content, Worth worth = Worth::Precious);
/// Appends in one write. If that is cut short, the part that was written is taken away again.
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

} // namespace Tumbo::Files
