/*
 * Builds the two friends panels and their row templates, and wires buttons, fields and toggles to
 * the panels' methods. The row builders are not run here: they are stored as templates, and the
 * panels run them for each row when they fill their lists. The widgets put into the panels' and
 * rows' fields are what that code works on later, so a field left unset here would be missing
 * there.
 */
#include "engine/ui/TextField.h"
#include "meta/friends/UI_AskFriends.h"
#include "meta/friends/UI_Messages.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

constexpr float kRowWidth = 470, kRowHeight = 104;

// Positions count from the row's middle, which leaves 235 to each side. The picture ends at -144,
// the name runs from -136 to 64, and the button from 75 to 225.
void BuildMessageRow(Object& root) {
    root.Sized(kRowWidth, kRowHeight);
    auto& row = root.Add<FriendMessageUI>();
    row.FriendIcon = AddIcon(root, "Picture", "icons/friends", 80).At(-184, 0);
    AddIcon(row.FriendIcon->GetObject(), "Heart", "icons/heart", 40).At(28, -24);
    row.FriendNameText = AddValue(root, "Name", "", kHeading).At(-36, 16).Sized(200, 44);
    row.MessageText = AddText(root, "Text", "Messages_Life", kSmall).At(-36, -22).Sized(200, 34)->TextComponent();
    AddTextButton(root, "Accept", "Messages_Accept", [&row] { row.ButtonAcceptClicked(); }, {Hue::Green, {150, 72}})
        .At(150, 0);
    // Added after the button so that it lies over the whole row once shown. It is also the row's
    // only record of being used: Used() asks whether it is active.
    row.UsedFadeObject = AddImage(root, "Used", Color::Hex(0xFFF6E3).WithAlpha(0.7F)).Stretched().Hidden();
    AddIcon(*row.UsedFadeObject, "Tick", "icons/tick", 64).At(150, 0);
    // Only stored here; AddSeparator builds the line beside the row. At 430 wide it stops 20 short
    // of the row at either end.
    row.SeperatorTemplate = [](Object& line) { AddImage(line, "Line", "ui/rule").Sized(kRowWidth - 40, 6); };
}

void BuildFriendRow(Object& root) {
    root.Sized(kRowWidth, kRowHeight);
    auto& row = root.Add<AskFriendUI>();
    AddImage(root, "Row", "ui/row").Stretched();
    row.friendPicture = AddIcon(root, "Picture", "icons/friends", 80).At(-180, 0);
    row.NameText = AddValue(root, "Name", "", kHeading).At(-10, 0).Sized(240, 60);
    row.Toggle = AddCheckBox(root, "Tick").Sized(72, 72).At(176, 0);
    // Passes each change on through the row, which tells the panel once the panel has set
    // ValueChanged.
    row.Toggle->onValueChanged.Add(&row, [&row](bool on) { row.OnToggleChanged(on); });
}

} // namespace

void BuildMessages(Object& root) {
    auto& panel = root.Add<UI_Messages>();
    const Window window = AddWindow(panel, {.title = "Messages_Title",
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Red,
                                            .host = Act::Tea});
    panel.intro = AddParagraph(window.body, "Intro", "Messages_Intro");
    const auto list = AddList(window.body, "Messages", 460, 6);
    panel.messageParent = list->content;
    panel.emptyNote = AddEmptyNote(list, "icons/mail");
    panel.FriendMessageTemplate = BuildMessageRow;
    AddTextButton(window.body, "AskFriends", "Messages_AskFriends", [&panel] { panel.ButtonAskFriendsClick(); },
                  {Hue::Blue, kLargeButton, "icons/friends"});
}

void BuildAskFriends(Object& root) {
    auto& panel = root.Add<UI_AskFriends>();
    const Window window = AddWindow(
        panel, {.title = "AskFriends_Title", .onClose = [&panel] { panel.ButtonCloseClick(); }, .ribbon = Hue::Blue});
    panel.SearchField = AddField(window.body, "Search", "AskFriends_Search");
    panel.SearchField->onValueChanged.Add(&panel,
                                          [&panel](const std::string& text) { panel.SearchOnValueChanged(text); });
    panel.SelectAllToggle = AddCheckBox(window.body, "All", "MessagesSelectAll").Sized(440, 72);
    // The label follows the box itself, so it is also right when the box changes because single
    // rows were ticked.
    panel.SelectAllToggle->onValueChanged.Add(&panel, [&panel](bool on) { panel.SelectAllToggleChanged(on); });
    // A tap ticks or clears the rows, and they then set the box.
    AddTapArea(panel.SelectAllToggle->GetObject(), "SelectAll", [&panel] { panel.ButtonSelectAllClick(); });
    // Depends on the check box naming its label "Text"; another name there would leave the panel
    // without the text it switches.
    panel.SelectAllText = panel.SelectAllToggle->GetObject().Find("Text")->Get<TextLocalizer>();
    const auto list = AddList(window.body, "Friends", 420, 8);
    panel.entryParent = list->content;
    panel.emptyNote = AddEmptyNote(list, "icons/friends", "AskFriends_None");
    panel.FriendEntryTemplate = BuildFriendRow;
    AddTextButton(window.body, "Collect", "AskFriends_Collect", [&panel] { panel.ButtonCollectClick(); },
                  {Hue::Green, kLargeButton, "icons/heart"});
}

} // namespace Tumbo
