// The layouts of all the shops, which are made of the same rows.

#include "framekeep/panels/RegisterPanel.h"
#include "shops/Shops.h"
#include "shops/UI_CoinShop.h"
#include "shops/UI_LifeShop.h"
#include "shops/UI_PowerupShopItem.h"
#include "shops/UI_Shop.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace Theme;

// The texts in a row keep a right margin of at least 184 to stay clear of this button: its width
// of 164 and its inset of 14 make 178. A wider button needs wider margins there.
constexpr Vec2 kBuyButton{164, 76};
constexpr float kRowGap = 8;

struct Goods {
    const char* name;
    const char* picture;
};

/// In the order of kBoosterTypes and kPowerupTypes.
constexpr std::array<Goods, 3> kBoosters{
    {{"Guard", "icons/guard"}, {"Corgi", "icons/corgi"}, {"Cab", "icons/black_cab"}}};
// BuildTemplate pairs these with kPowerupTypes by index, so a change of order would give a
// power-up another one's picture.
constexpr std::array kPowerupPictures{"icons/beefeater", "icons/raven", "icons/double_decker"};

void BuildRowGap(Object& gap) {
    gap.Sized(kContentWidth, kRowGap);
}

// The height of 0 is only a start: with `fit` the column takes its height from the rows added to
// it.
Object& AddRows(Object& parent, std::string name, float spacing = 0) {
    return AddColumn(parent, std::move(name), {.spacing = spacing, .fit = true}).Sized(kContentWidth, 0);
}

Object& AddBlocker(Object& root) {
    return AddHitArea(root, "InteractionBlocker").Hidden();
}

/// A card with a picture at its left end and a button at its right.
struct ShopRow {
    Object& card;
    Widget<Image> picture;
    Widget<UI_Button> button;
};

// Builds the part that all rows have in common. The button's face starts without text, and callers
// add their own labels, price and click handler through the widgets returned.
ShopRow AddShopRow(Object& parent, std::string name, float height, std::string_view picture, float pictureSize,
                   Hue hue = Hue::Green) {
    Object& card = AddImage(parent, std::move(name), "ui/row").Sized(kContentWidth, height);
    return {card, AddIcon(card, "Picture", picture, pictureSize).Anchored(Anchor::kLeft).At(64, 3),
            AddTextButton(card, "Buy", Plain({}), {}, {hue, kBuyButton}).Docked(Anchor::kRight).At(-14, 2)};
}

/// A number beside a gem, on a button's face.
Widget<Label> AddPrice(UI_Button& button) {
    // The label starts empty and gets its number when the panel is set up. Its left margin of 66
    // leaves room for the gem.
    const auto price = AddValue(FaceOf(button), "Price", {}, kDisplay.Sized(38)).Stretched(66, 5, 18, 13);
    // A child of the label, set to the left of it, so the gem moves along with the number.
    AddIcon(price, "Gem", "icons/gem", 46).Docked(Anchor::kLeft).At(-48, 0);
    return price;
}

/// The larger the pack, the larger its picture.
ShopListEntry& AddPack(Object& parent, int pack, std::string_view picture = {}) {
    // The name counts from 1 while `pack` counts from 0. The pictures measure 68, 82 and 96.
    const ShopRow row =
        AddShopRow(parent, fmt::format("Pack{}", pack + 1), 116, picture, 68.f + 14.f * static_cast<float>(pack));
    // Only the last and largest pack sparkles.
    if (pack == PowerupList::kPackCount - 1)
        AddTwinkles(row.picture, "Twinkles", {110, 90});
    auto& entry = row.card.Add<ShopListEntry>();
    entry.image = row.picture;
    entry.count =
        AddValue(row.card, "Amount", {}, kNumber.Sized(50).Aligned(TextAlign::Left)).Stretched(140, 10, 190, 16);
    // Amount and price stay blank here: ShopListEntry::Setup writes them for power-ups, and Fill
    // does so for boosters through the references that AddBoosterList copies.
    entry.price = AddPrice(*row.button);
    entry.buttons = {row.button};
    return entry;
}

/// What is on sale, above its packs.
struct Showcase {
    Widget<Image> picture;
    Widget<TextLocalizer> name, description;
};

// All the content may be left out, for a panel that learns only at setup what it shows. The
// widgets returned are then filled in later.
Showcase AddShowcase(Object& parent, std::string_view picture = {}, const Caption& name = {},
                     const Caption& description = {}) {
    Object& stage = AddSpace(parent, "Stage", 176);
    AddRays(stage, "Rays", 300);
    const auto icon = AddIcon(stage, "Picture", picture, 160);
    Animate(icon, Bob());
    return {icon, AddText(parent, "Name", name, kHeading.Sized(42)), AddParagraph(parent, "Description", description)};
}

BoosterBuyList& AddBoosterList(Object& parent, const Goods& booster, UI_BoosterShopItem& panel) {
    // Starts hidden. The list component sits on this same object, so Fill shows the whole group,
    // showcase included, by activating it.
    Object& group = AddRows(parent, booster.name, kRowGap).SetActive(false);
    // Guard gives "BoosterShopGuard" for the name and "BoosterShopGuardBody" for the description.
    // The confirm dialog uses the same identifiers for the names.
    const std::string name = std::string("BoosterShop") + booster.name;
    AddShowcase(group, booster.picture, name, name + "Body");
    AddSpace(group, "Gap", 4);

    auto& list = group.Add<BoosterBuyList>();
    // Pointers to the fields, because an array of the references themselves would take the
    // assignments below and leave the list empty.
    const std::array amounts{&list.AmountText1, &list.AmountText2, &list.AmountText3};
    const std::array costs{&list.CostText1, &list.CostText2, &list.CostText3};
    for (int pack = 0; pack < PowerupList::kPackCount; ++pack) {
        const ShopListEntry& entry = AddPack(group, pack, booster.picture);
        *amounts[pack] = entry.count;
        *costs[pack] = entry.price;
        // Attached once, at building time, since booster rows never go through
        // ShopListEntry::Setup. The index is captured by copy, as the loop variable is gone by the
        // time of a click.
        entry.buttons.front()->onClick.Add([&panel, pack] { panel.ButtonBuyAmount(pack); });
    }
    return list;
}

/// Journeys know a row by its description, less the prefix.
UI_LifeShopItem& AddLifeRow(Object& parent, const UI_LifeShop::ShopItemData& data) {
    // The description "LifeShop_OneLife" names its row "OneLife". Rows that cost gems get a green
    // button, the others a blue one.
    const ShopRow row = AddShopRow(parent, ReplaceAll(data.description, "LifeShop_", ""), 116, {}, 88,
                                   data.addDiamond ? Hue::Green : Hue::Blue);
    auto& item = row.card.Add<UI_LifeShopItem>();
    item.button = row.button;
    item.icon = row.picture;
    // The row carries both kinds of button text, the price beside a gem and the plain label, so
    // one template serves paid and free rows.
    item.textWithDiamond = AddPrice(*row.button);
    item.textNoDiamond = row.button->textObject;
    item.description = AddText(row.card, "Text", {}, kBody.Aligned(TextAlign::Left)).Stretched(122, 12, 184, 18);
    // A pale, partly transparent sheet across the whole card, hidden until the row is to look
    // faded.
    item.fade = AddImage(row.card, "Fade", "ui/rounded").Colored(Color::Hex(0xFFF6E3, 0.6f)).Stretched().Hidden();
    return item;
}

} // namespace

// Lays out one row per booster. The buttons only lead on to the packs of that booster, so no
// prices stand here.
void UI_Shop::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_Shop>();
    const Window window = AddWindow(panel, {.title = "Shop_Title",
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Purple,
                                            .host = Act::TaDa});
    AddParagraph(window.body, "Welcome", "Shop_Welcome");
    panel.BoosterList = AddRows(window.body, "Boosters", kRowGap);
    // The index serves both kBoosters and kBoosterTypes: it picks the texts and picture here and
    // the type that the button passes on.
    for (std::size_t i = 0; i < kBoosters.size(); ++i) {
        const std::string name = std::string("BoosterShop") + kBoosters[i].name;
        const ShopRow row = AddShopRow(*panel.BoosterList, kBoosters[i].name, 156, kBoosters[i].picture, 104);
        AddText(row.card, "Name", name, kHeading.Aligned(TextAlign::Left)).Stretched(126, 16, 184, 94);
        AddText(row.card, "Gist", name + "Gist", kSmall.Aligned(TextAlign::Left)).Stretched(126, 60, 184, 24);
        // Replaces the empty text that AddShopRow gave the button.
        row.button->SetText("Shop_Buy", TextType::Table, {});
        row.button->onClick.Add([&panel, i] { panel.BuyBooster(kBoosterTypes[i]); });
    }
    panel.interactionBlocker = AddBlocker(root);
}

// Builds a complete list for each booster in advance, all hidden. SetupPanel later shows the one
// that was asked for, so the three lists share one window.
void UI_BoosterShopItem::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_BoosterShopItem>();
    const Window window = AddWindow(
        panel, {.title = "Shop_Boosters", .onClose = [&panel] { panel.ButtonCloseClick(); }, .ribbon = Hue::Purple});
    // Addresses again, so that the loop sets the panel's own references.
    const std::array lists{&panel.List1, &panel.List2, &panel.List3};
    for (std::size_t i = 0; i < kBoosters.size(); ++i) {
        *lists[i] = AddBoosterList(window.body, kBoosters[i], panel);
        // Gives the order guard, corgi, cab that ButtonBuyAmount counts on.
        panel.graphics[i] = Sprite::Load(kBoosters[i].picture);
    }
}

// Unlike the booster panel, it holds a single list that PowerupList::Setup refills for each
// power-up. That is why the showcase starts empty and the rows come from templates instead of
// being built here.
void UI_PowerupShopItem::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_PowerupShopItem>();
    const Window window = AddWindow(panel, {.title = "Shop_Powerups",
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Purple,
                                            .spacing = kRowGap});
    const Showcase showcase = AddShowcase(window.body);
    AddSpace(window.body, "Gap", 4);

    auto& list = window.body.Add<PowerupList>();
    list.topIcon = showcase.picture;
    list.title = showcase.name;
    list.description = showcase.description;
    list.rows = AddRows(window.body, "Packs");
    // The return type has to be written out: left to deduction, the lambda would return a copy of
    // the entry instead of the one in the row.
    list.templateEntry = [](Object& rows, int pack) -> ShopListEntry& { return AddPack(rows, pack); };
    list.templateSeperator = BuildRowGap;
    for (std::size_t i = 0; i < kPowerupTypes.size(); ++i) {
        const Sprite picture = Sprite::Load(kPowerupPictures[i]);
        // Adds one container for each pack, as GetSprites rejects a type that doesn't have exactly
        // kPackCount of them. All packs of a power-up share its picture, and the three types make
        // nine containers.
        list.sprites.insert(list.sprites.end(), PowerupList::kPackCount, {kPowerupTypes[i], picture, picture});
    }
    panel.powerupList = list;
    // Listed by hand because ButtonBuyAmount expects the double decker before the raven, the
    // reverse of kPowerupPictures.
    panel.graphics = {Sprite::Load("icons/beefeater"), Sprite::Load("icons/double_decker"),
                      Sprite::Load("icons/raven")};
}

// Supplies only the frame, the goods and the templates for rows and gaps. No row is built here.
void UI_LifeShop::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_LifeShop>();
    const Window window = AddWindow(
        panel, {.title = "LifeShop_Title", .onClose = [&panel] { panel.ButtonCloseClick(); }, .host = Act::Tea});
    panel.rows = AddRows(window.body, "Rows");
    panel.itemTemplate = AddLifeRow;
    panel.spacerTemplate = BuildRowGap;
    // The last entry has the same type as the first, OneLife, so the type alone can't tell asking
    // friends from buying. It differs in its button text and in having no gem.
    panel.shopItems = {
        {"", BuyLifeType::OneLife, Sprite::Load("icons/heart"), "LifeShop_OneLife", true},
        {"", BuyLifeType::Refill, Sprite::Load("icons/hearts"), "LifeShop_Refill", true},
        {"", BuyLifeType::UnlimitedOne, Sprite::Load("icons/heart_unlimited"), "LifeShop_OneDay", true},
        {"", BuyLifeType::UnlimitedSeven, Sprite::Load("icons/heart_unlimited"), "LifeShop_SevenDays", true},
        {"LifeShop_Ask", BuyLifeType::OneLife, Sprite::Load("icons/friends"), "LifeShop_Friends", false},
    };
    panel.interactionBlocker = AddBlocker(root);
}

// Sells nothing itself: it shows the voucher balance and offers three ways on, each button calling
// its own handler of the panel.
void UI_CoinShop::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_CoinShop>();
    const Window window = AddWindow(
        panel, {.title = "CoinShop_Title", .onClose = [&panel] { panel.ButtonCloseClick(); }, .ribbon = Hue::Gold});
    Object& stage = AddSpace(window.body, "Stage", 160);
    AddRays(stage, "Rays", 300);
    Theme::Animate(AddIcon(stage, "Voucher", "icons/voucher", 150), Bob());
    // Blank until the panel writes the balance into it.
    panel.VoucherPoints = AddValue(AddInset(window.body, "Balance", 92), "Points", {}, kNumber.Sized(58)).Stretched(8);
    AddParagraph(window.body, "Body", "CoinShop_Body");

    constexpr Vec2 kButton{460, 96};
    AddTextButton(window.body, "VoucherShop", "CoinShop_VoucherShop", [&panel] { panel.ButtonVoucherShopClicked(); },
                  {Hue::Green, kButton, "icons/shop"});
    AddTextButton(window.body, "TeaTable", "CoinShop_TeaTable", [&panel] { panel.ButtonTeaTableClicked(); },
                  {Hue::Pink, kButton, "icons/tea_table"});
    AddTextButton(window.body, "MyAccount", "CoinShop_MyAccount", [&panel] { panel.ButtonMyAccountClicked(); },
                  {Hue::Blue, kButton, "icons/account"});
}

// Links each panel identifier to the function that builds it, which has to happen before such a
// panel is opened.
void RegisterShops() {
    RegisterPanelForAllScenes(Panels::Menu::Shop, UI_Shop::BuildTemplate);
    RegisterPanelForAllScenes(Panels::Menu::BoosterShopItem, UI_BoosterShopItem::BuildTemplate);
    RegisterPanelForAllScenes(Panels::Menu::LifeShop, UI_LifeShop::BuildTemplate);
    RegisterPanelForAllScenes(Panels::Menu::CoinShop, UI_CoinShop::BuildTemplate);
    // The only shop tied to one scene: its purchases are offered within a level, so it is
    // registered for the game scene alone.
    RegisterPanel(Panels::Game::PowerupShopItem, UI_PowerupShopItem::BuildTemplate, {SceneName::GameScene});
}

} // namespace Tumbo
