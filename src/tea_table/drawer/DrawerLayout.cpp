/*
 * Assembles the drawer as a tree of objects and hands the components the parts they will later
 * change. BuildDrawer makes the list before the tabs, which keep a reference to it, and the handle
 * last. Tiles are not made at that point: a category carries a plain function, which its tab
 * passes to the list, and the list runs it for each item it shows. Both kinds of tile get their
 * face from AddTileFace and differ in what a pull brings out.
 */
#include "tea_table/drawer/DrawerLayout.h"

#include "engine/graphics/Screen.h"
#include "tea_table/drawer/ShopController.h"
#include "tea_table/drawer/ShopItem.h"
#include "theme/Capsule.h"
#include "theme/Theme.h"

namespace Tumbo::TeaTable {
namespace {

using namespace Theme;

constexpr float kDrawerHeight = 296;
constexpr Vec2 kTileSize{204, 250}, kTabSize{98, 92};

// LookOf in ShopItem.cpp picks between these two trigger names, so a name changed here must change
// there too. "Disabled" plays an empty clip: only what the player can afford is given a pulse.
Animator& AnimateAffordable(Object& object) {
    Animator& animator = Animate(object);
    animator.AddTriggered("Normale", Pulse("", 1.05F));
    animator.AddTriggered("Disabled", Clip());
    return animator;
}

void AddPriceTag(Object& root, ShopItemBase& tile) {
    Object& tag = root.AddChild("Price").At(0, -82).Sized(160, 56);
    // A tap on the price is a tap on the tile.
    tag.Add<CanvasGroup>().catchesPointer = false;
    tile.priceTag = tag;
    tile.priceButton = tag.Add<Button>();
    tile.priceButtonImage = AddCapsule(tag, "Face", "ui/button_green").Stretched();
    tile.priceButtonImageAnimator = AnimateAffordable(tag);
    AddIcon(tag, "Voucher", "icons/voucher", 48).At(-50, 4);
    tile.priceButtonText = AddValue(tag, "Amount", "", kCaption.Sized(28)).At(20, 4).Sized(92, 40);
}

// Stays hidden until a tap makes OfferForSale fill in the question and the amount. The click
// handlers hold the tile by reference, which works because the overlay is a child of the tile's
// own object and goes with it.
void AddBuyOverlay(Object& root, ShopItemBase& tile) {
    Object& overlay = AddImage(root, "Offer", "ui/plate").Stretched(-2).Hidden();
    Animate(overlay, PopIn());
    tile.buyOverlay = overlay;
    tile.canPurchaseText = AddValue(overlay, "Question", "", kCaption.Sized(24)).At(0, 60).Sized(160, 92);
    AddIcon(overlay, "Voucher", "icons/voucher", 46).At(-42, -6);
    tile.priceVPText = AddValue(overlay, "Amount", "", kCaption.Sized(32).Colored(kGold)).At(24, -6).Sized(90, 44);

    const auto buy =
        AddTextButton(overlay, "Buy", "TeaTable_Buy", [&tile] { tile.BuyItem(); }, {.size = {104, 62}}).At(-32, -66);
    // BuyItem and CancelBuy play sounds of their own, so the usual click is turned off on both
    // buttons.
    buy->playClickSound = false;
    tile.buyButton = buy;
    tile.buyButtonImage = FaceOf(buy).Get<Image>();
    tile.buyButtonImageAnimator = AnimateAffordable(buy);
    AddRoundButton(
        overlay, "Cancel", "icons/close", [&tile] { tile.CancelBuy(); }, Hue::Red)
        .At(54, -66)
        .Sized(64, 64)
        ->playClickSound = false;
}

// The owned hint and the padlock are not hidden here: the first SetIt runs Refresh, which sets
// both, even for an item whose picture failed to load. The offline mark is set by the list when it
// makes the tile.
void AddMarks(Object& root, ShopItemBase& tile) {
    tile.ownedHint = AddText(root, "Owned", "TeaTable_Owned", kSmall).At(0, -80).Sized(164, 36);

    Object& locked = root.AddChild("Locked");
    AddIcon(locked, "Padlock", "icons/lock", 60).At(-62, -76);
    AddText(locked, "Hint", "TeaTable_Locked", kCaption.Sized(19)).At(28, -78).Sized(122, 56);
    tile.lockedOverlay = locked;

    Object& offer = AddCapsule(root, "SpecialOffer", "ui/badge_red").At(-34, 100).Sized(130, 42).Rotated(8).Hidden();
    tile.specialOfferOverlay = offer;
    tile.specialOfferText = AddValue(offer, "Text", "", kCaption.Sized(22)).Stretched(10, 2, 10, 6);

    Object& isNew = AddCapsule(root, "New", "ui/badge_green").At(54, 100).Sized(90, 42).Rotated(-8).Hidden();
    AddText(isNew, "Text", "TeaTable_New", kCaption.Sized(22)).Stretched(10, 2, 10, 6);
    tile.newOverlay = isNew;

    tile.NotOnlineOverlay = AddIcon(root, "Offline", "icons/offline", 110).At(0, 26).Hidden();
    tile.buyWaitingOverlay = AddImage(root, "Waiting", "ui/plate").Stretched(-2).Hidden();
    Animate(AddIcon(*tile.buyWaitingOverlay, "Clock", "icons/clock"), Pulse());
}

/// Gives the room in which the item's picture stands.
Object& AddTileFace(Object& root, ShopItemBase& tile) {
    root.Sized(kTileSize);
    tile.errorRetrivingSprite = Sprite::Load("icons/warning");
    tile.canAffortSprite = Sprite::Load("ui/button_green");
    tile.canNotAffortSprite = Sprite::Load("ui/button_grey");
    tile.ItemBackground = AddImage(root, "Card", "ui/card").Stretched();
    tile.itemImage = AddIcon(root, "Picture", "", 164).At(0, 26);
    AddPriceTag(root, tile);
    AddMarks(root, tile);
    AddBuyOverlay(root, tile);
    return tile.itemImage->GetObject();
}

void BuildDecorationTile(Object& root) {
    auto& tile = root.Add<ShopItem>();
    tile.teaTableItemTemplate = BuildTeaTableItem;
    AddTileFace(root, tile);
}

void AddHem(Object& swatch, float overhang) {
    AddImage(swatch, "Hem", "tea_table/swatch_hem").Stretched(-overhang).ClickThrough();
}

void BuildClothTile(Object& root) {
    auto& tile = root.Add<ShopTableItem>();
    // The hem keeps its proportion between swatch and preview: 16 on 128 and 48 on 384 are both
    // one eighth.
    AddHem(AddTileFace(root, tile).Sized(128, 128), 16);
    // StartPull moves this preview from the tile to the cloth layer, whose half scale makes 384
    // show as 192 canvas units.
    tile.dragginPart = AddIcon(root, "Preview", "", 384).Rotated(8).Hidden();
    AddHem(tile.dragginPart->GetObject(), 48);
}

// The name must equal the category text of the catalogue's items, because ListedIn compares the
// two; a mismatch leaves the tab's list empty.
struct Category {
    const char* name;
    const char* icon;
    TileTemplate tile;
};

// The order counts. The first row is the list's default and the tab lit at the start, and
// kLessonTab picks a tab by index, so its 5 means "souvenirs" as long as that row stays sixth.
constexpr std::array kCategories{
    Category{"cups", "tea_items/rose_cup", BuildDecorationTile},
    Category{"pots", "tea_items/brown_betty", BuildDecorationTile},
    Category{"cakes", "tea_items/cherry_cupcake", BuildDecorationTile},
    Category{"flowers", "tea_items/tulips", BuildDecorationTile},
    Category{"cloths", "tea_table/folded_cloth", BuildClothTile},
    Category{"souvenirs", "tea_items/snow_globe", BuildDecorationTile},
};

void AddTab(Object& tabs, const Category& category, CategoryItemsHandler& list) {
    // Read before the button is added; afterwards the row has at least one child and no tab would
    // count as first.
    const bool isFirst = tabs.ChildCount() == 0;
    const auto button = AddPictureButton(tabs, category.name, "tea_table/tab", {}, category.icon).Sized(kTabSize);
    auto& tab = button.GetObject().Add<CategoryHandler>();
    button->playClickSound = false;
    button->onClick.Add(&tab, &CategoryHandler::Onclick);
    tab.itemCategoryName = category.name;
    tab.shopItemTemplate = category.tile;
    tab.shopItemLoader = list;
    tab.colorUnselectedBackground = Color::Hex(0xC9A68C);
    tab.background = FaceOf(button).Get<Image>();
    tab.icon = button->content;
    tab.icon->GetObject().Stretched(8, 10, 8, 6);
    tab.selectedConnectionToShop = AddImage(button, "Join", "tea_table/tab_join").Anchored(Anchor::kBottom).At(0, -2);
    tab.ShowAs(isFirst);
}

// A shut drawer lies 296 + 92 + 8 = 396 units lower than an open one. The handle is its child and
// is raised by 92 + 24 = 116 at the same time, so it sinks by 280 in all.
Animator& AnimateDrawer(Object& drawer, Object& arrow) {
    // Shut, the tabs are out of sight too; the handle stays behind, so that it can still be reached.
    constexpr float kTravel = kDrawerHeight + kTabSize.y + 8, kHandleLag = kTabSize.y + 24, kSeconds = 0.35F;
    // Both arguments run from 0 for shut to 1 for open. slide(1, 0) takes the drawer from 0 to
    // -396 and the arrow from 0 to 180 degrees; slide(0, 0) has equal keys and holds everything
    // shut, as the starting clip.
    const auto slide = [&](float from, float to) {
        const auto keys = [&](float shut, float open) {
            return Keys<float>{{0, std::lerp(shut, open, from)}, {kSeconds, std::lerp(shut, open, to), Ease::Out}};
        };
        return Clip().MoveY("", keys(-kTravel, 0)).MoveY("Handle", keys(kHandleLag, 0)).Rotate(arrow, keys(180, 0));
    };
    Animator& animator = Animate(drawer, slide(0, 0));
    animator.AddTriggered("Open", slide(0, 1));
    animator.AddTriggered("Close", slide(1, 0));
    return animator;
}

} // namespace

void BuildDrawer(Object& drawer) {
    drawer.Docked(Anchor::kBottom).Sized(Screen::kWidth, kDrawerHeight);
    auto& controller = drawer.Add<ShopController>();
    Object& back = AddImage(drawer, "Back", "tea_table/drawer").Stretched();
    back.tag = Tags::kShop;
    back.Add<Trigger>();

    const auto view = AddScrollList(drawer, "List", {.spacing = 10, .padding = {16, 0, 16, 0}}, ScrollAxes::Horizontal)
                          .Stretched(0, 22, 0, 6);
    // Sits on the scrolled content, because Rebuild adds the tiles as children of the handler's
    // own object.
    auto& list = view->content->Add<CategoryItemsHandler>();
    list.scrollRect = view;
    list.defaultCategory = kCategories.front().name;
    list.shopItemTemplate = kCategories.front().tile;

    Object& tabs = AddRow(drawer, "Tabs", {.spacing = 2}).Anchored(Anchor::kTop).At(-52, kTabSize.y / 2 - 4);
    for (const Category& category : kCategories)
        AddTab(tabs, category, list);

    const auto handle =
        AddRoundButton(
            drawer, "Handle", "icons/chevron_down", [&controller] { controller.ToggleShop(); }, Hue::Gold)
            .Anchored(Anchor::kTop)
            .At(304, 46)
            .Sized(100, 100);
    handle->playClickSound = false;
    controller.animator = AnimateDrawer(drawer, handle->content->GetObject());
}

// The pivot is the middle of the lower edge, the same origin from which a Point of an item's
// outline is measured. The gift picture stands until StartPull passes on the tile's own, which it
// skips while the tile has none.
void BuildTeaTableItem(Object& root) {
    root.Pivoted(Anchor::kBottom).Sized(110, 110).tag = Tags::kTableItem;
    auto& item = root.Add<TeaTableItem>();
    item.SetEnabled(false);
    item.polyCollider = root.Add<Trigger>();
    item.image = AddImage(root, "Picture", "icons/gift").Stretched();
    item.noimage = AddIcon(root, "NotHere", "icons/cross", 72).Hidden();
    auto& drag = root.Add<DragEvents>();
    drag.onBegin.Add([&item](const PointerEvent&) { item.DragStartEvent(); });
    drag.onEnd.Add([&item](const PointerEvent&) { item.DragEndEvent(); });
}

} // namespace Tumbo::TeaTable
