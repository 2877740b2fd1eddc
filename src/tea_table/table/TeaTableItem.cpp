/*
 * Keeps a table decoration under the pointer while it is dragged, and decides on release whether
 * it stays, goes back or is removed. Trigger events update flags for what it overlaps, but the
 * release reads those flags afresh. An item that is not being dragged uses the same events to
 * darken while another one touches it. Removal, sorting and saving go through the table's
 * controller.
 */
#include "tea_table/table/TeaTableItem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framekeep/audio/SoundManager.h"
#include "tea_table/table/TeaTableItemController.h"

namespace Tumbo::TeaTable {
namespace {

constexpr Color kCoveredTint{0.5F, 0.5F, 0.5F, 0.75F};

} // namespace

void TeaTableItem::OnCreate() {
    polyCollider->onEnter.Add(this, [this](const std::string& tag) { OnTouch(tag, true); });
    polyCollider->onExit.Add(this, [this](const std::string& tag) { OnTouch(tag, false); });
}

void TeaTableItem::SetItemId(const std::string& id) {
    itemId = id;
    image->GetObject().name = "Item" + id;
    SetPolyColliderData(ShopDataManage::GetPolyColliderData(id));
}

void TeaTableItem::SetSprite(const Sprite& picture) {
    UpdateImage(picture);
    UpdateSize(picture.Size());
}

void TeaTableItem::UpdateImage(const Sprite& picture) {
    if (image)
        image->sprite = picture;
    else
        Log::Info("image was null? Item: {}", GetObject().Path());
}

void TeaTableItem::Update() {
    if (!isDragging)
        return;
    const TeaTableItemController& table = **TeaTableItemController::Instance;
    // The pivot is where the item stands, so it is lowered by half its height to keep its middle
    // under the pointer: at a canvas scale of 0.01, a picture 200 high drops by 1 world unit.
    const float halfHeight = image->GetObject().RectSize().y / 2 * table.GetObject().scale.x;
    GetObject().SetWorldPosition(table.teaTableCamera->ScreenToWorld(Input::PointerPosition()) - Vec2(0, halfHeight));
}

void TeaTableItem::OnTouch(const std::string& tag, bool began) {
    if (tag == Tags::kTrashCan) {
        isOnTrashCan = began;
    } else if (tag == Tags::kInvalidArea) {
        isOnInvalidArea = began;
        noimage->GetObject().SetActive(began);
    } else if (tag == Tags::kShop) {
        isOnShop = began;
    } else if (tag == Tags::kTableItem && isDragging) {
        overlappingCount += began ? 1 : -1;
        // An exit can belong to an overlap from before the drag, which was not counted: it makes
        // the count -1, and the next enter makes it 0. So `began` sets the flag by itself.
        isOnOtherItem = began || overlappingCount > 0;
    } else if (tag == Tags::kTableItem) {
        image->color = began ? kCoveredTint : Color::White();
    }
}

void TeaTableItem::SenseSurroundings() {
    isOnShop = polyCollider->IsTouching(Tags::kShop);
    isOnTrashCan = polyCollider->IsTouching(Tags::kTrashCan);
    isOnInvalidArea = polyCollider->IsTouching(Tags::kInvalidArea);
    isOnOtherItem = polyCollider->IsTouching(Tags::kTableItem);
}

void TeaTableItem::DragStartEvent() {
    isDragging = true;
    pickupPosition = GetObject().LocalPosition();
}

void TeaTableItem::StopDragging() {
    isDragging = false;
    // The exits that follow a bounce come when it is at rest again, and would never be counted.
    overlappingCount = 0;
}

void TeaTableItem::DragEndEvent() {
    TeaTableItemController& table = **TeaTableItemController::Instance;
    StopDragging();
    SenseSurroundings();
    if (isOnTrashCan || isOnShop) {
        // It has to leave the list before Save runs, which writes out each item in it.
        table.RemoveItem(*this);
        GetObject().Destroy();
    }
    if (isOnTrashCan) {
        SoundManager::PlaySingleFire(AudioDataType::TeaTable::TrashCanSfx);
    } else {
        if (isOnInvalidArea || isOnOtherItem) {
            GetObject().SetLocalPosition(pickupPosition);
            // With isDragging off, OnTouch no longer changes this flag, so it is cleared here.
            isOnOtherItem = false;
        }
        table.UpdateMinMax(GetObject().LocalPosition());
        table.SortItems();
    }
    table.Save();
}

} // namespace Tumbo::TeaTable
