#pragma once

#include "engine/graphics/Texture.h"
#include "engine/io/JsonFwd.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "shared/PanelSetups.h"

namespace Tumbo {

class Image;
class TileMap;
class UI_SettingsItem;
inline namespace Framekeep {
class TextLocalizer;
class UI_Button;
} // namespace Framekeep

/// The settings window, through which a level is also quit: a list of rows, each a text and a button, which it makes
/// from the descriptions that its layout gives it. The canvas owns it.
class UI_Settings : public UI_PanelBase {
public:
    static constexpr const char* LOGOUT_LOCALIZER_ID = "SettingsButtonConnectOut";
    static constexpr const char* LOGIN_LOCALIZER_ID = "SettingsButtonConnectIn";

    enum class ButtonId {
        Connect,
        Sound,
        Music,
        Language,
        HowToPlay,
        Support,
        Rules,
        PrivacyPolicy,
        Credits,
        MyAccount = 10
    };

    /// A kind of row. Its button has a text and a picture for each state: 0 is normal, and 1 is muted.
    struct SettingsButton {
        std::string name;
        ButtonId btnId;
        std::string descTextId;
        std::string icon;
        std::vector<std::string> btnTextId;
        std::vector<Sprite> sprites;
    };

    using PanelSetup = SettingsPanelSetup;

    void SetupPanel(const SetupPtr& setup) override;
    void OnShowStarted() override;
    void OnHideComplete() override;

    /// Null when there is none.
    SettingsButton* GetSetting(ButtonId id);
    Ref<UI_SettingsItem> GetItem(ButtonId id) const;
    Action GetClickedButtonAction(ButtonId id);

    void ButtonCloseClick();
    void ButtonQuitGameClick();
    void ButtonConnectVTClick();
    void ButtonToggleSoundEffectsClick();
    void ButtonToggleMusicClick();
    void ButtonLanguageSelectClick();
    void ButtonTutorialGameInfoClick();
    void ButtonContactSupportClick();
    void ButtonRulesClick();
    void ButtonPrivacyPolicyClick();
    void ButtonCreditsClick();
    void ButtonMyAccountClick();

    std::vector<ButtonId> itemOrder;
    /// Adds a row to the list.
    std::function<UI_SettingsItem&(const SettingsButton&)> itemTemplate;
    /// Adds the gap between two rows.
    Action spacerTemplate;
    std::vector<SettingsButton> buttons;
    Ref<Object> scrollViewArea;
    Ref<Object> quitButton;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddItem(ButtonId id);
    void ShowMuted(ButtonId id, bool muted);
    void AuthChanged(const Json& value);
    void ShowAccount(bool loggedIn);

    std::vector<Ref<UI_SettingsItem>> items;
    /// The board that it has switched off.
    Ref<TileMap> board;
};

/// One row of the settings, whose list owns it.
class UI_SettingsItem : public Component {
public:
    /// The texts are identifiers.
    void Setup(UI_Settings::ButtonId id, std::string descText, std::string btnText, Sprite sprite, Action onClick,
               std::string buttonClickSound);
    void Setup(std::string btnText, Sprite sprite);

    UI_Settings::ButtonId btnId{};
    Ref<TextLocalizer> desc, buttonText;
    Ref<UI_Button> button;
    Ref<Image> image;
};

void BuildSettings(Object& root);

} // namespace Tumbo
