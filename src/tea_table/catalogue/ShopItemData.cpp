#include "tea_table/catalogue/ShopItemData.h"

#include "engine/io/Json.h"

namespace Tumbo::TeaTable {
namespace {

const Json* Present(const Json& object, std::string_view name) {
    const Json* member = FindMember(object, name);
    return member && !member->is_null() ? member : nullptr;
}

template <class T>
void Read(const Json& object, std::string_view name, T& field) {
    if (const Json* member = Present(object, name))
        member->get_to(field);
}

Point ReadPoint(const Json& object) {
    Point point;
    Read(object, "x", point.x);
    Read(object, "y", point.y);
    return point;
}

} // namespace

ShopItemData ShopItemData::FromJson(std::string itemId, const Json& entry) {
    ShopItemData item;
    item.itemId = std::move(itemId);
    Read(entry, "version", item.version);
    Read(entry, "name", item.name);
    Read(entry, "category", item.category);
    Read(entry, "spriteUrl", item.spriteUrl);
    Read(entry, "price", item.price);
    Read(entry, "priceDiamond", item.priceDiamond);
    Read(entry, "owned", item.owned);
    Read(entry, "isSpecialOffer", item.isSpecialOffer);
    Read(entry, "specialOfferText", item.specialOfferText);
    Read(entry, "locked", item.locked);
    Read(entry, "hidden", item.hidden);
    Read(entry, "shopElementIndex", item.shopElementIndex);
    Read(entry, "isBeingbought", item.isBeingbought);
    Read(entry, "isNewlyBought", item.isNewlyBought);
    Read(entry, "ErrorLoading", item.ErrorLoading);
    Read(entry, "LoadFromResources", item.LoadFromResources);
    if (const Json* points = Present(entry, "colliderPoints"))
        for (const Json& point : *points)
            item.colliderPoints.push_back(ReadPoint(point));
    return item;
}

TableData TableData::FromJson(const Json& table) {
    TableData data;
    if (const Json* cloth = Present(table, "tableClothId"))
        data.tableClothId = cloth->get<std::string>();
    if (const Json* items = Present(table, "tableItems"))
        for (const Json& entry : *items) {
            TeaTableItemData& item = data.tableItems.emplace_back();
            Read(entry, "itemId", item.itemId);
            if (const Json* point = Present(entry, "Point"))
                item.Point = Extensions::ToVector2(ReadPoint(*point));
        }
    return data;
}

Json TableData::ToJson() const {
    Json items = Json::array();
    for (const TeaTableItemData& item : tableItems)
        items.push_back({{"itemId", item.itemId}, {"Point", {{"x", item.Point.x}, {"y", item.Point.y}}}});
    return {
        {"shopData", nullptr}, {"tableClothId", tableClothId ? Json(*tableClothId) : Json()}, {"tableItems", items}};
}

} // namespace Tumbo::TeaTable
