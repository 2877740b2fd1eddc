#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "tea_table/table/TeaTableItem.h"

namespace Tumbo::TeaTable {

/// A tile of the drawer: an item's picture, price and state. A tap offers the item for sale; a sideways drag scrolls
/// the list; what an upward drag pulls out is the subclass's business. The list owns it, until it is next filled.
class ShopItemBase : public Component, public PressHandler, public DragHandler {
public:
    void SetIt(ShopItemPtr item);
    void ReleaseIt() { itemImage->sprite = nullptr; }
    void BuyItem();
    /// Also leaves the tile waiting, for the rest of the visit.
    void BuyItemWithDiamonds();
    void CancelBuy();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    std::string id;
    Sprite errorRetrivingSprite, canAffortSprite, canNotAffortSprite;
    Ref<Button> priceButton, buyButton;
    Ref<Image> priceButtonImage, buyButtonImage, itemImage, ItemBackground;
    Ref<Animator> priceButtonImageAnimator, buyButtonImageAnimator;
    Ref<Label> priceVPText, specialOfferText, priceButtonText, canPurchaseText;
    Ref<Object> ownedHint;
    Ref<Object> priceTag, lockedOverlay, buyOverlay, buyWaitingOverlay, newOverlay, specialOfferOverlay,
        NotOnlineOverlay;

protected:
    void Update() override;

    virtual bool CanPull() const;
    // These come only while it can.
    virtual void StartPull() = 0;
    /// `isDragging` says whether the pointer is far enough out of the list for anything to show.
    virtual void Pull(Vec2 pointer) = 0;
    virtual void EndPull() = 0;

    ShopItemPtr currentShopItem;
    bool isDragging = false;

private:
    bool CanAfford() const;
    void Refresh();
    void OfferForSale();
    void ShowAffordable(Button& button, Image& face) const;

    float touchDownTime = 0, touchDeltaPosition = 0;
    Vec2 startDragPosition{0, 0};
};

/// The tile of a decoration. Pulling makes a new one, which the table takes over if it is dropped on a free place.
class ShopItem : public ShopItemBase {
public:
    Template teaTableItemTemplate;

protected:
    void OnDisable() override;
    bool CanPull() const override { return ShopItemBase::CanPull() && !isBeingDestroyed; }
    void StartPull() override;
    void Pull(Vec2 pointer) override;
    void EndPull() override;

private:
    Routine BackIntoList();

    Ref<TeaTableItem> dragginPart;
    bool isBeingDestroyed = false;
};

/// The tile of a cloth. Pulling shows a preview, and letting go of that over the table lays the cloth.
class ShopTableItem : public ShopItemBase {
public:
    /// The preview.
    Ref<Image> dragginPart;

protected:
    void OnDisable() override;
    void StartPull() override;
    void Pull(Vec2 pointer) override;
    void EndPull() override;
};

/// The child of the canvas that holds a cloth's preview. It is at half scale, with its origin near the table's front
/// edge.
inline constexpr const char* kClothLayerName = "ClothLayer";

} // namespace Tumbo::TeaTable
