/*
 * Turns presses and drags on a tile into offers, purchases and things laid on the table. The base
 * class shares a drag with the scrolling list and calls StartPull, Pull and EndPull while the item
 * can be pulled; ShopItem answers with a new decoration, ShopTableItem with a preview of the
 * cloth. SetIt must come before any input, since the handlers read the current item. That item is
 * shared with the catalogue, so Refresh polls it for changes every few frames.
 */
#include "tea_table/drawer/ShopItem.h"

#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/text/Localizer.h"
#include "state/GameData.h"
#include "tea_table/table/MrTumboController.h"
#include "tea_table/table/TeaTableItemController.h"

namespace Tumbo::TeaTable {
namespace {

namespace Sounds = AudioDataType::TeaTable;

constexpr int kFramesBetweenRefreshes = 10;
constexpr Color kLockedTint{0.4F, 0.4F, 0.4F, 1};
constexpr float kLongestTapSeconds = 0.5F, kWidestTap = Screen::kWidth / 10;
/// How far up or down the pointer must go for an item to leave the list.
constexpr float kPullDistance = 55;
// Over 30 frames the steps leave 0.7^30, about 0.00002, of the distance to a tile at rest and
// 0.8^30, about 0.001, of the size, so the item has all but vanished when it is removed.
constexpr int kReturnFrames = 30;
constexpr float kReturnStep = 0.3F, kShrinkStep = 0.2F;
constexpr Vec2 kClearOfAllTriggers{10000, 10000};
constexpr float kLowestClothDrop = 50;

TeaTableItemController& Table() {
    return **TeaTableItemController::Instance;
}

const char* LookOf(bool affordable) {
    return affordable ? "Normale" : "Disabled";
}

} // namespace

bool ShopItemBase::CanAfford() const {
    return GameData::VoucherPoints->Value() >= currentShopItem->price;
}

// Leaves the animator alone: Refresh calls this every few frames and would fire the trigger each
// time. SetIt and OfferForSale fire it themselves.
void ShopItemBase::ShowAffordable(Button& button, Image& face) const {
    const bool affordable = CanAfford();
    button.SetInteractable(affordable);
    face.sprite = affordable ? canAffortSprite : canNotAffortSprite;
}

void ShopItemBase::SetIt(ShopItemPtr item) {
    currentShopItem = std::move(item);
    itemImage->sprite = currentShopItem->sprite;
    Refresh();
    priceButtonImageAnimator->SetTrigger(LookOf(CanAfford()));
}

void ShopItemBase::Update() {
    if (Time::FrameCount() % kFramesBetweenRefreshes == 0 && currentShopItem && !currentShopItem->hidden)
        Refresh();
}

void ShopItemBase::Refresh() {
    const ShopItemData& item = *currentShopItem;
    lockedOverlay->SetActive(item.locked);
    // Names the base version on purpose. ShopItem's override is false while a refused item flies
    // back, and the hint would go out for that time although the item is still owned.
    ownedHint->SetActive(ShopItemBase::CanPull());
    ShowAffordable(*priceButton, *priceButtonImage);
    priceButtonText->SetText(std::to_string(item.price));
    itemImage->greyscale = item.locked && !item.ErrorLoading;
    if (item.ErrorLoading) {
        for (const Ref<Object>& part : {priceTag, buyWaitingOverlay, buyOverlay, newOverlay})
            part->SetActive(false);
        return;
    }
    priceTag->SetActive(!item.owned && !item.locked);
    if (item.isSpecialOffer) {
        specialOfferOverlay->SetActive(true);
        specialOfferText->SetText(item.specialOfferText);
    }
    ItemBackground->color = item.locked ? kLockedTint : Color::White();
    buyWaitingOverlay->SetActive(item.isBeingbought);
    if (item.isBeingbought)
        buyOverlay->SetActive(false);
    newOverlay->SetActive(item.isNewlyBought);
}

void ShopItemBase::OnPointerDown(const PointerEvent& event) {
    if (currentShopItem->ErrorLoading)
        return;
    touchDownTime = Time::Now();
    touchDeltaPosition = event.position.x;
}

void ShopItemBase::OnPointerUp(const PointerEvent& event) {
    if (currentShopItem->ErrorLoading || itemImage->sprite == errorRetrivingSprite)
        return;
    // Until now the field held the x at which the press began; here it becomes the distance. A
    // press at 300 let go at 340 gives 40. Vertical movement is not counted.
    touchDeltaPosition = std::abs(event.position.x - touchDeltaPosition);
    const bool isTap = Time::Now() - touchDownTime < kLongestTapSeconds && touchDeltaPosition < kWidestTap;
    if (isTap && !currentShopItem->locked && !currentShopItem->owned)
        OfferForSale();
}

void ShopItemBase::OfferForSale() {
    if (!buyOverlay->IsActiveSelf())
        SoundManager::PlaySingleFire(Sounds::Claim_TT);
    priceVPText->SetText(std::to_string(currentShopItem->price));
    buyOverlay->SetActive(true);
    ShowAffordable(*buyButton, *buyButtonImage);
    buyButtonImageAnimator->SetTrigger(LookOf(CanAfford()));
    canPurchaseText->SetText(Localizer::GetString(CanAfford() ? "PurchaseThisItem" : "YouDontHaveEnoughVoucherPoints"));
}

void ShopItemBase::BuyItem() {
    (*ShopDataManage::instance)->BuyItem(*currentShopItem);
    SoundManager::PlaySingleFire(Sounds::BuyWithDiamond_TT);
    buyOverlay->SetActive(false);
}

void ShopItemBase::BuyItemWithDiamonds() {
    (*ShopDataManage::instance)->BuyItem(*currentShopItem);
    currentShopItem->isBeingbought = true;
    buyWaitingOverlay->SetActive(true);
    SoundManager::PlaySingleFire(Sounds::BuyWithDiamond_TT);
}

void ShopItemBase::CancelBuy() {
    buyOverlay->SetActive(false);
    SoundManager::PlaySingleFire(Sounds::CancelBuy);
}

bool ShopItemBase::CanPull() const {
    return currentShopItem->owned && !currentShopItem->locked && !currentShopItem->ErrorLoading;
}

void ShopItemBase::OnBeginDrag(const PointerEvent& event) {
    // The list gets the beginning and the end of every drag, pulled or not, so that it can scroll
    // until the pointer has gone far enough and is not left in a drag.
    GetObject().GetInParents<ScrollView>()->OnBeginDrag(event);
    if (!CanPull())
        return;
    startDragPosition = event.position;
    StartPull();
}

void ShopItemBase::OnDrag(const PointerEvent& event) {
    // Tests the flag from the previous event. With a start at y 100, a move to 150 is 50 away and
    // scrolls; one to 160 is 60 away, still scrolls, but sets the flag, so the next does not.
    // Going back within 55 gives the drag to the list again.
    if (!isDragging)
        GetObject().GetInParents<ScrollView>()->OnDrag(event);
    if (!CanPull())
        return;
    isDragging = std::abs(event.position.y - startDragPosition.y) > kPullDistance;
    Pull(event.position);
}

void ShopItemBase::OnEndDrag(const PointerEvent& event) {
    isDragging = false;
    GetObject().GetInParents<ScrollView>()->OnEndDrag(event);
    if (CanPull())
        EndPull();
}

void ShopItem::StartPull() {
    if (!dragginPart) {
        dragginPart =
            Table().GetObject().AddChild(std::to_string(Time::FrameCount()), teaTableItemTemplate).Get<TeaTableItem>();
        dragginPart->isDragging = true;
    }
    dragginPart->GetObject().Anchored(Anchor::kBottomLeft).Scaled(1).SetWorldPosition(GetObject().WorldPosition());
    dragginPart->SetItemId(currentShopItem->itemId);
    if (itemImage->sprite)
        dragginPart->SetSprite(itemImage->sprite);
    dragginPart->isOnShop = true;
}

void ShopItem::Pull(Vec2 pointer) {
    // A tile with the warning picture has nothing to lay; clearing the flag lets the list go on
    // scrolling.
    if (!dragginPart || itemImage->sprite == errorRetrivingSprite) {
        isDragging = false;
        return;
    }
    dragginPart->GetObject().SetActive(isDragging);
    if (isDragging)
        dragginPart->SetAnchoredPosition(TeaTableItemController::ScreenToCanvasSpace(pointer));
}

void ShopItem::EndPull() {
    if (!dragginPart)
        return;
    TeaTableItem& item = *dragginPart;
    item.StopDragging();
    item.SenseSurroundings();
    const bool isRefused = item.isOnShop || item.isOnInvalidArea || item.isOnOtherItem || item.isOnTrashCan;
    // Pull hides the item while the pointer is within kPullDistance, so an inactive one was not
    // pulled out and goes back like a refused one.
    if (item.GetObject().IsActiveSelf() && !isRefused) {
        (*MrTumboController::instance)->PutItemOnToTable();
        SoundManager::PlaySingleFire(Sounds::PutOnTable);
        currentShopItem->isNewlyBought = false;
        Table().AddItem(item);
        // The table has the item now. Were the reference kept, OnDisable would destroy a
        // decoration that has been laid.
        dragginPart = nullptr;
        Table().TutorialDone();
    } else {
        SoundManager::PlaySingleFire(Sounds::BackIntoShop);
        StartRoutine(BackIntoList());
    }
    Table().Save();
}

Routine ShopItem::BackIntoList() {
    // Makes CanPull false, so no new pull can take hold of the item until it is gone.
    isBeingDestroyed = true;
    const Ref<Object> item = dragginPart->GetObject();
    for (int frame = 0; frame < kReturnFrames; ++frame) {
        item->SetWorldPosition(Lerp(item->WorldPosition(), GetObject().WorldPosition(), kReturnStep));
        item->scale *= 1 - kShrinkStep;
        co_yield NextFrame{};
    }
    co_yield EndOfFrame{};
    // Moved far away a frame before it is destroyed, so that it no longer overlaps anything when
    // it goes.
    item->SetWorldPosition(kClearOfAllTriggers);
    co_yield EndOfFrame{};
    item->Destroy();
    co_yield EndOfFrame{};
    isBeingDestroyed = false;
    dragginPart = nullptr;
}

// The pulled item is a child of the table's object and would not go with the tile, so it is
// destroyed here, whether a drag or the flight back was under way.
void ShopItem::OnDisable() {
    if (dragginPart)
        dragginPart->GetObject().SetActive(false).Destroy();
    dragginPart = nullptr;
    isBeingDestroyed = false;
}

void ShopTableItem::StartPull() {
    dragginPart->GetObject().SetParent(Table().GetObject().Find(kClothLayerName));
    dragginPart->GetObject().Scaled(1);
    dragginPart->sprite = itemImage->sprite;
}

void ShopTableItem::Pull(Vec2 pointer) {
    Object& preview = dragginPart->GetObject().SetActive(isDragging);
    // Doubling makes up for the layer's half scale, and subtracting the screen size measures from
    // the centre. A pointer at a quarter of the width gives minus half the width, which the half
    // scale turns into a quarter of the width left of centre.
    if (isDragging)
        preview.SetWorldPosition((2.F * pointer - Screen::Size()) * preview.Parent()->WorldScale().x);
}

void ShopTableItem::EndPull() {
    Object& preview = dragginPart->GetObject();
    // A hidden preview is still wherever an earlier drag left it.
    const bool isLaid = preview.IsActiveSelf() && preview.LocalPosition().y > kLowestClothDrop;
    // Hidden only after isLaid is worked out, since that asks whether the preview is showing.
    preview.SetActive(false);
    if (isLaid) {
        SoundManager::PlaySingleFire(Sounds::PutClothOnTable);
        (*MrTumboController::instance)->PlayRandomReactionAnimation();
        Table().UpdateCloth(currentShopItem->itemId, currentShopItem->sprite);
        currentShopItem->isNewlyBought = false;
    }
    Table().Save();
}

// After a pull the preview hangs under the cloth layer, not the tile, so it must be destroyed
// separately.
void ShopTableItem::OnDisable() {
    if (dragginPart)
        dragginPart->GetObject().Destroy();
}

} // namespace Tumbo::TeaTable
