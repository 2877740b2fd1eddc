#pragma once

#include "framekeep/panels/UI_PanelBase.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

class Image;
class Label;

/// One message of a friend in the inbox: a life to accept. Once used it is faded until the rows are built again. Its
/// object owns it, and takes its separator line with it.
class FriendMessageUI : public Component {
public:
    void SetMessage(FriendMessagePtr message);
    void ButtonAcceptClicked();

    bool Used() const;
    /// Setting it true reports the message used first.
    void SetUsed(bool used);

    Ref<Label> FriendNameText, MessageText;
    Ref<Image> FriendIcon;
    Ref<Object> UsedFadeObject;
    Template SeperatorTemplate;

protected:
    void OnDestroy() override;

private:
    /// The line under the row, made with the row's first message, since the template is set after the row is made.
    void AddSeparator();

    FriendMessagePtr _message;
    Ref<Object> _seperator;
};

/// The inbox: a row for each message of each friend, rebuilt whenever the friends change while it is open. The
/// canvas owns it.
class UI_Messages : public UI_PanelBase {
public:
    void OnShowStarted() override;
    void OnHideComplete() override;
    static std::vector<FriendMessagePtr> GetMessages();
    void SetMessages();
    void ClearMessages();
    void ButtonCloseClick();
    void ButtonAskFriendsClick();

    Template FriendMessageTemplate;
    Ref<Object> messageParent;
    /// Says what the list holds, or that nothing has come yet.
    Ref<TextLocalizer> intro;
    /// Fills the empty list, which would otherwise be a bare box.
    Ref<Object> emptyNote;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<FriendMessageUI>> _friendMessageInstances;
};

void BuildMessages(Object& root);

} // namespace Tumbo
