/*
 * A command-line program for authors that runs one of two subcommands: one raises the build number
 * in a project folder, the other lists labels without a text identifier. Run parses the arguments
 * and turns the outcome into an exit code, and main reports exceptions on the error stream.
 */
#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "tools/authoring/Authoring.h"

namespace Tumbo {
namespace {

/// Builds the panels without running the game, and prints a record for each label that has no identifier.
bool ListUnlocalizedLabels(const std::vector<std::string>& panels) {
    // The application gets the temporary folder for its data and cache, which keeps it out of the
    // player's own folders.
    const auto scratch = std::filesystem::temp_directory_path();
    const Application application({.dataFolder = scratch, .cacheFolder = scratch});
    // Registers the templates that the panels are instantiated from below.
    StartGame();

    // Inactive, so that panels placed under it do not come to life.
    Object& workbench = Object::Create("Workbench").SetActive(false);
    auto& tool = workbench.Add<EditorCreateTextLocalizerOpen>();
    // The first panel that cannot be made ends the run with a failure, before any record is
    // printed.
    for (const std::string& panel : panels)
        if (!tool.ObjectsToSearch.emplace_back(Templates::Instantiate("Panels/" + panel, &workbench)))
            return false;
    tool.FindObjects();
    // That the table lacks each new identifier is no news.
    Log::SetTerminalLevel(LogLevel::Fault);
    tool.Localize();
    for (const std::string& record : tool.LocalizerIds)
        fmt::print("{}\n", record);
    return true;
}

int Run(int argc, char** argv) {
    CLI::App options("Tools for the authors of Tumbo's Tour.", "tumbo-author");
    options.require_subcommand(1);

    std::filesystem::path project = BuildInfo::SourceFolder();
    auto* buildNumber = options.add_subcommand("build-number", "Raise the game's build number");
    buildNumber->add_option("--project", project, "The folder that holds ProjectSettings/")->capture_default_str();

    std::vector<std::string> panels;
    options.add_subcommand("localize", "List the labels of panels that have no text identifier, as IDENTIFIER@TEXT")
        ->add_option("panels", panels, "Such as Menu_Settings")
        ->required();

    // Returns from Run by itself after an error or a request for help.
    CLI11_PARSE(options, argc, argv);
    Log::SetTerminalLevel(LogLevel::Info);
    // A subcommand converts to true when it was given. Exactly one is required, so otherwise it
    // was localize.
    const bool done = *buildNumber ? BuildNumberIncrementer::IncrementBuild(project) : ListUnlocalizedLabels(panels);
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Tumbo

int main(int argc, char** argv) {
    try {
        return Tumbo::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumbo-author: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
