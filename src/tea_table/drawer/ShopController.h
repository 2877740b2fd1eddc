#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Image.h"
#include "tea_table/catalogue/ShopItemData.h"

namespace Tumbo {
class ScrollView;
}

namespace Tumbo::TeaTable {

class ShopItemBase;

/// Builds a tile. A plain function, so that two can be compared.
using TileTemplate = void (*)(Object&);

/// The drawer of things to buy and to lay, which slides open and shut. The scene owns it.
class ShopController : public Component {
public:
    static inline PerRun<Ref<ShopController>> instance;

    void ToggleShop();

    Ref<Animator> animator;

protected:
    void OnCreate() override;

private:
    bool isClosed = true;
};

/// The drawer's list: one tile, as a child of its own object, for each item of the chosen category.
class CategoryItemsHandler : public Component {
public:
    void LoadCategory(const std::string& newCategory, TileTemplate tileTemplate);
    void UpdateSprite(const ShopItemPtr& item);

    Ref<ScrollView> scrollRect;
    TileTemplate shopItemTemplate = nullptr;
    std::string defaultCategory;

protected:
    void OnEnable() override;

private:
    Routine Fill(std::string category);
    void Rebuild(const std::vector<ShopItemPtr>& entries);

    std::vector<Ref<ShopItemBase>> allItems;
    std::string currentCategory;
};

/// One tab of the drawer. The tabs are the only children of their parent, and must become active after the list.
class CategoryHandler : public Component {
public:
    static inline PerRun<Ref<CategoryHandler>> currentSelected;

    void Select();
    void Unselect() { ShowAs(false); }
    void Onclick();
    void ShowAs(bool selected);

    std::string itemCategoryName;
    Color colorSelectedBackground, colorUnselectedBackground;
    Ref<Image> background, icon;
    Ref<CategoryItemsHandler> shopItemLoader;
    TileTemplate shopItemTemplate = nullptr;
    Ref<Object> selectedConnectionToShop;

protected:
    void OnEnable() override;

private:
    Ref<CategoryHandler> Sibling(int index) const { return GetObject().Parent()->Child(index).Get<CategoryHandler>(); }
};

} // namespace Tumbo::TeaTable
