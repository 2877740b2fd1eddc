#pragma once

#include "framekeep/loading/LoadingController.h"

#include <string>
#include <vector>

namespace Tumbo {

class Image;
class SDKMessenger;

/// The sponsor's picture on the loading screen: a new one from a pool at every change of scene, each showing reported
/// as an impression. The loading screen's object owns it.
class SponsorSelector : public LoadingSponsor {
public:
    static constexpr char RESOURCE_FOLDER_PATH[] = "LoadingScreenSponsors/";

    void LoadCommonSponsor() override { SetRandomSprite(CommonPoolSponsers); }
    void LoadMainSponsor() { SetRandomSprite(MainSponsors); }
    /// A name without a picture keeps the picture shown, and is reported all the same.
    void SetRandomSprite(const std::vector<std::string>& names);

    std::vector<std::string> MainSponsors, CommonPoolSponsers;
    Ref<Image> image;

protected:
    void OnStart() override { SetRandomSprite(CommonPoolSponsers); }
};

enum class SponsorType { AreaSponsor, HubSponsor, LevelSponsor };

/// Shows the current level's sponsor on an image of a panel, once the picture has arrived. Its object owns it.
class SponsorImageLoader : public Component {
public:
    SponsorType Type = SponsorType::LevelSponsor;

protected:
    void OnEnable() override;

private:
    Ref<Image> _image;
};

/// Reports one sponsor impression at the tea table when its object starts. Its object owns it.
class SponsorImpressionLogger : public Component {
protected:
    void OnStart() override;
};

} // namespace Tumbo
