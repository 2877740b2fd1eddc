/*
 * Lays out the world map, the area map and the info point with its window, along with the signs
 * that link to areas and hubs. AddPlaces gives each ScrollableMap the templates it makes its
 * links, chests and info points from, so both maps share one look and differ in link scale. The
 * world map also has a WorldView, which scrolls it and decides each frame which controls to show.
 * Text, progress and positions come later from the panels.
 */
#include "engine/animation/Tween.h"
#include "engine/core/BuildInfo.h"
#include "meta/backgrounds/MapBackgrounds.h"
#include "meta/chests/ChestButton.h"
#include "meta/maps/MapPanels.h"
#include "meta/maps/ScrollableMap.h"
#include "meta/maps/UI_InfoPoint.h"
#include "meta/maps/WorldmapSceneManager.h"
#include "meta/scenery/SceneryLayout.h"
#include "theme/Capsule.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

// The size of the sign itself; the landmark's hit area stands on top of it and adds 190 to the
// height that can be clicked.
constexpr Vec2 kLinkSize{320, 92};

struct LinkLook {
    bool left;
    bool grey;
    float scale;
};

/// The bar is drawn large and scaled down, so that its full width is the button's `WIDTH`.
void AddLinkBar(MapLinkButton& link, Object& card, Vec2 position) {
    constexpr float kRim = 8, kHeight = 32, kScale = 0.56F;
    // The rim goes around the fill on all sides, which makes the track 32 + 2 * 8 = 48 high, or
    // about 27 once scaled.
    Object& track = AddCapsule(card, "Track", "ui/bar_track")
                        .Sized(MapLinkButton::WIDTH + 2 * kRim, kHeight + 2 * kRim)
                        .Scaled(kScale)
                        .At(position);
    // Fixed at its left end and built with no width, so that progress makes it grow to the right,
    // starting inside the rim.
    link.ProgressBar = AddCapsule(track, "Fill", "ui/bar_green").Docked(Anchor::kLeft).At(kRim, 0).Sized(0, kHeight);
    link.LevelNumber = AddValue(track, "Levels", "", kCaption.Sized(36)).Stretched();
}

void BuildLink(Object& root, LinkLook look) {
    auto& link = root.Sized(kLinkSize).Scaled(look.scale).Add<MapLinkButton>();
    // The landmark that stands above the sign leads to the same place.
    AddHitArea(root, "Landmark").Anchored(Anchor::kTop).Pivoted(Anchor::kBottom).Sized(220, 190);

    auto& face = root.AddChild("Face").Stretched().Add<HitArea>();
    // The button sits on the root while its target is the face, the object that holds the card and
    // the pin.
    auto& button = root.Add<UI_Button>();
    button.targetGraphic = face;
    button.pressScale = 0.93F;

    // Mirrors the sign by changing the sign of each horizontal offset: the right one has its card
    // at 22 and its pin at -128, the left one at -22 and 128. Text is moved and not flipped, so it
    // stays readable.
    const float side = look.left ? -1.F : 1.F;
    const auto card = AddImage(face.GetObject(), "Card", "ui/card").Sized(276, kLinkSize.y).At(22 * side, 0);
    card->borderScale = 0.7F;
    card->greyscale = look.grey;
    link.Name = AddValue(card, "Name", "", kHeading.Sized(26)).Sized(226, 36).At(11 * side, 21);
    // The name has room for a single line above the progress bar.
    link.Name->style.wrap = false;
    AddLinkBar(link, card, {11 * side, -12});

    // A grey link differs in three ways: the card loses its colour, the pin turns grey, and a lock
    // replaces the star.
    Object& pin =
        AddImage(face.GetObject(), "Pin", InHue("ui/pin", look.grey ? Hue::Grey : Hue::Red)).At(-128 * side, 4);
    AddIcon(pin, "Icon", look.grey ? "icons/lock" : "icons/star", 36).At(0, 12);

    const auto marker = AddBadge(card, "Marker", look.left ? Anchor::kTopLeft : Anchor::kTopRight).At(-6 * side, 10);
    marker->SetText("!");
    Animate(marker.Scaled(0.8F), Pulse("", 1.15F));
    link.Notification = marker;
}

ScrollableMap& AddPlaces(Object& parent, float linkScale) {
    auto& map = parent.AddChild("Places").Add<ScrollableMap>();
    const auto link = [linkScale](bool left, bool grey) -> Template {
        // Copies its values, because the map runs these templates long after this function has
        // returned. The order has to match the fields of LinkLook.
        return [=](Object& root) { BuildLink(root, {left, grey, linkScale}); };
    };
    // Four variants, as direction and colour are fixed when a link is built and are not changed
    // afterwards.
    map.LinkButtonTemplateRight = link(false, false);
    map.LinkButtonTemplateLeft = link(true, false);
    map.LinkButtonTemplateRightGrey = link(false, true);
    map.LinkButtonTemplateLeftGrey = link(true, true);
    map.ChestButtonTemplate = ChestButton::BuildTemplate;
    map.InfoPointTemplate = InfoPointButton::BuildTemplate;
    return map;
}

/// Opens the world map on the traveller, and pans it for a player who does not think of dragging. It also keeps the
/// map's buttons from a newcomer, whom the guard is about to lead away.
class WorldView : public Component {
public:
    // Moves by 0.4 of the scroll range, in the direction of the sign, and stops at the ends: from
    // 0.8 a step east aims for 1.2 and is held at 1.
    void Pan(float direction) {
        constexpr float kStep = 0.4F;
        const float from = view->NormalizedPosition().x, to = Clamp01(from + direction * kStep);
        // Ends the view's own motion and any earlier pan first, as they would pull against the new
        // one. A second press therefore starts from where the map is now, not from where the first
        // was heading.
        view->StopMovement();
        StopAllRoutines();
        StartRoutine(
            Tween(Timing::Real(0.45F), [=, this](float t) { view->SetHorizontalPosition(Lerp(from, to, t)); }));
    }

    Ref<ScrollView> view;
    Ref<Object> focus, controls, west, east;

private:
    // Relies on BuildTemplate having set both the view and the focus by the time the component
    // starts.
    void OnStart() override { view->CenterOn(*focus); }
    void Update() override {
        constexpr float kNearEnd = 0.02F;
        const float shown = view->NormalizedPosition().x;
        // Follows the flag that also makes UI_Worldmap ignore clicks on areas, so arrows and
        // corner buttons go away for that time.
        controls->SetActive(!WorldmapSceneManager::FastForwarding());
        // Hides the arrow that has nowhere left to go. The small margin counts a position such as
        // 0.01 or 0.99 as the end, since scrolling may stop just short of it.
        west->SetActive(shown > kNearEnd);
        east->SetActive(shown < 1 - kNearEnd);
    }
};

void AddWorldControls(UI_Worldmap& panel, WorldView& world) {
    // Belongs to the panel and not to the scrolled content, so the controls stay in place while
    // the map moves under them. The handlers refer to the panel and the WorldView, which share the
    // panel's object.
    Object& controls = panel.GetObject().AddChild("Controls").Stretched();
    world.controls = controls;
    world.west = AddRoundButton(controls, "West", "icons/chevron_left", [&world] { world.Pan(-1); })
                     .Anchored(Anchor::kLeft)
                     .At(42, 0)
                     .Sized(76, 76);
    world.east = AddRoundButton(controls, "East", "icons/chevron_right", [&world] { world.Pan(1); })
                     .Anchored(Anchor::kRight)
                     .At(-42, 0)
                     .Sized(76, 76);

    // The captions are wider than the buttons, and the Danish ones wider still.
    Object& corner =
        AddRow(controls, "Corner", {.spacing = 56, .align = Anchor::kLeft}).Anchored(Anchor::kTopLeft).At(22, -162);
    AddRoundButton(
        corner, "Challenges", "icons/trophy", [&panel] { panel.ButtonChallengesClicked(); }, Hue::Blue,
        "Worldmap_Challenges")
        .Sized(96, 96);
    const auto wheel =
        AddRoundButton(
            corner, "Wheel", "icons/wheel", [&panel] { panel.ButtonSpinWheelClicked(); }, Hue::Purple, "Worldmap_Wheel")
            .Sized(96, 96);
    Animate(wheel->content->GetObject(), Shake("", Clip(4)).Loop());
    // Ordinary builds have no such button, so the editor can't be opened from this corner.
    if (kDevelopmentBuild)
        AddRoundButton(
            corner, "Editor", "icons/edit", [&panel] { panel.ButtonDebugEditor(); }, Hue::Grey)
            .Sized(72, 72);
}

} // namespace

void UI_Worldmap::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_Worldmap>();
    auto& world = root.Add<WorldView>();

    // The whole height fits the screen, so there is only one way to scroll.
    const Vec2 size = WorldmapSceneManager::WorldMapSize();
    // The factor that makes the map as high as the screen: a map half as high gives 2.
    const float zoom = kScreenSize.y / size.y;
    world.view = AddScrollView(root, "View", ScrollAxes::Horizontal).Stretched();
    world.view->elastic = false;
    // Scaling the image below does not resize the content, so the scaled width is set by hand;
    // otherwise the scroll range would not end at the map's edges.
    world.view->content->size.x = size.x * zoom;
    Object& map = AddImage(*world.view->content, "Map", "map/world").Scaled(zoom);
    map.AddChild("Scenery", BuildWorldScenery);

    // One object in two roles: the panel moves it to the area where the tour goes on, and the view
    // centres on it. As a child of the map it uses the same coordinates as the links.
    world.focus = panel.traveller = map.AddChild("Traveller");
    AddTumbo(*panel.traveller, "Tumbo", Act::Wave, 230).At(-320, -90);
    // Dividing by the zoom cancels the scale inherited from the map, so links show at 0.95 of
    // their size whatever the zoom: with 2, 0.475 * 2 = 0.95.
    panel.Map = AddPlaces(map, 0.95F / zoom);
    AddWorldControls(panel, world);
}

void UI_AreaMap::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_AreaMap>();
    // Hidden at first and handed to the loader below, to be shown when the area has no picture.
    Object& lawn = AddImage(root, "Lawn", kLeaf).Hidden();
    auto& picture = AddImage(root, "Picture").Stretched().GetObject().Add<AreaBackgroundImageLoader>();
    picture.Suffix = "_bg";
    picture.enableIfNoTexture = {lawn};
    root.AddChild("Scenery").Add<AreaBackgroundTemplateLoader>().Suffix = kScenerySuffix;
    // Nothing above this map is scaled, so its links need no correction.
    panel.Map = AddPlaces(root, 1);
    panel.AreaTitle = AddPlaceTitle(root);
}

void InfoPointButton::BuildTemplate(Object& root) {
    auto& point = root.Add<InfoPointButton>();
    AddRoundButton(
        root, "Open", "icons/info", [&point] { point.Click(); }, Hue::Teal)
        .Sized(66, 66);
}

void UI_InfoPoint::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_InfoPoint>();
    // One action for both the window's close button and Ok, so the two ways out behave alike.
    const Action close = [&panel] { panel.ButtonClickClose(); };
    const Window window =
        AddWindow(panel, {.title = "InfoPoint_Title", .onClose = close, .ribbon = Hue::Blue, .host = Act::Think});
    panel.HeadingText = AddValue(window.body, "Heading");
    panel.BodyText = AddParagraph(window.body, "Text").GetObject().Get<Label>();
    AddTextButton(window.body, "Ok", "InfoPoint_Ok", close, {.size = kMediumButton});
}

// The hub map uses this as well, which keeps the title in the same place on both screens. Callers
// get just the label, to set the name later.
Ref<Label> AddPlaceTitle(Object& root) {
    const Plaque banner = AddBanner(root, "Title");
    banner.box.Anchored(Anchor::kTop).At(0, -160).Scaled(0.9F);
    return banner.text.GetObject().Get<Label>();
}

} // namespace Tumbo
