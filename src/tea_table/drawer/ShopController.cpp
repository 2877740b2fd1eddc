/*
 * Slides the drawer open and shut and fills its list for the chosen tab. A click runs
 * CategoryHandler::Onclick, which marks the tab and calls LoadCategory; that starts Fill, which
 * hides the old tiles, waits for the catalogue and hands the sorted items to Rebuild. Pictures
 * reach the tiles through UpdateSprite. The tabs share currentSelected, and the tiles share their
 * items with the catalogue.
 */
#include "tea_table/drawer/ShopController.h"

#include "backend/VTStorage.h"
#include "engine/io/Http.h"
#include "engine/ui/ScrollView.h"
#include "framekeep/audio/SoundManager.h"
#include "tea_table/drawer/ShopItem.h"
#include "tea_table/table/TeaTableItemController.h"

namespace Tumbo::TeaTable {
namespace {

namespace Sounds = AudioDataType::TeaTable;

/// The tab with the item that the first-visit lesson has the player lay.
constexpr int kLessonTab = 5;

// False sorts before true, so owned items lead, then offers, then unlocked items, then lower
// prices. An owned item at 50 thus comes before an unowned offer at 10. Ties keep the catalogue's
// order.
std::vector<ShopItemPtr> ListedIn(const std::string& category) {
    std::vector<ShopItemPtr> entries;
    std::ranges::copy_if(*ShopDataManage::allShopItemBases, std::back_inserter(entries),
                         [&](const ShopItemPtr& item) { return item->category == category && !item->hidden; });
    std::ranges::stable_sort(entries, {}, [](const ShopItemPtr& item) {
        return std::tuple(!item->owned, !item->isSpecialOffer, item->locked, item->price);
    });
    return entries;
}

} // namespace

void ShopController::OnCreate() {
    if (*instance)
        return RemoveComponent();
    instance = Ref(*this);
}

void ShopController::ToggleShop() {
    animator->SetTrigger(isClosed ? "Open" : "Close");
    SoundManager::PlaySingleFire(isClosed ? Sounds::OpenShop : Sounds::CloseShop);
    // Flips at once, not when the slide ends, so a second tap during the slide asks for the
    // opposite one.
    isClosed = !isClosed;
}

void CategoryItemsHandler::OnEnable() {
    currentCategory = defaultCategory;
    StartRoutine(Fill(currentCategory));
}

void CategoryItemsHandler::LoadCategory(const std::string& newCategory, TileTemplate tileTemplate) {
    if (newCategory == currentCategory && tileTemplate == shopItemTemplate)
        return;
    currentCategory = newCategory;
    shopItemTemplate = tileTemplate;
    StartRoutine(Fill(newCategory));
}

// The category comes by value because the routine can outlive the caller's string while it waits
// for the catalogue.
Routine CategoryItemsHandler::Fill(std::string category) {
    for (const Ref<ShopItemBase>& tile : allItems)
        tile->GetObject().SetActive(false);
    while (ShopDataManage::allShopItemBases->empty())
        co_yield NextFrame{};
    if (const auto entries = ListedIn(category); !entries.empty())
        Rebuild(entries);
}

void CategoryItemsHandler::Rebuild(const std::vector<ShopItemPtr>& entries) {
    // ReleaseIt drops the old tile's hold on its picture before ReleaseUnused runs below.
    for (; !allItems.empty(); allItems.pop_back()) {
        allItems.back()->ReleaseIt();
        allItems.back()->GetObject().SetActive(false).Destroy();
    }
    for (const ShopItemPtr& entry : entries) {
        ShopItemBase& tile = *GetObject().AddChild("Tile" + entry->itemId, shopItemTemplate).Get<ShopItemBase>();
        allItems.emplace_back(tile);
        // Must be set before the picture is requested, since UpdateSprite finds the tile by this
        // id.
        tile.id = entry->itemId;
        tile.SetIt(entry);
        (*ShopDataManage::instance)->GetSpriteForItem(tile.id, WhileAlive(this, [this](const ShopItemPtr& item) {
                                                          UpdateSprite(item);
                                                      }));
        tile.NotOnlineOverlay->SetActive(!Network::IsReachable() && !ShopDataManage::IsSpriteInLocalStorage(*entry) &&
                                         !entry->LoadFromResources);
    }
    Texture::ReleaseUnused();
    scrollRect->SetHorizontalPosition(0);
}

void CategoryItemsHandler::UpdateSprite(const ShopItemPtr& item) {
    // The tiles of an earlier category are still there, hidden, when the present one is empty.
    if (!item || !item->sprite || item->category != currentCategory)
        return;
    const auto tile =
        std::ranges::find_if(allItems, [&](const Ref<ShopItemBase>& each) { return each->id == item->itemId; });
    if (tile == allItems.end())
        return;
    (*tile)->SetIt(item);
    (*tile)->GetObject().SetActive(true);
}

void CategoryHandler::OnEnable() {
    if (!*currentSelected)
        currentSelected = Sibling(0);
    if (Backend::VTStorage::HasKey(kLessonDoneKey))
        return;
    // Until the lesson is done, each tab that becomes active selects the lesson's tab again; the
    // repeated loads end at LoadCategory's early return.
    const Ref<CategoryHandler> lesson = Sibling(kLessonTab);
    lesson->Select();
    if (shopItemLoader->IsActiveAndEnabled())
        shopItemLoader->LoadCategory(lesson->itemCategoryName, lesson->shopItemTemplate);
}

void CategoryHandler::Select() {
    // Unselecting comes first for the case where the selected tab is clicked again: the other
    // order would leave it shown as unselected.
    if (*currentSelected)
        (*currentSelected)->Unselect();
    currentSelected = Ref(*this);
    ShowAs(true);
}

void CategoryHandler::ShowAs(bool selected) {
    background->color = selected ? colorSelectedBackground : colorUnselectedBackground;
    selectedConnectionToShop->SetActive(selected);
    icon->greyscale = !selected;
}

void CategoryHandler::Onclick() {
    SoundManager::PlaySingleFire(Sounds::CategorySelected);
    Select();
    shopItemLoader->LoadCategory(itemCategoryName, shopItemTemplate);
}

} // namespace Tumbo::TeaTable
