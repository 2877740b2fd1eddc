/*
 * Builds the window from top to bottom, with the rating, goals, boosters and Play, and binds its
 * parts to the panel. The normal and golden headings are alternatives, and the one that is shown
 * also colours the window's ribbon. The buttons hold the panel by reference, so it must outlive
 * them.
 */
#include "game/boosters/BoosterUI.h"
#include "game/goals/GoalUI.h"
#include "game/level_start/UI_LevelStart.h"
#include "state/GameData.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

/// Gives the window's ribbon a colour whenever its own object is shown.
class RibbonDye : public Component {
public:
    // The ribbon is found by name, so the frame must have a child called Ribbon with an image.
    RibbonDye(const Window& window, Hue hue) : ribbon(window.frame.Find("Ribbon")->Get<Image>()), hue(hue) {}

private:
    void OnEnable() override { ribbon->sprite = Sprite::Load(InHue("ui/ribbon", hue)); }

    Ref<Image> ribbon;
    Hue hue;
};

} // namespace

void BuildLevelStart(Object& root) {
    auto& panel = root.Add<UI_LevelStart>();
    const Window window =
        AddWindow(panel, {.onClose = [&panel] { panel.ButtonCloseClick(); }, .host = Act::Tea, .spacing = 10});
    // It would fill the screen, and must leave room for the banner.
    window.frame.Parent()->Scaled(0.93F).At(0, 48);
    // The window's own title serves as the level's name, which the panel sets on each show.
    panel.LevelTitle = window.title->TextComponent();

    const auto rating = AddStarRating(window.body, "Stars", 128);
    panel.Star1 = rating->stars[0];
    panel.Star2 = rating->stars[1];
    panel.Star3 = rating->stars[2];

    panel.NormalSeperators = AddHeading(window.body, "Normal", "LevelStart_Goals");
    panel.NormalSeperators->Add<RibbonDye>(window, Hue::Red);
    // Hidden at first, because its dye acts on being shown and must wait for a golden level.
    panel.GoldObject = AddHeading(window.body, "Golden", "LevelStart_Golden").Hidden();
    panel.GoldObject->Add<RibbonDye>(window, Hue::Gold);
    AddTwinkles(*panel.GoldObject, "Twinkles", {520, 220}).At(0, 90);
    panel.GoalArea = AddGoalBox(window.body, "Goals");

    Object& heading = AddSpace(window.body, "BoosterHeading", 56);
    // Shifted left and narrowed to leave room for the info button at the right edge.
    AddHeading(heading, "Text", "LevelStart_Boosters").At(-28, 0).Sized(464, 47);
    panel.BoosterInfo =
        AddRoundButton(heading, "BoosterInfo", "icons/info", [&panel] { panel.ButtonBoosterInfoClicked(); })
            .Docked(Anchor::kRight)
            .At(8, 0)
            .Sized(60, 60);
    Object& slots = AddStrip(window.body, "Boosters", 160, 26);
    // The checked access throws if there are more booster types than the panel's three places,
    // instead of writing past the array.
    for (std::size_t i = 0; i < kBoosterTypes.size(); ++i)
        panel.boosters.at(i) = AddBoosterSlot(slots, kBoosterTypes[i]);

    Animate(AddTextButton(window.body, "Play", "LevelStart_Play", [&panel] { panel.ButtonPlayClicked(); }),
            Pulse("", 1.04F));
}

} // namespace Tumbo
