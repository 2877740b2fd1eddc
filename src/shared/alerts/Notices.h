#pragma once

#include "engine/core/PerRun.h"
#include "engine/graphics/Texture.h"
#include "framekeep/panels/UI_PanelBase.h"

// The popups that only tell the player something, and have one button. The canvas owns them all.

namespace Tumbo {

class Image;
inline namespace Framekeep {
class TextLocalizer;
}

/// A message that never changes.
class FixedAlert : public UI_PanelBase {
public:
    void SetOkMenu(bool shown);
    void ButtonOkClicked();

    Ref<Object> okButton, bodyText;

protected:
    void OnEnable() override { SetOkMenu(true); }
};

/// No rewarded video can be shown.
class Alert_NoAd : public FixedAlert {};
/// The machine has no network.
class Alert_Offline : public FixedAlert {};
/// The disk had no room for the player's progress, which is kept until it has; or the game may not read or write a file
/// of its folder, which it names.
class Alert_NotSaved : public FixedAlert {
public:
    /// From the failed save until the player closes this.
    static inline PerRun<bool> untold;
    /// The file that the game was not allowed to use, if that is what this tells: a full disk is not the cause then.
    static inline PerRun<std::string> refusedFile;

    void OnEnable() override;

    void ButtonOkClicked() {
        *untold = false;
        refusedFile->clear();
        FixedAlert::ButtonOkClicked();
    }
};

/// The machine is running out of memory.
class UI_MemoryAlert : public UI_PanelBase {
public:
    void OnShowComplete() override;
    void ButtonCloseClicked();
};

/// Sums up a purchase of boosters or power-ups, and closes the shop with itself.
class UI_PurchaseConfirmation : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        PanelSetup(std::string name, int amount, Sprite item)
            : boughtItemName(std::move(name)), boughtAmount(amount), boughtItem(std::move(item)) {}

        std::string boughtItemName;
        int boughtAmount;
        Sprite boughtItem;
    };

    void SetupPanel(const SetupPtr& setup) override;
    void ButtonOkClicked();
    void ButtonCloseClicked() { ButtonOkClicked(); }

    Ref<TextLocalizer> bodySmallText;
    Ref<Image> img;
};

/// There is no room for another life.
class UI_FullLife : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        /// "FullLifeBody" or "FullLifeBodyFriends".
        explicit PanelSetup(std::string textId) : textId(std::move(textId)) {}

        std::string textId;
    };

    void SetupPanel(const SetupPtr& setup) override;
    void ButtonOK();

    Ref<TextLocalizer> textLocalizer;
};

/// Every level has been completed.
class UI_NoMoreLevels : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {};

    void SetupPanel(const SetupPtr& setup) override { _ps = std::dynamic_pointer_cast<PanelSetup>(setup); }
    void CloseClick();

private:
    std::shared_ptr<PanelSetup> _ps;
};

} // namespace Tumbo
