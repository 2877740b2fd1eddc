/*
 * Builds the journey window: a strip of three totals, a scrolling two-column album, and the note
 * for an empty album. It also gives the panel its templates and picture lists, from which the
 * panel makes cards while it is shown. BuildCard connects each card's parts to its JourneyEntry,
 * which fills them once its level is known.
 */
#include "meta/journey/UI_Journey.h"
#include "state/LevelManager.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr Vec2 kCardSize{200, 256};
constexpr float kPhotoSize = 172;

// The number is a child of the disc, which is a child of `face`, so switching `face` off hides
// both.
Label& AddNumberDisc(Object& face, std::string_view disc) {
    Object& picture = AddIcon(face, "Disc", disc, 78).At(-74, -42);
    return AddValue(picture, "Number", "", kCaption).At(0, 4).Sized(48, 40);
}

void BuildCard(Object& root, bool golden) {
    auto& entry = root.Add<JourneyEntry>();
    // The entry sits on the same object that holds the button, so the reference in the click
    // handler lasts as long as the card does.
    const auto card =
        AddPictureButton(root, "Replay", "ui/card", [&entry] { entry.JourneyLevelClicked(); }).Stretched();
    if (golden)
        card->targetGraphic->color = Color::Hex(0xFFDC78);
    Object& face = FaceOf(card);

    Object& photo = face.AddChild("Photo").At(0, 28).Sized(kPhotoSize, kPhotoSize);
    // Fills the photo's place when a hub has no picture, and lets clicks through to the card's
    // button.
    AddImage(photo, "Blank", kMist).ClickThrough();
    entry.HubGraphic = AddIcon(photo, "Hub", {}, kPhotoSize);
    entry.TumboGraphic = AddIcon(photo, "MrTumbo", {}, 92);

    // Both discs are built at the same spot, and JourneyEntry::SetLevel shows exactly one of them.
    entry.LevelButtonObject = face.AddChild("Completed");
    entry.LevelNumber = AddNumberDisc(*entry.LevelButtonObject, golden ? "ui/level_gold" : "ui/level_done");
    entry.LevelLockedObject = face.AddChild("Locked");
    entry.LockedLevelNumber = AddNumberDisc(*entry.LevelLockedObject, "ui/level_locked");

    // The empty star stays visible as a socket, and the bright one inside it is what SetStars
    // switches. The sockets stand at x -14, 24 and 62.
    for (std::size_t i = 0; i < entry.stars.size(); ++i) {
        Object& socket = AddIcon(face, "Socket", "icons/star_empty", 38).At(-14 + 38 * float(i), -58);
        entry.stars[i] = AddIcon(socket, "Star", "icons/star", 42);
    }
    entry.LevelName = AddValue(face, "Name", "", kSmall.Colored(kInk)).At(0, -96).Sized(176, 32);
}

// Returns a template that owns its graphic and places, since it runs after this call has returned.
// Each run copies them, so one template can serve many cards.
Template Holder(std::string graphic, std::vector<Vec2> places) {
    return [graphic = std::move(graphic), places = std::move(places)](Object& root) {
        // HolderEntry::OnStart reuses this image instead of adding its own, so the setting that
        // lets the pointer through is kept.
        root.Add<Image>().catchesPointer = false;
        auto& holder = root.Add<HolderEntry>();
        holder.graphic = graphic;
        holder.relativeRectPositions = places;
    };
}

// Returns the label for the value alone, which UI_Journey::SetJourneyInfo fills; icon and caption
// stay as built here.
Ref<Label> AddTotal(Object& strip, std::string name, std::string_view icon, const Caption& caption) {
    Object& total = strip.AddChild(std::move(name)).Sized(160, 140);
    AddIcon(total, "Icon", icon, 62).At(0, 38);
    AddText(total, "Caption", caption, kSmall.Sized(21)).At(0, -52).Sized(156, 30);
    return AddValue(total, "Value", "", kHeading).At(0, -17).Sized(156, 44);
}

} // namespace

void BuildJourney(Object& root) {
    auto& panel = root.Add<UI_Journey>();
    const Window window = AddWindow(
        panel, {.title = "Journey_Title", .onClose = [&panel] { panel.ButtonCloseClick(); }, .ribbon = Hue::Blue});

    Object& totals = AddInsetStrip(window.body, "Totals", 160, 8);
    panel.CompletedLevelCount = AddTotal(totals, "Completed", "icons/map", "Journey_Completed");
    panel.EarnedStars = AddTotal(totals, "Stars", "icons/star", "Journey_Stars");
    panel.EarnedRewards = AddTotal(totals, "Golden", "icons/gift", "Journey_Golden");

    // Two cards of 200 with a gap of 34 take 434 across, close to the width of the text in the
    // empty note.
    const auto list = AddList(window.body, "Album", 680);
    panel.entryParent =
        AddGrid(*list->content, "Cards",
                {.cellSize = kCardSize, .spacing = {34, 36}, .columns = 2, .padding = {0, 26, 0, 20}, .fit = true});
    // Belongs to the list and not to its grid, so that it is not laid out as a card.
    Object& empty = list.GetObject().AddChild("Empty");
    AddTumbo(empty, "MrTumbo", Act::Think, 280).At(0, -70);
    AddText(empty, "Text", "Journey_Empty").At(0, -160).Sized(440, 130);
    panel.emptyNote = empty;

    panel.LevelEntryTemplate = [](Object& card) { BuildCard(card, false); };
    panel.GoldenLevelEntryTemplate = [](Object& card) { BuildCard(card, true); };
    // The places are relative to the middle of the card. A card is 256 high, so its top edge is at
    // y 128 and the holders sit just inside it.
    panel.holders = {Holder("journey/holder_pin", {{0, 126}, {-58, 124}, {58, 124}}),
                     Holder("journey/holder_tape", {{0, 124}, {-30, 124}, {30, 124}})};
    panel.TumboImages = {{"cast/tumbo_pose_idle", {46, -26}},
                         {"cast/tumbo_pose_cheer", {42, -22}},
                         {"cast/tumbo_pose_point", {-8, -28}}};
    // Lists a plain and a golden picture for each hub: an id of "park" gives "journey/park" and
    // "journey/park_golden". The hubs are read once, when the panel is built, so a hub that
    // arrives later has no picture here.
    for (const HubPtr& hub : LevelManager::GetAllHubs()) {
        const std::string& id = hub->HubIdentifierString;
        panel.HubImages.push_back({id, false, "journey/" + id});
        panel.HubImages.push_back({id, true, "journey/" + id + "_golden"});
    }
}

} // namespace Tumbo
