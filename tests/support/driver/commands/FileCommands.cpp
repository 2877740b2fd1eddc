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

/// The data folder's disk takes no new bytes, but still lets files be read, renamed, cut short and removed.
void FillDisk(Driver&, const Arguments&) {
    Files::InjectFaults([folder = Application::DataFolder()](Files::Operation operation, const Files::Path& path) {
        using enum Files::Operation;
        const bool takesBytes = operation == Write || operation == Append || operation == CreateFolder;
        return takesBytes && path.parent_path() == folder;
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
    {"disk full", FillDisk},
    {"built-in FILE holds TEXT", ReplaceBuiltIn},
    {"expect file FILE contains TEXT",
     [](Driver&, const Arguments& file) {
         if (const std::string content = ReadDataFile(file[0]); content.find(file[1]) == std::string::npos)
             throw JourneyFailure("it holds: " + content);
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
