#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "meta/maps/WorldmapSceneManager.h"
#include "platform/OpenAlDevice.h"
#include "platform/display/Display.h"
#include "platform/display/MainLoop.h"
#include "platform/video/LibavVideo.h"

namespace Tumbo::Testing {

/// The real game in a window on the desktop, with sound and video, its saves under `folder`, and a component of type
/// `Guide` on an object that lasts across scenes, to take it where the program needs it. The watcher, if any, hears of
/// every frame drawn. Returns when the window closes.
template <class Guide, class... Arguments>
void PlayInWindow(const std::string& title, const std::filesystem::path& folder, std::uint64_t seed,
                  const Platform::FrameWatcher& watcher, Arguments&&... arguments) {
    // As the game itself keeps its memory, so that what these programs measure is the game's.
    SetUpAllocator();
    // Before the window opens, so that the log says what draws it.
    Log::SetTerminalLevel(LogLevel::Info);
    Platform::Display display(title);
    ApplicationConfig config;
    config.dataFolder = folder / "data";
    config.cacheFolder = folder / "cache";
    config.seed = seed;
    config.devices.Set<AudioDevice>(Platform::MakeOpenAlDevice(Platform::AudioOutput::Speakers));
    config.devices.Set<VideoDevice>(std::make_shared<Platform::LibavVideo>());

    Application application(config);
    // The map's intro would hide the interface until it ends.
    WorldmapSceneManager::greetsPlayer = false;
    StartGame();
    Object& guide = Object::Create("Guide");
    guide.KeepAcrossScenes();
    guide.Add<Guide>(std::forward<Arguments>(arguments)...);
    Platform::RunMainLoop(application, display, watcher);
}

} // namespace Tumbo::Testing
