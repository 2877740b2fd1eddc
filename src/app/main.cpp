#include "app/FrameLog.h"
#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLanguages.h"
#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "framekeep/text/Localizer.h"
#include "platform/CurlHttpClient.h"
#if TUMBO_DEVELOPMENT
#include "platform/DearImGui.h"
#endif
#include "platform/DesktopUrlOpener.h"
#include "platform/OpenAlDevice.h"
#include "platform/SecretKeyring.h"
#include "platform/WebKitBrowser.h"
#include "platform/display/Display.h"
#include "platform/display/MainLoop.h"
#include "platform/display/Notice.h"
#include "platform/display/Window.h"
#include "platform/video/LibavVideo.h"
#include "tools/Tools.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <random>

namespace Tumbo {
namespace {

constexpr const char* kTitle = "Tumbo's Tour";

// The game's folder under an XDG base directory. By that standard, a relative path in the variable counts as unset.
std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
    const char* base = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (base && base[0] == '/' ? base : std::filesystem::path(home ? home : ".") / underHome) / "tumbo";
}

// The window opens where the player last left it, at the size it had, as desktop programs do.
constexpr std::array<std::pair<const char*, int Platform::Window::Placement::*>, 4> kPlacementKeys{{
    {"Window.Left", &Platform::Window::Placement::x},
    {"Window.Top", &Platform::Window::Placement::y},
    {"Window.Width", &Platform::Window::Placement::width},
    {"Window.Height", &Platform::Window::Placement::height},
}};

void RestorePlacement(Platform::Window& window) {
    Platform::Window::Placement placement;
    for (const auto& [key, field] : kPlacementKeys) {
        if (!Preferences::HasKey(key))
            return;
        placement.*field = Preferences::GetInt(key);
    }
    window.Place(placement);
}

void KeepPlacement(const Platform::Window& window) {
    const Platform::Window::Placement placement = window.LastPlacement();
    if (placement.width <= 0 || placement.height <= 0)
        return;
    for (const auto& [key, field] : kPlacementKeys)
        Preferences::SetInt(key, placement.*field);
    Preferences::Save();
}

struct ToolOptions {
    std::string editLevel;
    bool logWindow = false;
    std::filesystem::path frameTimes;
};

/// Tells the player, in their language, that the game is open already, and leaves its data folder to that copy.
int TellAlreadyOpen(ApplicationConfig config) {
    const Application application(std::move(config));
    const std::string title = Localizer::GetString("AlreadyOpen_Header");
    const std::string text = Localizer::GetString("AlreadyOpen_Body");
    fmt::print(stderr, "tumbo: {}\n", text);
    Platform::ShowNotice(title, text);
    return EXIT_FAILURE;
}

int Play(ApplicationConfig config, const ToolOptions& tools) {
    // Before the window opens, so that a second copy opens none.
    Files::CreateFolder(config.dataFolder);
    config.folderLock = std::make_shared<FolderLock>(config.dataFolder);
    if (config.folderLock->IsHeldElsewhere())
        return TellAlreadyOpen(std::move(config));
    SetUpAllocator();
    std::optional<FrameLog> frames;
    if (!tools.frameTimes.empty())
        frames.emplace(tools.frameTimes);

    Platform::Display display(kTitle);
    config.seed = std::random_device()();
    config.devices.Set<AudioDevice>(Platform::MakeOpenAlDevice(Platform::AudioOutput::Speakers));
#if TUMBO_DEVELOPMENT
    // Only the developers' tools draw with it, and the release game is built without it.
    config.devices.Set<ImmediateGuiDevice>(Platform::MakeDearImGui());
#endif
    config.devices.Set<HttpClient>(Platform::MakeCurlHttpClient());
    config.devices.Set<Keyring>(Platform::MakeSecretKeyring());
    config.devices.Set<UrlOpener>(Platform::MakeDesktopUrlOpener());
    config.devices.Set<VideoDevice>(std::make_shared<Platform::LibavVideo>());
    // The web view comes in a package of its own. Without it the game has no web view, and its pages open in the
    // desktop's browser.
    std::error_code error;
    if (const auto helper = Platform::WebHelperProgram(); std::filesystem::exists(helper, error))
        config.devices.Set<WebViewDevice>(Platform::MakeWebKitBrowser(helper));
    else
        Log::Warning("No web view: its helper is not installed, so pages open in the desktop's browser");

    Application application(std::move(config));
    Settings::Set(ToolSettings::kEditLevel, tools.editLevel);
    Settings::Set(ToolSettings::kLogWindow, tools.logWindow);
    RestorePlacement(display.GetWindow());
    StartGame();
    Platform::RunMainLoop(application, display, frames ? Platform::FrameWatcher(std::cref(*frames)) : nullptr);
    KeepPlacement(display.GetWindow());
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    ApplicationConfig config;
    config.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share");
    config.cacheFolder = XdgFolder("XDG_CACHE_HOME", ".cache");
    config.settingsFile = XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
    config.languages = SystemLanguages([](const char* name) { return std::getenv(name); });

    CLI::App options(std::string(kTitle) + ": a match-3 journey through London.", "tumbo");
    options.set_version_flag("--version", "tumbo " + std::string(BuildInfo::Version()));
    options.add_option("--data-dir", config.dataFolder, "Keep the saved game here")
        ->type_name("DIR")
        ->capture_default_str();
    options.add_option("--settings", config.settingsFile, "Override the shipped settings with this JSON file")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->capture_default_str();
    ToolOptions tools;
    // For measuring the game as players get it, so it is in every build.
    options.add_option("--frame-times", tools.frameTimes, "Write how long each frame took to this file")
        ->type_name("FILE");
    if (kDevelopmentBuild) {
        options
            .add_option("--edit", tools.editLevel, "Open the level editor on this level, or on a new map of this name")
            ->type_name("LEVEL");
        options.add_flag("--log-window", tools.logWindow, "Show the log on the screen");
    }
    CLI11_PARSE(options, argc, argv);

    return Play(std::move(config), tools);
}

} // namespace
} // namespace Tumbo

int main(int argc, char** argv) {
    try {
        return Tumbo::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumbo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
