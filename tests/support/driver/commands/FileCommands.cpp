#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "support/driver/Command.h"
#include "support/driver/Driver.h"
#include "support/driver/Script.h"

namespace Tumbo::Testing {
namespace {

std::string ReadDataFile(const std::string& name) {
    const auto content = Files::Read(Application::DataFolder() / name);
    if (!content)
        throw JourneyFailure("there is no such file");
    return *content;
}

bool TakesBytes(Files::Operation operation) {
    using enum Files::Operation;
    return operation == Write || operation == Append || operation == CreateFolder;
}

/// How a disk that fills up in the middle of play behaves: so many more changes of the data folder's files go through,
/// and from then on every one fails. A journey run once for each count meets the full disk at each write in turn.
struct FillingDisk {
    int writesLeft = 0;
    bool appendsFit = false;
    bool filled = false;
};
PerRun<FillingDisk> fillingDisk;

void FillDiskAfter(int writes, bool appendsFit) {
    *fillingDisk = {writes, appendsFit, false};
    Files::InjectFaults([folder = Application::DataFolder()](Files::Operation operation, const Files::Path& path) {
        if (!TakesBytes(operation) || path.parent_path() != folder)
            return false;
        FillingDisk& disk = *fillingDisk;
        if (disk.writesLeft > 0) {
            --disk.writesLeft;
            return false;
        }
        disk.filled = true;
        // A real disk that is full still takes an append that fits in the last block of its file.
        return !(disk.appendsFit && operation == Files::Operation::Append);
    });
}

/// As for a file of another user's, or a folder mounted read-only, which the administrator who runs the checks would
/// not meet: the system's refusal, from the file layer.
void Refuse(std::function<bool(Files::Operation, const Files::Path&)> refuses) {
    Files::InjectErrors([refuses = std::move(refuses)](Files::Operation operation, const Files::Path& path) {
        return refuses(operation, path) ? EACCES : 0;
    });
}

/// Before the game starts: the file that ships with the game under that name holds the text instead, for this process.
void ReplaceBuiltIn(Driver& driver, const Arguments& file) {
    const Files::Path folder = driver.ScratchFolder() / "built-in";
    if (!Files::Write(folder / file[0], file[1]))
        throw JourneyFailure("could not write the replacement");
    std::vector<Files::Path> roots = driver.Game().config.resourceRoots;
    roots.insert(roots.begin(), folder);
    Resources::SetRoots(std::move(roots));
}

const Commands kCommands{
    // The data folder's disk takes no new bytes, but still lets files be read, renamed, cut short and removed.
    {"disk full", [](Driver&, const Arguments&) { FillDiskAfter(0, false); }},
    {"disk full after COUNT writes", [](Driver&, const Arguments& count) { FillDiskAfter(count.Int(0), false); }},
    // As a disk of blocks: a new file, or a file written anew, finds no room, but a short append still fits.
    {"disk full but for appends after COUNT writes",
     [](Driver&, const Arguments& count) { FillDiskAfter(count.Int(0), true); }},
    {"disk has room", [](Driver&, const Arguments&) { Files::InjectFaults(nullptr); }},
    {"file FILE may not be read",
     [](Driver&, const Arguments& file) {
         Refuse([path = Application::DataFolder() / file[0]](Files::Operation, const Files::Path& used) {
             return used == path;
         });
     }},
    {"data folder may not be written",
     [](Driver&, const Arguments&) {
         Refuse([folder = Application::DataFolder()](Files::Operation operation, const Files::Path& used) {
             return operation != Files::Operation::Read && used.parent_path() == folder;
         });
     }},
    {"expect disk filled",
     [](Driver&, const Arguments&) {
         if (!fillingDisk->filled)
             throw JourneyFailure(fmt::format("the disk never filled: {} writes were left", fillingDisk->writesLeft));
     }},
    {"built-in FILE holds TEXT", ReplaceBuiltIn},
    {"expect file FILE contains TEXT",
     [](Driver&, const Arguments& file) {
         if (const std::string content = ReadDataFile(file[0]); content.find(file[1]) == std::string::npos)
             throw JourneyFailure("it holds: " + content);
     }},
    {"expect no file FILE",
     [](Driver&, const Arguments& file) {
         if (Files::Exists(Application::DataFolder() / file[0]))
             throw JourneyFailure("there is such a file");
     }},
    {"take file FILE",
     [](Driver& driver, const Arguments& file) {
         driver.state.notes["file " + file[0]] = ReadDataFile(file[0]);
         Files::Remove(Application::DataFolder() / file[0]);
     }},
    {"expect file FILE back",
     [](Driver& driver, const Arguments& file) {
         const std::string &taken = driver.state.notes["file " + file[0]], content = ReadDataFile(file[0]);
         if (content != taken)
             throw JourneyFailure("it held: " + taken + "\nand now holds: " + content);
     }},
};

} // namespace
} // namespace Tumbo::Testing
