/*
 * Runs the inbox of friends' messages and the panel for asking friends for lives. Both make a row
 * from a template for each record in GameData::Friends as they begin to show, and destroy the rows
 * once hidden; a change to the friends rebuilds the list in between. Accepting a life and asking
 * for one go out through the BackendAdapter. The functions that fill a list only append, so the
 * old rows have to be cleared before they run again.
 */
#include "backend/pictures/ImageDownloader.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/bars/UI_BottomBar.h"
#include "meta/friends/UI_AskFriends.h"
#include "meta/friends/UI_Messages.h"
#include "shared/alerts/Notices.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/content/Friend.h"
#include "state/handler/BackEndHandler.h"

namespace Tumbo {
namespace {

/// Both panels leave the same way: the bar's badges may have changed meanwhile.
void LeaveFriendsPanel() {
    // There may be no active bar, and the panel has to close all the same.
    if (const Ref<UI_BottomBar> bar = *UI_BottomBar::activeBottomBar)
        bar->SetNotifications();
    CanvasController::ReturnToPreviousPanel();
}

/// Both panels rebuild their rows from the friends' records, and take away the old ones first.
template <class Row>
void DestroyRows(std::vector<Ref<Row>>& rows) {
    for (const Ref<Row>& row : rows)
        if (row)
            row->GetObject().Destroy();
    rows.clear();
}

} // namespace

// An inbox row.

void FriendMessageUI::AddSeparator() {
    // The line is a sibling placed right after the row, not a child, so it does not go when the
    // row goes: OnDestroy takes it away. A second call finds the line already made and adds none.
    Object* parent = GetObject().Parent();
    if (_seperator || !parent || !SeperatorTemplate)
        return;
    Object& line = parent->AddChild("Separator", SeperatorTemplate);
    line.SetSiblingIndex(GetObject().SiblingIndex() + 1);
    line.SetActive(true);
    _seperator = line;
}

void FriendMessageUI::OnDestroy() {
    if (_seperator)
        _seperator->Destroy();
}

bool FriendMessageUI::Used() const {
    return UsedFadeObject->IsActiveSelf();
}

void FriendMessageUI::SetUsed(bool used) {
    // Only a row that holds a message reports it as used. SetMessage relies on this order: it
    // clears the mark before it stores the new message.
    if (used && _message)
        BackEndHandler::Instance()->UseFriendMessage(_message);
    UsedFadeObject->SetActive(used);
}

void FriendMessageUI::SetMessage(FriendMessagePtr message) {
    AddSeparator();
    GetObject().SetActive(true);
    SetUsed(false);
    // The message does not keep its sender alive. If the friend's record is gone, the name stays
    // as it was.
    if (const FriendPtr sender = message->Friend.lock())
        FriendNameText->SetText(sender->Name);
    _message = std::move(message);
}

void FriendMessageUI::ButtonAcceptClicked() {
    if (!_message || _message->Type != FriendMessageType::ExtraLife)
        return;
    // With a maximum of five, a player with four lives gets the fifth and the row is marked used.
    // At five the notice opens instead, and the message stays for later.
    if (GameData::Lives->Value() < *GameData::maxLives) {
        BackendAdapter::Instance()->AcceptLife(_message);
        SetUsed(true);
    } else {
        CanvasController::OpenPanel(Panels::Alert::FullLife,
                                    std::make_shared<UI_FullLife::PanelSetup>("FullLifeBodyFriends"), {}, true);
    }
}

// The inbox.

void UI_Messages::OnEnable() {
    // The callback holds this panel, so OnDisable has to remove it; the panel's own address is the
    // key for that.
    GameData::Friends->OnModified.Add(this, [this](const auto&, const auto&) {
        ClearMessages();
        SetMessages();
    });
}

void UI_Messages::OnDisable() {
    GameData::Friends->OnModified.RemoveAll(this);
}

void UI_Messages::OnShowStarted() {
    SetMessages();
}

void UI_Messages::OnHideComplete() {
    ClearMessages();
}

// Gathers the messages friend by friend, in the order of the friends' list and not by age. Empty
// slots in that list are passed over.
std::vector<FriendMessagePtr> UI_Messages::GetMessages() {
    std::vector<FriendMessagePtr> messages;
    for (const FriendPtr& friendOf : GameData::Friends->Value())
        if (friendOf)
            std::ranges::copy(friendOf->Messages, std::back_inserter(messages));
    return messages;
}

void UI_Messages::SetMessages() {
    const std::vector<FriendMessagePtr> messages = GetMessages();
    for (const FriendMessagePtr& message : messages) {
        const auto row = messageParent->AddChild("Message", FriendMessageTemplate).Get<FriendMessageUI>();
        row->SetMessage(message);
        _friendMessageInstances.push_back(row);
    }
    // Thanks for lives over an empty list would promise what is not there.
    if (intro)
        intro->SetText(messages.empty() ? "Messages_None" : "Messages_Intro", TextType::Table, {});
    if (emptyNote)
        emptyNote->SetActive(messages.empty());
}

void UI_Messages::ClearMessages() {
    DestroyRows(_friendMessageInstances);
}

void UI_Messages::ButtonCloseClick() {
    LeaveFriendsPanel();
}

void UI_Messages::ButtonAskFriendsClick() {
    CanvasController::OpenPanel(Panels::Menu::AskFriends, Action{}, true);
}

// A friend to ask.

void AskFriendUI::SetName(std::string name) {
    _name = std::move(name);
    NameText->SetText(_name);
}

void AskFriendUI::SetMessage(FriendPtr friendToAsk) {
    // Name and picture are read before the record is moved into the row. Without an address for a
    // picture, the icon from the layout stays.
    SetName(friendToAsk->Name);
    if (!friendToAsk->ImageURL.empty())
        Backend::ImageDownloader::DownloadToImage(friendToAsk->ImageURL, *friendPicture);
    Friend = std::move(friendToAsk);
    GetObject().SetActive(true);
}

void AskFriendUI::OnToggleChanged(bool value) const {
    // The toggle is wired up when the row is built, before the panel has set this callback, so it
    // may still be empty.
    if (ValueChanged)
        ValueChanged(value);
}

void AskFriendUI::SetEnabled(bool enabled) {
    GetObject().SetActive(enabled);
}

// Asking friends.

void UI_AskFriends::SelectAllToggleChanged(bool on) {
    SelectAllText->SetText(on ? "MessagesDeselectAll" : "MessagesSelectAll", TextType::Table, {});
}

void UI_AskFriends::OnShowStarted() {
    // Emptied before the rows are made, so that a list always opens unfiltered.
    SearchField->SetText("");
    SetFriendEntries();
}

void UI_AskFriends::OnHideComplete() {
    ClearFriendEntries();
}

void UI_AskFriends::SetFriendEntries() {
    for (const FriendPtr& friendOf : GameData::Friends->Value()) {
        if (!friendOf)
            continue;
        const auto row = entryParent->AddChild("Friend", FriendEntryTemplate).Get<AskFriendUI>();
        row->SetMessage(friendOf);
        row->ValueChanged = [this](bool on) { FriendToggled(on); };
        _friendEntries.push_back(row);
    }
    if (emptyNote)
        emptyNote->SetActive(_friendEntries.empty());
}

void UI_AskFriends::ClearFriendEntries() {
    DestroyRows(_friendEntries);
}

void UI_AskFriends::FriendsOnOnModified() {
    ClearFriendEntries();
    SetFriendEntries();
}

// The new value does not matter, as all rows are looked at again: with two of three ticked the box
// is off, and the third turns it on. A row that is gone counts as not ticked.
void UI_AskFriends::FriendToggled(bool) {
    SelectAllToggle->SetOn(
        std::ranges::all_of(_friendEntries, [](const Ref<AskFriendUI>& row) { return row && row->Toggle->IsOn(); }));
}

void UI_AskFriends::ButtonSelectAllClick() {
    // Settled once, before the loop: each change to a row runs FriendToggled, which may change the
    // box halfway. With all three rows ticked, clearing the first turns the box off, yet the other
    // two must still be cleared. The loop runs over a copy of the list, because these callbacks
    // run in the middle of it.
    const bool on = !SelectAllToggle->IsOn();
    for (const Ref<AskFriendUI>& row : std::vector(_friendEntries))
        if (row)
            row->Toggle->SetOn(on);
}

void UI_AskFriends::ButtonCollectClick() {
    // Friends are asked through the player's account: without the service the player is told so, as for a chest or a
    // sign-in, rather than seeing the panel close as if the asking had gone out.
    if (!BackendAdapter::RequireService(BackendAdapter::Service::Account))
        return;
    // Picked out first, so that the loop does not walk the panel's own list while requests and
    // toggle callbacks run. With nothing ticked nobody is asked, and the panel closes.
    std::vector<Ref<AskFriendUI>> ticked;
    std::ranges::copy_if(_friendEntries, std::back_inserter(ticked),
                         [](const Ref<AskFriendUI>& row) { return row && row->Toggle->IsOn(); });
    for (const Ref<AskFriendUI>& row : ticked) {
        BackendAdapter::Instance()->RequestLife(row->Friend);
        row->Toggle->SetOn(false);
    }
    CanvasController::ReturnToPreviousPanel();
}

void UI_AskFriends::ButtonCloseClick() {
    LeaveFriendsPanel();
}

// Finds the text anywhere in a name, whatever the case: "an" keeps both "Anton" and "Hanna". An
// empty text brings all rows back. A row that is filtered out is only hidden, so it stays in the
// list and keeps its tick.
void UI_AskFriends::SearchOnValueChanged(const std::string& text) {
    const std::string wanted = ToUpper(text);
    for (const Ref<AskFriendUI>& row : _friendEntries)
        if (row)
            row->SetEnabled(wanted.empty() || ToUpper(row->Name()).find(wanted) != std::string::npos);
}

} // namespace Tumbo
