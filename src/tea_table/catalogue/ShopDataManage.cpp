/*
 * Builds the list of tea-table items from the backend document, lays the player's ownership over
 * it, and loads the item pictures. A load runs in one of three routines, for the cached file, the
 * download or the shipped default, and all three end in FinishLoad, which writes the result into
 * the shared item record and then calls back. Placed items wait in backlockItems under their item
 * id until that callback hands them the picture. Lookups find nothing until InitializeShopData has
 * filled the list.
 */
#include "tea_table/catalogue/ShopDataManage.h"

#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "state/BackendAdapter.h"
#include "tea_table/catalogue/ItemPictures.h"
#include "tea_table/table/TeaTableItem.h"

namespace Tumbo::TeaTable {
namespace {

CachedPicture CacheOf(const ShopItemData& item) {
    return {item.itemId, std::to_string(item.version)};
}

std::optional<std::vector<ShopItemPtr>> ReadCatalogue() {
    const Json* document = FindMember(BackendAdapter::Instance()->DOM(), "teaTableShopItems");
    if (!document || !document->is_object()) {
        Log::Error("There is no tea-table catalogue");
        return std::nullopt;
    }
    return ShopItemData::ReadCatalogue(*document);
}

/// An item that the player's record does not mention stays as the catalogue has it.
void ReadOwnership(ShopItemData& item) {
    const Json* node = BackendAdapter::Instance()->FindPlayer();
    // One missing step makes node null and skips the rest, which leaves the catalogue's flags
    // alone.
    for (const std::string& name : {std::string("teaTable"), std::string("shopData"), item.itemId})
        node = node ? FindMember(*node, name) : nullptr;
    if (!node)
        return;
    const auto isSet = [node](std::string_view name) {
        const Json* flag = FindMember(*node, name);
        return flag && *flag == true;
    };
    // Once the player has a record of the item, both flags come from it: a record with only owned
    // set to true also clears locked, whatever the catalogue said. The number 1 does not count as
    // true.
    item.locked = isSet("locked");
    item.owned = isSet("owned");
}

} // namespace

// The first component created stays the instance; a later one removes itself before it touches the
// shared catalogue.
void ShopDataManage::OnCreate() {
    if (*instance)
        return RemoveComponent();
    instance = Ref(*this);
    InitializeShopData();
}

void ShopDataManage::InitializeShopData() {
    // Cleared before reading, so that no items of an earlier visit remain when there is no
    // catalogue. In that case the method ends before it starts the shop and the table controller.
    allShopItemBases->clear();
    auto items = ReadCatalogue();
    if (!items)
        return;
    allShopItemBases = std::move(*items);
    for (const ShopItemPtr& item : *allShopItemBases)
        ReadOwnership(*item);

    loadingOverlay->SetActive(false);
    shop->SetActive(true);
    teaTableItemController->SetEnabled(true);
}

ShopItemPtr ShopDataManage::Find(std::string_view itemId) {
    const auto found = std::ranges::find(*allShopItemBases, itemId, &ShopItemData::itemId);
    return found == allShopItemBases->end() ? nullptr : *found;
}

std::vector<Vec2> ShopDataManage::GetPolyColliderData(std::string_view itemId) {
    std::vector<Vec2> outline;
    if (const ShopItemPtr item = Find(itemId))
        std::ranges::transform(item->colliderPoints, std::back_inserter(outline), Extensions::ToVector2);
    return outline;
}

void ShopDataManage::BuyItem(ShopItemData& item) {
    BackendAdapter::Instance()->Send(Backend::Evt::kBuyTeaTableItemWithVP,
                                     {{"teaItemID", item.itemId}, {"price", item.price}});
    // The rules may have refused, so the player's record decides.
    ReadOwnership(item);
}

bool ShopDataManage::IsSpriteInLocalStorage(const ShopItemData& item) {
    return CacheOf(item).Exists();
}

// For item 37, offline and without a cached file, StartLoad refuses, no error is marked, and the
// shipped default is loaded instead. After a failed load ErrorLoading is set, and the call ends
// without a callback.
void ShopDataManage::GetSpriteForItem(const std::string& itemId, const ShopItemCallback& callback) {
    const ShopItemPtr item = Find(itemId);
    if (!item || StartLoad(item, callback))
        return;
    // The first-visit lesson must be possible offline.
    if (itemId == DefaultTutorialItemId && !item->ErrorLoading) {
        item->LoadFromResources = true;
        StartRoutine(LoadDefaultFromResources(item, callback));
    }
}

bool ShopDataManage::StartLoad(const ShopItemPtr& item, const ShopItemCallback& callback) {
    const bool cached = IsSpriteInLocalStorage(*item);
    if (item->ErrorLoading || (!cached && !Network::IsReachable()))
        return false;
    StartRoutine(cached ? LoadFileFromLocalStorage(item, callback) : LoadFileFromCloudStorage(item, callback));
    return true;
}

// The routine holds its own share of the item, so the record lives on even if the catalogue is
// cleared meanwhile.
Routine ShopDataManage::LoadFileFromLocalStorage(ShopItemPtr item, ShopItemCallback callback) {
    co_yield NextFrame{};
    const CachedPicture cached = CacheOf(*item);
    const Sprite picture = cached.Load();
    if (!picture)
        Log::Info("Error Retriving Local File : file:///{}", cached.Path().string());
    FinishLoad(item, picture, callback);
}

Routine ShopDataManage::LoadFileFromCloudStorage(ShopItemPtr item, ShopItemCallback callback) {
    HttpRequest request;
    request.url = item->spriteUrl;
    auto call = Http::Send(request);
    // A request that cannot be sent is done at once, but whoever asked is not yet listening.
    co_yield NextFrame{};
    co_yield call;
    const Sprite picture = DecodeDownload(call.Response());
    if (picture)
        StoreTextureLocaly(*item, picture);
    else
        Log::Info("Error retriving : {} url: {}", item->name, item->spriteUrl);
    FinishLoad(item, picture, callback);
}

Routine ShopDataManage::LoadDefaultFromResources(ShopItemPtr item, ShopItemCallback callback) {
    const Sprite picture = Sprite::Load(std::string("Defaults/") + DefaultFilename);
    do {
        // Waits a frame even when the picture is ready at once, so the callback does not run
        // inside GetSpriteForItem.
        co_yield NextFrame{};
    } while (!picture.IsReady());
    FinishLoad(item, picture, callback);
}

// A failed item gets the loadError picture and keeps ErrorLoading, which makes StartLoad refuse it
// until the catalogue is rebuilt. On success, a picture that is already there stays.
void ShopDataManage::FinishLoad(const ShopItemPtr& item, const Sprite& picture,
                                const ShopItemCallback& callback) const {
    if (!picture) {
        item->ErrorLoading = true;
        item->sprite = loadError;
    } else if (!item->sprite) {
        item->sprite = picture;
    }
    if (callback)
        callback(item);
}

void ShopDataManage::StoreTextureLocaly(const ShopItemData& item, const Texture& texture) {
    if (!CacheOf(item).Store(texture))
        Log::Info("Didn't create Dir??");
}

void ShopDataManage::GetSpriteInternal(TeaTableItem& item) {
    const ShopItemPtr record = Find(item.itemId);
    if (!record)
        return;
    if (record->sprite)
        return item.SetSprite(record->sprite);
    // The insertion tells whether the id is new: of three placed items with one id, the first
    // starts the load and the other two only join the list.
    const auto [waiting, isFirst] = backlockItems.try_emplace(item.itemId);
    waiting->second.emplace_back(item);
    if (isFirst)
        StartLoad(record, [this](const ShopItemPtr& loaded) { GetSpriteInternalCallback(loaded); });
}

// A failed load arrives here too, with loadError as the sprite, so the waiting items then show
// that picture.
void ShopDataManage::GetSpriteInternalCallback(const ShopItemPtr& item) {
    if (!item->sprite)
        return;
    for (const Ref<IDynamicImage>& image : backlockItems[item->itemId])
        if (image) {
            image->UpdateImage(item->sprite);
            image->UpdateSize(item->sprite.Size());
        }
    backlockItems.erase(item->itemId);
}

} // namespace Tumbo::TeaTable
