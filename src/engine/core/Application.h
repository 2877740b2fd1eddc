#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/io/FolderLock.h"

namespace Tumbo {

/// The machine, as one implementation for each interface that the engine declares. Any of them may be absent.
class Devices {
public:
    /// Name the interface: `devices.Set<AudioDevice>(MakeOpenAlDevice())`.
    template <class Interface>
    void Set(std::type_identity_t<std::shared_ptr<Interface>> device) {
        devices[typeid(Interface)] = std::move(device);
    }

    template <class Interface>
    Interface* Get() const {
        const auto found = devices.find(typeid(Interface));
        return found == devices.end() ? nullptr : static_cast<Interface*>(found->second.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> devices;
};

/// Everything from outside that shapes a run. The same configuration and input give the same game.
struct ApplicationConfig {
    std::filesystem::path dataFolder;
    /// The data folder's lock, when the program took it before the application: else the application takes it.
    std::shared_ptr<FolderLock> folderLock;
    std::filesystem::path cacheFolder;
    /// The user's languages, most wanted first, as `SystemLanguages` gives them. None unless the program reads them.
    std::vector<std::string> languages;
    /// Overrides the shipped settings; may be empty or not exist.
    std::filesystem::path settingsFile;
    /// Searched in order.
    std::vector<std::filesystem::path> resourceRoots = BuildInfo::ResourceRoots();
    std::uint64_t seed = 0;
    /// For what must not be guessed; empty for the system's entropy.
    std::function<std::uint64_t()> strongRandom;
    /// For identifiers that must be unique; empty for the strong source.
    std::function<std::uint64_t()> identifierRandom;
    /// Empty for the system's clock.
    Clock::Source clock;
    /// Local time's offset from UTC; empty for the machine's time zone.
    std::optional<std::chrono::seconds> utcOffset;
    Devices devices;
};

/// The points of a frame at which the engine's other systems run. A frame is: pending scene load, `Poll`, start hooks,
/// `Input`, updates, routines, `Animate`, late updates, `Layout`, end-of-frame routines, destruction, `Finish`.
/// Drawing is no part of it: whoever owns the window draws between frames, or not at all.
enum class Phase { Poll, Input, Animate, Layout, Finish };

/// One run of the engine. `main`, the journey driver or a test owns it, and there is one at a time. When it ends it
/// tells the components, destroys every object, saves the preferences and resets every `PerRun` variable.
class Application {
public:
    explicit Application(ApplicationConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Throws when none is running.
    static Application& Current();
    static bool IsRunning();

    /// Runs one frame.
    void Step(float realSeconds);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return isPaused; }
    /// Whether the window has the keyboard, and so the player's eyes; true where no application runs.
    static bool HasFocus() { return !IsRunning() || Current().isFocused; }

    static Event<>& On(Phase phase);
    static Event<>& LowMemory();
    /// Caches listen to this, and drop what nothing else refers to.
    static Event<>& ReleaseUnusedAssets();

    /// Asks whoever runs the frames to stop.
    static void Quit() { Current().quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// True while the application is ending and destroys its objects.
    static bool IsQuitting();

    /// Null when the machine has no such device.
    template <class Interface>
    static Interface* Device() {
        return IsRunning() ? Current().config.devices.Get<Interface>() : nullptr;
    }
    Devices& GetDevices() { return config.devices; }

    static const std::filesystem::path& DataFolder() { return Current().config.dataFolder; }
    /// True when another copy of the game has the data folder. Such a run reads the preferences but writes nothing
    /// back, and the program that owns it ends rather than play.
    static bool DataFolderInUse() { return Current().config.folderLock->IsHeldElsewhere(); }
    static const std::filesystem::path& CacheFolder() { return Current().config.cacheFolder; }
    static const std::vector<std::string>& Languages() { return Current().config.languages; }

private:
    ApplicationConfig config;
    bool isPaused = false;
    bool isFocused = true;
    bool quitRequested = false;
    bool quitting = false;
};

} // namespace Tumbo
