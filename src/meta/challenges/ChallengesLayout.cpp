/*
 * Builds the object trees of the challenge list and of the start panel, and stores in their
 * components the references that the panel code later fills and switches. The list's entry is a
 * template, built anew for each pack that is shown. Whatever is hidden here is the starting state,
 * which the components change once they have a pack.
 */
#include "meta/challenges/UI_ChallengeStart.h"
#include "meta/challenges/UI_Challenges.h"
#include "state/LevelManager.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

void BuildEntry(Object& root) {
    auto& entry = root.Sized(kContentWidth, 176).Add<ChallengeUIEntry>();
    AddCard(root, "Card", 0).Stretched();
    entry.Graphic = AddIcon(root, "Picture", "icons/trophy", 140).Docked(Anchor::kLeft).At(16, 4);

    Object& side = root.AddChild("Side").Stretched(166, 12, 14, 18);
    // Both titles get the same place and size, so that SetLocked can show one in place of the
    // other without moving anything.
    const auto addTitle = [&](const char* name, Color color) {
        return AddValue(side, name, "", kHeading.Colored(color)).Docked(Anchor::kTop).Sized(290, 62);
    };
    entry.ChallengeLevelTitle = addTitle("Title", kInk);
    entry.ChallengeLevelTitleDisabled = addTitle("LockedTitle", kCocoa).Hidden();

    // The button has no action yet; SetChallengeHub adds it once the entry has its pack.
    const auto start = AddTextButton(side, "Start", "ChallengeStart", {}, {.size = {230, 80}}).Docked(Anchor::kBottom);
    entry.StartButton = start;
    // The button's own caption and the completed text share the button's face, so SetChallengeHub
    // shows one and hides the other.
    entry.StartText = start->textObject->GetObject();
    entry.CompletedText =
        AddText(FaceOf(start), "Completed", "Challenges_Completed", kDisplay).Stretched(24, 6, 24, 14).Hidden();
    entry.DisabledButtonOverlay = AddIcon(side, "Lock", "icons/lock", 72).Docked(Anchor::kBottom).Hidden();
}

/// One of a pack's three levels. Returns the mark that it gets when it is won.
Ref<Object> AddStep(Object& steps, int number) {
    Object& disc = AddIcon(steps, "Step", "ui/level_locked", 136);
    // The gold disc has the size of the locked one beneath it and covers it when shown. The tick
    // is its child, so a single SetActive on the mark switches both.
    Object& mark = AddIcon(disc, "Won", "ui/level_gold", 136).Hidden();
    AddValue(disc, "Number", std::to_string(number), kTitle.Sized(50)).At(0, 7).Sized(80, 80);
    AddIcon(mark, "Tick", "ui/check_mark", 54).At(38, -34);
    return mark;
}

} // namespace

void BuildChallenges(Object& root) {
    auto& panel = root.Add<UI_Challenges>();
    const Window window = AddWindow(
        panel, {.title = "Challenges_Title", .onClose = [&panel] { panel.ButtonCloseClick(); }, .ribbon = Hue::Purple});
    AddParagraph(window.body, "Introduction", "Challenges_Introduction");
    const auto list = AddList(window.body, "Packs", 590);
    panel.entryParent = list->content;
    panel.EntryTemplate = BuildEntry;

    // The note hangs on the list itself and not on its content, which keeps it out of the entries'
    // order.
    Object& empty = list.GetObject().AddChild("Empty");
    AddTumbo(empty, "MrTumbo", Act::Tea, 280).At(0, -80);
    AddText(empty, "Text", "Challenges_Empty").At(0, -160).Sized(440, 110);
    panel.emptyNote = empty;

    // Pairs each hub with a picture named after it: the hub "x" gets "journey/x". The table is
    // filled once, when the panel is built, and SetChallengeHub gets its match by the hub's
    // identifier.
    for (const HubPtr& hub : LevelManager::GetAllHubs())
        panel.Graphics.push_back({"journey/" + hub->HubIdentifierString, hub->HubIdentifierString});
}

void BuildChallengeStart(Object& root) {
    auto& panel = root.Add<UI_ChallengeStart>();
    const Window window = AddWindow(panel, {.title = "Challenge_Title",
                                            .onClose = [&panel] { panel.CloseButton(); },
                                            .ribbon = Hue::Purple,
                                            .host = Act::Idle,
                                            .spacing = 24});
    Object& steps = AddInsetStrip(window.body, "Steps", 176, 16);
    int number = 0;
    // Numbers the steps 1, 2 and 3 in array order, the order in which SetupPanel counts the won
    // levels.
    for (Ref<Object>& mark : panel.levelComplete)
        mark = AddStep(steps, ++number);
    panel.BodyText = AddParagraph(window.body, "Body", "ChallengeBody");
    panel.ButtonText =
        AddTextButton(window.body, "Start", "ChallengeStart", [&panel] { panel.StartChallenge(); })->textLocalizer;
}

} // namespace Tumbo
