#include "engine/io/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Tumbo::Files {
namespace {

namespace fs = std::filesystem;

std::function<int(Operation, const Path&)> injectedErrors;
/// The files that this run was not allowed to read. What they hold is unknown, so nothing replaces or removes them.
PerRun<std::set<Path>> refusedFiles;
PerRun<Event<const Path&>> refused;
/// Each file is named once a run: a player told that it may not be saved need not hear so at every event.
PerRun<std::set<Path>> namedRefusals;

void NameRefusal(const Path& file) {
    if (namedRefusals->insert(file).second)
        (*refused)(file);
}

std::function<void(const Change&)> recorder;

void Note(Change::Kind kind, const Path& path, const Path& other = {}, std::uintmax_t offset = 0,
          std::string_view bytes = {}) {
    if (recorder)
        recorder(Change{kind, path, other, offset, std::string(bytes)});
}

/// What a temporary file's name ends with: six letters that make it its own, and the ending that marks it.
constexpr char kTemporaryMark[] = ".XXXXXX.new";
constexpr int kTemporarySuffixLength = 4;

class Descriptor {
public:
    Descriptor(const Path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(number);
    }

    bool IsOpen() const { return number >= 0; }

    /// `file` and `offset` only tell the recorder where the bytes go.
    bool WriteAll(std::string_view content, const Path& file, std::uintmax_t offset) const {
        while (!content.empty()) {
            const ssize_t written = write(number, content.data(), content.size());
            if (written < 0 && errno != EINTR)
                return false;
            const auto count = static_cast<std::size_t>(std::max<ssize_t>(written, 0));
            Note(Change::Kind::Write, file, {}, offset, content.substr(0, count));
            offset += count;
            content.remove_prefix(count);
        }
        return true;
    }

    /// Until this returns, a power cut may lose any of what was written, and the file's new length.
    bool Sync(const Path& file) const {
        if (fdatasync(number) != 0)
            return false;
        Note(Change::Kind::Sync, file);
        return true;
    }

    const int number;
};

bool Allowed(Operation operation, const Path& path) {
    if (operation != Operation::Read && refusedFiles->contains(path)) {
        errno = EACCES;
        return false;
    }
    if (const int error = injectedErrors ? injectedErrors(operation, path) : 0) {
        errno = error;
        return false;
    }
    return true;
}

/// The file system's rights, not its room or its health.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

/// Logs the cause in `errno` when the action did not succeed.
bool Checked(bool succeeded, std::string_view action, const Path& path) {
    if (!succeeded) {
        const int error = errno;
        Log::Error("Could not {} {}: {}", action, path.string(), std::generic_category().message(error));
        if (IsRefusal(error))
            NameRefusal(path);
    }
    return succeeded;
}

/// A file that may not be read could hold anything, a player's only copy of their progress too.
std::nullopt_t RefuseToRead(const Path& file) {
    if (IsRefusal(errno) && refusedFiles->insert(file).second) {
        Log::Error("Could not read {}: {}. It is left as it is, and nothing is saved over it.", file.string(),
                   std::generic_category().message(errno));
        NameRefusal(file);
    }
    return std::nullopt;
}

/// A new name, a rename or a removal in a folder lasts through a power cut only once the folder itself is synced.
bool SyncFolder(const Path& folder) {
    const Descriptor descriptor(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    if (!descriptor.IsOpen() || fsync(descriptor.number) != 0)
        return false;
    Note(Change::Kind::SyncFolder, folder);
    return true;
}

bool Rename(const Path& from, const Path& to) {
    if (!Allowed(Operation::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0)
        return false;
    Note(Change::Kind::Rename, from, to);
    return true;
}

bool Unlink(const Path& file) {
    if (unlink(file.c_str()) != 0)
        return false;
    Note(Change::Kind::Remove, file);
    return true;
}

/// Fails when `to` does not exist yet, and on file systems that cannot exchange two names.
bool SwapIn(const Path& from, const Path& to) {
    if (!Allowed(Operation::Rename, to) ||
        renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0)
        return false;
    Note(Change::Kind::Exchange, from, to);
    Unlink(from);
    return true;
}

Path AsideName(const Path& file) {
    Path aside = file.string() + ".unreadable";
    for (int number = 2; Exists(aside); ++number)
        aside = fmt::format("{}.unreadable.{}", file.string(), number);
    return aside;
}

} // namespace

bool Exists(const Path& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool IsWritable(const Path& path) {
    return access(path.c_str(), W_OK) == 0;
}

std::optional<std::uintmax_t> Size(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> Read(const Path& file) {
    const Descriptor input(file, O_RDONLY);
    if (!input.IsOpen() || !Allowed(Operation::Read, file))
        return RefuseToRead(file);
    std::string content;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = read(input.number, buffer.data(), buffer.size())) {
        if (count > 0)
            content.append(buffer.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return RefuseToRead(file);
    }
    return content;
}

std::vector<Path> List(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (std::error_code ignored; entry->is_regular_file(ignored))
            files.push_back(entry->path());
    std::ranges::sort(files);
    return files;
}

bool Write(const Path& file, std::string_view content, Worth worth) {
    if (!CreateFolder(file.parent_path()))
        return false;
    // A name of its own for each write, so that no other writer, in this process or another, writes into it too.
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + kTemporaryMark)).string();
    const Descriptor output(mkostemps(temporary.data(), kTemporarySuffixLength, O_CLOEXEC));
    if (output.IsOpen())
        Note(Change::Kind::Create, temporary);
    // Renamed before its bytes are on the disk, a file can be found empty after a power cut: so the bytes are synced
    // first, and the folder after, so that the new name lasts too. An expendable file goes without, to be found old,
    // empty or new.
    const bool replaced = output.IsOpen() && Allowed(Operation::Write, file) &&
                          output.WriteAll(content, temporary, 0) &&
                          (worth == Worth::Expendable
                               ? SwapIn(temporary, file) || Rename(temporary, file)
                               : output.Sync(temporary) && Rename(temporary, file) && SyncFolder(file.parent_path()));
    if (!Checked(replaced, "write", file) && output.IsOpen())
        Unlink(temporary);
    return replaced;
}

bool Append(const Path& file, std::string_view content) {
    if (!CreateFolder(file.parent_path()))
        return false;
    const bool isNew = !Exists(file);
    const Descriptor output(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!Checked(output.IsOpen(), "append to", file))
        return false;
    if (isNew)
        Note(Change::Kind::Create, file);
    const off_t before = lseek(output.number, 0, SEEK_END);
    // Appended is saved: the caller reports it so, and a power cut afterwards must not take it back.
    if (Checked(Allowed(Operation::Append, file) &&
                    output.WriteAll(content, file, static_cast<std::uintmax_t>(before)) && output.Sync(file) &&
                    (!isNew || SyncFolder(file.parent_path())),
                "append to", file))
        return true;
    if (Checked(ftruncate(output.number, before) == 0, "restore", file))
        Note(Change::Kind::Truncate, file, {}, static_cast<std::uintmax_t>(before));
    return false;
}

bool Truncate(const Path& file, std::uintmax_t size) {
    const Descriptor output(file, O_WRONLY);
    const bool cut = output.IsOpen() && Allowed(Operation::Truncate, file) &&
                     ftruncate(output.number, static_cast<off_t>(size)) == 0;
    if (cut)
        Note(Change::Kind::Truncate, file, {}, size);
    return Checked(cut && output.Sync(file), "truncate", file);
}

bool Remove(const Path& file) {
    if (!Allowed(Operation::Remove, file))
        return Checked(false, "remove", file);
    if (!Unlink(file))
        return Checked(errno == ENOENT, "remove", file);
    return Checked(SyncFolder(file.parent_path()), "remove", file);
}

bool CreateFolder(const Path& folder) {
    if (std::error_code error; folder.empty() || fs::is_directory(folder, error))
        return true;
    if (!folder.has_filename())
        return CreateFolder(folder.parent_path());
    if (!CreateFolder(folder.parent_path()) ||
        !Checked(Allowed(Operation::CreateFolder, folder) && mkdir(folder.c_str(), S_IRWXU) == 0, "create", folder))
        return false;
    Note(Change::Kind::CreateFolder, folder);
    return Checked(SyncFolder(folder.parent_path()), "create", folder);
}

bool SetAside(const Path& file) {
    // Not damaged, as far as anyone knows: only closed to this run.
    if (!Checked(Allowed(Operation::Rename, file), "set aside", file))
        return false;
    const Path aside = AsideName(file);
    if (!Checked(Rename(file, aside) && SyncFolder(file.parent_path()), "set aside", file))
        return false;
    Log::Error("Could not read {}. It is kept as {}.", file.string(), aside.filename().string());
    return true;
}

bool KeepAside(const Path& file, std::string_view bytes, Part part) {
    const Path aside = AsideName(file);
    if (!Write(aside, bytes))
        return false;
    const std::string which =
        part == Part::End ? fmt::format("the last {}", bytes.size()) : std::to_string(bytes.size());
    Log::Error("Could not read {} bytes of {}. They are kept as {}.", which, file.string(), aside.filename().string());
    return true;
}

void RemoveTemporaries(const Path& folder) {
    for (const Path& file : List(folder)) {
        const std::string name = file.filename().string();
        const std::size_t marked = name.size() - std::size(kTemporaryMark) + 1;
        if (name.starts_with('.') && name.ends_with(".new") && name.size() > std::size(kTemporaryMark) &&
            name[marked] == '.')
            unlink(file.c_str());
    }
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

void InjectFaults(std::function<bool(Operation, const Path&)> shouldFail) {
    if (!shouldFail)
        return InjectErrors(nullptr);
    InjectErrors([shouldFail = std::move(shouldFail)](Operation operation, const Path& path) {
        return shouldFail(operation, path) ? ENOSPC : 0;
    });
}

void InjectErrors(std::function<int(Operation, const Path&)> errorOf) {
    injectedErrors = std::move(errorOf);
}

Event<const Path&>& Refused() {
    return *refused;
}

void RecordChanges(std::function<void(const Change&)> record) {
    recorder = std::move(record);
}

} // namespace Tumbo::Files
