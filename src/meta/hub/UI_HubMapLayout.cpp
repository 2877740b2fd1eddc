/*
 * Builds the object trees of the hub screen's three panels: the title and path for the level
 * buttons, the picture behind them, and the counter of golden levels. Levels and counts are filled
 * in later through the references and the button factory stored here.
 */
#include "meta/backgrounds/MapBackgrounds.h"
#include "meta/hub/HubButton.h"
#include "meta/hub/UI_HubMap.h"
#include "meta/maps/MapPanels.h"
#include "meta/maps/Places.h"
#include "state/content/Area.h"
#include "theme/Meters.h"

namespace Tumbo {

using namespace Theme;

void UI_HubMap::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_HubMap>();
    panel.title = AddPlaceTitle(root);
    // Runs long after this call returns, so it keeps a reference to the path object, not to a
    // local; index 0 gives "Level1".
    panel.ButtonTemplate = [&path = root.AddChild("Path")](const Hub& shown, int index) -> HubButton& {
        return *path.AddChild(fmt::format("Level{}", index + 1), BuildHubButton)
                    .At(Places::OfLevel(shown.HubIdentifierString, index, shown.TotalLevelCount))
                    .Get<HubButton>();
    };
}

void UI_HubMapBackground::BuildTemplate(Object& root) {
    root.Add<UI_HubMapBackground>();
    Object& sky = AddImage(root, "Sky", kSky).Hidden();
    AddImage(root, "Picture").Stretched().GetObject().Add<HubBackgroundImageLoader>().enableIfNoTexture = {sky};
}

void UI_HubMapRewardButton::BuildTemplate(Object& root) {
    root.Add<UI_HubMapRewardButton>().RewardCountText =
        AddCounter(root, "Golden", "icons/trophy").Docked(Anchor::kTopRight).At(-12, -210).Sized(170, 80)->label;
}

} // namespace Tumbo
