/*
 * Sends each line two ways: to the terminal at once from whichever thread wrote it, if its level
 * suffices, and to the message event on the main thread. Lines from other threads wait in a locked
 * queue until `DeliverQueuedMessages` raises them.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "engine/core/BuildInfo.h"
#include "engine/core/PerRun.h"

namespace Tumbo::Log {
namespace {

struct Line {
    LogLevel level;
    std::string text;
};

std::atomic<LogLevel> terminalLevel = kDevelopmentBuild ? LogLevel::Info : LogLevel::Warning;
std::mutex queueMutex;
std::vector<Line> queued;
PerRun<Event<LogLevel, const std::string&>> messages;

void Print(LogLevel level, std::string_view text) {
    static const auto terminal = [] {
        auto logger = spdlog::stderr_color_mt("tumbo");
        logger->set_pattern("%T.%e %^%L%$ %v");
        // The logger's own default level would drop debug lines that `terminalLevel` has let
        // through.
        logger->set_level(spdlog::level::debug);
        return logger;
    }();
    using enum spdlog::level::level_enum;
    // Indexed by `LogLevel`, so the order must match that enum: `Missing` prints as an error and
    // `Fault` as critical.
    constexpr std::array kSeverities{debug, info, warn, err, err, critical};
    terminal->log(kSeverities.at(static_cast<std::size_t>(level)), text);
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    // The terminal of a release build shows no debug line, but its listeners (the analytics and advertising stand-ins
    // report through it) hear every line in every build.
    if (level >= terminalLevel)
        Print(level, text);
    // On Linux the two identifiers are equal only on the main thread.
    if (gettid() == getpid()) {
        (*messages)(level, std::string(text));
    } else {
        const std::scoped_lock lock(queueMutex);
        queued.push_back({level, std::string(text)});
    }
}

Event<LogLevel, const std::string&>& Messages() {
    return *messages;
}

void DeliverQueuedMessages() {
    std::vector<Line> lines;
    {
        const std::scoped_lock lock(queueMutex);
        // Swapping empties the queue in one short step, so handlers run without the lock and other
        // threads can go on logging meanwhile.
        lines.swap(queued);
    }
    for (const Line& line : lines)
        (*messages)(line.level, line.text);
}

void SetTerminalLevel(LogLevel level) {
    terminalLevel = level;
}

void ReportFault(std::string_view where, const std::exception& error) {
    Write(LogLevel::Fault, fmt::format("{}: {}", where, error.what()));
}

} // namespace Tumbo::Log
