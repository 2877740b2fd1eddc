#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Leads to the game's pages on three social networks, in the game's own web view. The world map decides when it
/// shows, and the canvas owns it.
class UI_FollowUsPopup : public UI_PanelBase {
public:
    struct FollowUsPopupSetup : PanelSetupBase {
        Action OnCloseFinishedAction;
    };

    UI_FollowUsPopup();

    void SetupPanel(const SetupPtr& setup) override;
    void OnHideComplete() override;
    void OnFacebookClick() const { Follow(facebookLink); }
    void OnInstagramClick() const { Follow(instagramLink); }
    void OnTwitterClick() const { Follow(twitterLink); }
    void OnCloseButtonClicked() { Close(); }
    void Close();

    std::string facebookLink, instagramLink, twitterLink;
    /// Runs once, when the popup has hidden.
    Action OnCloseFinishedAction;

private:
    static void Follow(const std::string& link);
};

void BuildFollowUsPopup(Object& root);

} // namespace Tumbo
