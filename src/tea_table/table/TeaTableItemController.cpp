/*
 * Restores the saved table, keeps the list of things on it, and scrolls it with a glide that slows
 * down after release. Scrolling goes through MoveTable, which shifts tableHolder within limits;
 * the items are its children, so their saved local positions do not depend on the scroll. A drag
 * runs StartDrag, Draging and EndDrag, after which Update calls Gliding each frame until the speed
 * is low or an end is reached. Mr Tumbo's animations follow the same speed.
 */
#include "tea_table/table/TeaTableItemController.h"

#include "backend/VTStorage.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/ui/ScrollView.h"
#include "state/BackendAdapter.h"
#include "tea_table/drawer/ShopController.h"
#include "tea_table/table/MrTumboController.h"

namespace Tumbo::TeaTable {
namespace {

using Backend::VTStorage;

constexpr float kSecondsBeforeLesson = 1;
constexpr float kRoomBeyondLastItem = 1.5F * Screen::kWidth;
constexpr float kRunSpeed = 20, kWalkSpeed = 5, kRestSpeed = 1;

MrTumboController& MrTumbo() {
    return **MrTumboController::instance;
}

} // namespace

void TeaTableItemController::OnCreate() {
    if (*Instance)
        return GetObject().DestroyNow();
    Instance = Ref(*this);
    if (!VTStorage::HasKey(kLessonDoneKey))
        StartRoutine(Tutorial());
}

void TeaTableItemController::Update() {
    if (isGliding)
        Gliding();
    if (kDevelopmentBuild && Input::KeyWentDown(KeyCode::D))
        VTStorage::DeleteKey(kLessonDoneKey);
}

Routine TeaTableItemController::Tutorial() {
    while (!*ShopController::instance)
        co_yield NextFrame{};
    itemScrollRect->SetEnabled(false);
    co_yield Seconds{kSecondsBeforeLesson};
    (*ShopController::instance)->ToggleShop();
    tutorialOverlay->SetActive(true);
}

void TeaTableItemController::TutorialDone() {
    if (VTStorage::HasKey(kLessonDoneKey))
        return;
    // Tutorial may still be waiting, and would otherwise show the overlay after the lesson is
    // done.
    StopAllRoutines();
    tutorialOverlay->SetActive(false);
    itemScrollRect->SetEnabled(true);
    // On a full disk the lesson is only given again at the next visit.
    VTStorage::SetMark(kLessonDoneKey, "1");
}

void TeaTableItemController::GetTableDataCallback() {
    const Json* saved = FindMember(BackendAdapter::Instance()->Player(), "teaTable");
    if (!saved || saved->is_null())
        return Log::Info("No json");
    const TableData layout = TableData::FromJson(*saved);

    // Disabling the table saves but keeps its items, so enabling it again would add them a second
    // time without this. The unknown items go too, or Save would write them twice.
    RemoveAllItems();
    // Set before the request, because SetTableClothCallback drops a cloth whose id is not the
    // current one.
    currentClothId = layout.tableClothId;
    if (currentClothId)
        (*ShopDataManage::instance)
            ->GetSpriteForItem(*currentClothId,
                               WhileAlive(this, [this](const ShopItemPtr& record) { SetTableClothCallback(record); }));

    for (const TeaTableItemData& placed : layout.tableItems) {
        if (!ShopDataManage::Find(placed.itemId)) {
            unknownItems.push_back(placed);
            continue;
        }
        TeaTableItem& item = *tableHolder->AddChild("TableItem", teaTableItemTemplate).Get<TeaTableItem>();
        item.GetObject().SetLocalPosition(placed.Point);
        item.SetItemId(placed.itemId);
        ShopDataManage::GetSprite(item);
        UpdateMinMax(placed.Point);
        item.SetEnabled(true);
        allItems.emplace_back(item);
    }
    SortItems();
}

void TeaTableItemController::SetTableClothCallback(const ShopItemPtr& record) {
    // The player may have laid another while this one was loading.
    if (record->sprite && !record->ErrorLoading && record->itemId == currentClothId)
        UpdateCloth(record->itemId, record->sprite);
}

void TeaTableItemController::Save() const {
    TableData layout{currentClothId, {}};
    for (const Ref<TeaTableItem>& item : allItems)
        layout.tableItems.push_back({item->itemId, item->GetObject().LocalPosition()});
    layout.tableItems.insert(layout.tableItems.end(), unknownItems.begin(), unknownItems.end());
    BackendAdapter::Instance()->SendEvent(
        BackendAdapter::CreateEvtFrom(Backend::Evt::kTeaTableUpdate, layout.ToJson()));
}

void TeaTableItemController::AddItem(TeaTableItem& item) {
    // The new parent comes first, so that LocalPosition below is in the table's own coordinates,
    // as the scroll limits need.
    item.GetObject().SetParent(tableHolder.Get(), Keep::WorldPlacement);
    item.SetEnabled(true);
    UpdateMinMax(item.GetObject().LocalPosition());
    allItems.emplace_back(item);
    SortItems();
}

void TeaTableItemController::RemoveItem(TeaTableItem& item) {
    std::erase(allItems, Ref(item));
}

void TeaTableItemController::RemoveAllItems() {
    for (const Ref<TeaTableItem>& item : allItems)
        item->GetObject().Destroy();
    allItems.clear();
    unknownItems.clear();
}

void TeaTableItemController::UpdateCloth(const std::string& clothId, const Sprite& picture) {
    currentClothId = clothId;
    for (const Ref<Image>& image : clothImages)
        image->sprite = picture;
    clothTrim->SetActive(true);
}

// The limits only move outwards, and jump well past the item so that its neighbours need no
// change. If the room were 1500, an item at 600 would move the maximum from 500 to 2100, and one
// at 700 would leave it there.
void TeaTableItemController::UpdateMinMax(Vec2 position) {
    if (position.x < tableMinPos)
        tableMinPos = position.x - kRoomBeyondLastItem;
    if (position.x > tableMaxPos)
        tableMaxPos = position.x + kRoomBeyondLastItem;
}

void TeaTableItemController::SortItems() {
    // Sorted by rising height, each is then put first in turn, so the highest ends up at the back:
    // heights 1, 3, 2 give the sibling order 3, 2, 1. Being stable, the sort keeps items of equal
    // height in their former order.
    std::ranges::stable_sort(allItems, {},
                             [](const Ref<TeaTableItem>& item) { return item->GetObject().WorldPosition().y; });
    for (const Ref<TeaTableItem>& item : allItems)
        item->GetObject().SetAsFirstSibling();
}

Vec2 TeaTableItemController::ScreenToCanvasSpace(Vec2 screenPosition) {
    const TeaTableItemController& table = **Instance;
    return table.teaTableCamera->ScreenToViewport(screenPosition) * table.GetObject().RectSize();
}

void TeaTableItemController::StartDrag() {
    // A tap without movement must not glide on what the last drag left here.
    previousTouchDeltas = {};
    isGliding = false;
}

void TeaTableItemController::Draging(float movement) {
    previousTouchDeltas = {previousTouchDeltas[1], movement};
    MoveTable(movement * kDragGain * Time::Delta());
}

void TeaTableItemController::EndDrag() {
    // Averaging two movements halves the weight of one odd frame at release. Movements of 30 and
    // 20 give 25, which is above kRunSpeed, so he runs.
    dragVelosity = (previousTouchDeltas[0] + previousTouchDeltas[1]) / 2;
    isGliding = true;
    if (std::abs(dragVelosity) > kRunSpeed) {
        isWalking = false;
        dragVelosity > 0 ? MrTumbo().RunLeft() : MrTumbo().RunRight();
    } else if (std::abs(dragVelosity) > kWalkSpeed) {
        Walk();
    }
    MoveTable(0);
}

void TeaTableItemController::Gliding() {
    // The loss is per frame, not per second. At the default 0.94 a speed of 25 falls to about 19.5
    // in the fourth frame, where the run turns into a walk.
    dragVelosity *= deacceleration;
    if (!isWalking && std::abs(dragVelosity) < kRunSpeed)
        Walk();
    else if (std::abs(dragVelosity) < kRestSpeed)
        StopallMotionAndPlayIdle();
    MoveTable(dragVelosity * Time::Delta());
}

void TeaTableItemController::Walk() {
    // Keeps Gliding from starting the walk again in each frame below kRunSpeed.
    isWalking = true;
    dragVelosity > 0 ? MrTumbo().WalkLeft() : MrTumbo().WalkRight();
}

void TeaTableItemController::MoveTable(float worldDistance) {
    const Vec2 step{worldDistance / GetObject().WorldScale().x, 0};
    tableHolder->SetLocalPosition(ClampTable(tableHolder->LocalPosition() + step));
}

Vec2 TeaTableItemController::ClampTable(Vec2 position) {
    // The holder moves against the item it brings to the middle, so the limits swap and change
    // sign: -500 and 2100 let it move between -2100 and 500. They start in order and only move
    // apart, which std::clamp relies on.
    const float x = std::clamp(position.x, -tableMaxPos, -tableMinPos);
    if (x != position.x)
        StopallMotionAndPlayIdle();
    return {x, position.y};
}

void TeaTableItemController::StopallMotionAndPlayIdle() {
    dragVelosity = 0;
    isGliding = false;
    MrTumbo().PlayRandomIdleAnimation();
}

void TilableMove::LateUpdate() {
    Object& tile = GetObject();
    const float width = tile.RectSize().x * tile.WorldScale().x, followed = toFollow->WorldPosition().x;
    // Both branches shift the followed position by whole widths, so the pattern stays aligned.
    // With a width of 10, 23 becomes 3 and -23 becomes 10 - 3 = 7; std::fmod keeps the sign of its
    // first argument, hence the separate negative case.
    const float x = followed < 0 ? width - std::fmod(-followed, width) : std::fmod(width + followed, width);
    tile.SetWorldPosition({x, tile.WorldPosition().y});
    tile.z = toFollow->z;
}

} // namespace Tumbo::TeaTable
