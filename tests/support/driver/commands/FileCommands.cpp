#include "engine/io/Files.h"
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

const Commands kCommands{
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
