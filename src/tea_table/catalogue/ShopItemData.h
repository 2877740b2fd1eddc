#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/io/JsonFwd.h"

namespace Tumbo::TeaTable {

/// A corner of an item's outline, measured from the middle of its picture's lower edge.
struct Point {
    float x = 0, y = 0;
};

namespace Extensions {
inline Vec2 ToVector2(Point point) {
    return {point.x, point.y};
}
} // namespace Extensions

/// One decoration or cloth of the catalogue, and how it stands during this visit. The catalogue and the tiles share it.
struct ShopItemData {
    /// Absent members keep their defaults, and so do those of the wrong kind, with a warning.
    static ShopItemData FromJson(std::string itemId, const Json& entry);
    /// The items of the catalogue's object, in its order.
    static std::vector<std::shared_ptr<ShopItemData>> ReadCatalogue(const Json& catalogue);

    std::string itemId;
    /// Of the picture.
    int version = 0;
    std::string name;
    std::string category;
    std::string spriteUrl;
    /// In voucher points.
    int price = 0;
    int priceDiamond = 0;
    bool owned = false;
    bool isSpecialOffer = false;
    std::string specialOfferText;
    bool locked = false;
    bool hidden = false;
    std::vector<Point> colliderPoints;
    int shopElementIndex = 0;
    Sprite sprite;
    bool isBeingbought = false;
    bool isNewlyBought = false;
    /// No further load is tried during this visit.
    bool ErrorLoading = false;
    bool LoadFromResources = false;
};

using ShopItemPtr = std::shared_ptr<ShopItemData>;
using ShopItemCallback = std::function<void(const ShopItemPtr&)>;

/// A decoration on the table, at a position within the holder that scrolls.
struct TeaTableItemData {
    std::string itemId;
    Vec2 Point{0, 0};
};

/// The table's layout, as the player's record keeps it.
struct TableData {
    static TableData FromJson(const Json& table);
    /// Its "shopData" is always null: only the rules change what the player owns.
    Json ToJson() const;

    std::optional<std::string> tableClothId;
    std::vector<TeaTableItemData> tableItems;
};

} // namespace Tumbo::TeaTable
