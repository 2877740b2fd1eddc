#pragma once

#include <array>

#include "board/model/BoardEnums.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "framekeep/text/TextLocalizer.h"

namespace Tumbo {

/// A row that offers one pack.
class ShopListEntry : public Component {
public:
    /// The action replaces whatever the row's buttons did before.
    void Setup(int packCount, int packPrice, Sprite sprite, const Action& onClickAction);

    Ref<Label> count;
    Ref<Label> price;
    Ref<Image> image;
    std::vector<Ref<Button>> buttons;
};

/// One power-up's picture, name and description, above the rows of its three packs.
class PowerupList : public Component {
public:
    static constexpr int kPackCount = 3;

    struct SpriteContainer {
        PowerupType pt{};
        Sprite entrySprite;
        Sprite iconSprite;
    };

    /// `onClicked` gets the number of the row.
    void Setup(PowerupType type, const std::function<void(int)>& onClicked);
    /// Null unless the type has exactly three, and for an index outside them.
    const SpriteContainer* GetSprites(PowerupType type, int index) const;

    Ref<Image> topIcon;
    Ref<TextLocalizer> title;
    Ref<TextLocalizer> description;
    /// These add a row, which has a ShopListEntry, and what follows it, to `rows`.
    std::function<ShopListEntry&(Object& rows, int index)> templateEntry;
    Template templateSeperator;
    Ref<Object> rows;
    std::vector<SpriteContainer> sprites;

private:
    std::vector<Ref<ShopListEntry>> entries;
};

/// Offers the three packs of one power-up during a level, and shows the top bar meanwhile for its count of gems.
class UI_PowerupShopItem : public UI_PanelBase {
public:
    struct PowerupShopItemPanelSetup : PanelSetupBase {
        explicit PowerupShopItemPanelSetup(PowerupType powerup = {}) : Powerup(powerup) {}

        PowerupType Powerup;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    void OnHideComplete() override;
    void ButtonBuyAmount(int amountID);
    void ButtonCloseClick();

    Ref<PowerupList> powerupList;
    /// For the confirmation dialog: the beefeater, the double-decker and the raven.
    std::array<Sprite, 3> graphics;

private:
    PowerupType _type{};
};

} // namespace Tumbo
