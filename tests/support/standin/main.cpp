/*
 * Runs one StandIn from the command line until SIGINT or SIGTERM. The server starts, takes its
 * pictures and has its settings file written before its address is printed, so that line tells a
 * waiting script that all is ready.
 */
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/standin/Content.h"
#include "support/standin/StandIn.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

using namespace Tumbo;

namespace {

/// Blocked before the server's threads start, so that they inherit it and only the main thread hears them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) try {
    Testing::StandInOptions options;
    std::string settingsFile;
    std::string picturesFolder;
    CLI::App arguments("Plays the services of Tumbo's Tour on this machine, in memory, until it is interrupted.");
    arguments.add_option("--port", options.port, "The port on 127.0.0.1; a free one by default");
    arguments.add_option("--code", options.confirmationCode, "The code that confirms a sign-up")->capture_default_str();
    arguments.add_option("--write-settings", settingsFile, "Writes a file for the game's --settings, once listening");
    arguments.add_option("--pictures", picturesFolder, "Serves this folder's files under /content/pictures/");
    CLI11_PARSE(arguments, argc, argv);

    const sigset_t stopSignals = BlockStopSignals();
    Testing::StandIn standIn(Testing::BuiltInContent(), options);
    for (const Files::Path& file : Files::List(picturesFolder))
        standIn.SetPicture(file.filename(), Files::Read(file).value_or(""));
    if (!settingsFile.empty() && !Files::Write(settingsFile, ToText(standIn.GameSettings(), 2)))
        return 1;
    fmt::print("Listening on {}. The code that confirms a sign-up is {}.\n", standIn.Url(), options.confirmationCode);
    // Into a pipe, stdout is fully buffered: without this a script would not see the line until
    // exit.
    std::fflush(stdout);

    int signal = 0;
    // sigwait gives 0 once a signal arrives, so an ordinary stop exits with 0 and destroys standIn
    // on the way out.
    return sigwait(&stopSignals, &signal);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
