#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "tea_table/catalogue/ShopItemData.h"

namespace Tumbo::TeaTable {

/// Something that waits for an item's picture.
class IDynamicImage : public Component {
public:
    virtual void UpdateImage(const Sprite& picture) = 0;
    virtual void UpdateSize(Vec2 size) = 0;
};

class TeaTableItem;

/// The catalogue of the tea table: what there is, what the player owns, and the pictures of it all. The scene owns it.
/// It rebuilds the catalogue from the backend document on every visit, and then starts the drawer and the table.
class ShopDataManage : public Component {
public:
    static constexpr const char* DefaultTutorialItemId = "37";
    static constexpr const char* DefaultFilename = "DefaultSprite";

    static inline PerRun<Ref<ShopDataManage>> instance;
    /// In the document's order, which settles ties in the drawer.
    static inline PerRun<std::vector<ShopItemPtr>> allShopItemBases;

    /// Null when the catalogue has no such item.
    static ShopItemPtr Find(std::string_view itemId);
    /// Empty when the catalogue has no such item.
    static std::vector<Vec2> GetPolyColliderData(std::string_view itemId);

    void InitializeShopData();
    void BuyItem(ShopItemData& item);

    /// Calls back when the load has ended, well or badly; never, if there is nowhere to load from.
    void GetSpriteForItem(const std::string& itemId, const ShopItemCallback& callback);
    /// One load serves all the placed items of a kind.
    static void GetSprite(TeaTableItem& item) { (*instance)->GetSpriteInternal(item); }
    static bool IsSpriteInLocalStorage(const ShopItemData& item);

    Sprite loadError;
    Ref<Object> loadingOverlay, shop;
    Ref<Component> teaTableItemController;

protected:
    void OnCreate() override;

private:
    /// False when there is nowhere to load from.
    bool StartLoad(const ShopItemPtr& item, const ShopItemCallback& callback);
    Routine LoadFileFromLocalStorage(ShopItemPtr item, ShopItemCallback callback);
    Routine LoadFileFromCloudStorage(ShopItemPtr item, ShopItemCallback callback);
    Routine LoadDefaultFromResources(ShopItemPtr item, ShopItemCallback callback);
    void FinishLoad(const ShopItemPtr& item, const Sprite& picture, const ShopItemCallback& callback) const;
    static void StoreTextureLocaly(const ShopItemData& item, const Texture& texture);
    void GetSpriteInternal(TeaTableItem& item);
    void GetSpriteInternalCallback(const ShopItemPtr& item);

    /// Who waits for which item's picture.
    std::map<std::string, std::vector<Ref<IDynamicImage>>> backlockItems;
};

} // namespace Tumbo::TeaTable
