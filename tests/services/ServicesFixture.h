#pragma once

#include "engine/io/Http.h"
#include "framekeep/FrameworkFixture.h"
#include "platform/video/LibavVideo.h"
#include "services/Services.h"
#include "state/State.h"
#include "support/FakeBrowser.h"

namespace Tumbo::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// The services as the game starts them, with the game's own videos and a network, but no scene.
class ServicesFixture : public FrameworkFixture {
protected:
    ServicesFixture() {
        App().GetDevices().Set<VideoDevice>(std::make_shared<Platform::LibavVideo>());
        App().GetDevices().Set<WebViewDevice>(browser);
        Network::OverrideReachable(true);
        RegisterState();
        RegisterServices();
        StartServices();
    }

    void LoadPanels() {
        RegisterPlayScene(SceneName::HubScene, {});
        Scenes::Load(static_cast<int>(SceneName::HubScene));
        Step();
        Controller().Initialize();
        Controller().OnLoadedScene(SceneName::HubScene);
    }

    /// What the default analytics and attribution have been sent since the last call.
    std::vector<std::string> Reported() {
        constexpr std::string_view kPrefix = "[Analytics] ";
        std::vector<std::string> events;
        for (const LogLine& line : std::exchange(logLines, {}))
            if (line.text.starts_with(kPrefix))
                events.push_back(line.text.substr(kPrefix.size()));
        return events;
    }

    const std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
};

} // namespace Tumbo::Testing
