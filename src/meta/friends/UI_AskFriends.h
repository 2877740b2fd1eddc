#pragma once

#include "engine/ui/Control.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/TextLocalizer.h"
#include "state/content/ContentFwd.h"

#include <functional>

namespace Tumbo {

class Image;
class Label;
class TextField;

/// A friend who may be asked for a life, with a tick box. Its object owns it.
class AskFriendUI : public Component {
public:
    void SetMessage(FriendPtr friendToAsk);
    void OnToggleChanged(bool value) const;
    void SetEnabled(bool enabled);

    const std::string& Name() const { return _name; }
    void SetName(std::string name);

    std::function<void(bool)> ValueChanged;
    Ref<Label> NameText;
    Ref<Tumbo::Toggle> Toggle;
    Ref<Image> friendPicture;
    FriendPtr Friend;

private:
    std::string _name;
};

/// Asks the ticked friends for a life: a row for each friend, a search by name and a tick for all. The canvas owns it.
class UI_AskFriends : public UI_PanelBase {
public:
    void OnShowStarted() override;
    void OnHideComplete() override;
    void SelectAllToggleChanged(bool on);
    void SetFriendEntries();
    void ClearFriendEntries();
    void FriendsOnOnModified();
    void FriendToggled(bool);
    void ButtonSelectAllClick();
    void ButtonCollectClick();
    void ButtonCloseClick();
    void SearchOnValueChanged(const std::string& text);

    Ref<Tumbo::Toggle> SelectAllToggle;
    Template FriendEntryTemplate;
    Ref<Object> entryParent;
    Ref<TextField> SearchField;
    Ref<TextLocalizer> SelectAllText;
    /// Says, while there is no friend to ask, what asking needs.
    Ref<Object> emptyNote;

private:
    std::vector<Ref<AskFriendUI>> _friendEntries;
};

void BuildAskFriends(Object& root);

} // namespace Tumbo
