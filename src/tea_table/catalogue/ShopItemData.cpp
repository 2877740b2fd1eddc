/*
 * Turns the catalogue and the table's layout from JSON into records, and the layout back into
 * JSON. An item's single values go through Read, which finds the member, lets ValueOf check its
 * kind and range, and writes only what passes. The defaults of the fields therefore stand wherever
 * the document is silent or wrong.
 */
#include "tea_table/catalogue/ShopItemData.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace Tumbo::TeaTable {
namespace {

// A null counts as missing, so it keeps the field's default and raises no warning.
const Json* Present(const Json& object, std::string_view name) {
    const Json* member = FindMember(object, name);
    return member && !member->is_null() ? member : nullptr;
}

/// The member as the field's type, if it is of that kind and within its range. A number in place of a whole number is
/// cut to one, as the catalogue has always been read.
template <class T>
std::optional<T> ValueOf(const Json& member) {
    // Kinds are not converted into each other: the number 1 is no bool, and the text "5" is no
    // number.
    if constexpr (std::same_as<T, bool>) {
        return member.is_boolean() ? std::optional(member.get<bool>()) : std::nullopt;
    } else if constexpr (std::same_as<T, std::string>) {
        return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
    } else {
        if (!member.is_number())
            return std::nullopt;
        const double number = member.get<double>();
        using Limits = std::numeric_limits<T>;
        // Tested before the cast, because casting a floating-point value to an integer type that
        // cannot hold it is undefined. For a 32-bit int, 12.7 passes and is cut to 12, while
        // 3000000000 is refused. Written as a negation, the test also refuses a NaN.
        if (!(number >= static_cast<double>(Limits::lowest()) && number <= static_cast<double>(Limits::max())))
            return std::nullopt;
        // Whole numbers are read without the detour through double, which can round 64-bit values
        // above 2^53.
        return member.is_number_float() ? static_cast<T>(number) : member.get<T>();
    }
}

/// A member of the wrong kind warns with its place and leaves the field as it was: one bad value costs only itself,
/// not its item, and not the rest of the catalogue.
template <class T>
void Read(const Json& object, std::string_view name, T& field, std::string_view place) {
    const Json* member = Present(object, name);
    if (!member)
        return;
    if (const std::optional<T> value = ValueOf<T>(*member))
        field = *value;
    else
        Log::Warning("Tea table: {} has a {} that cannot be read: {}", place, name, ToText(*member));
}

Point ReadPoint(const Json& object, std::string_view place) {
    Point point;
    Read(object, "x", point.x, place);
    Read(object, "y", point.y, place);
    return point;
}

} // namespace

ShopItemData ShopItemData::FromJson(std::string itemId, const Json& entry) {
    ShopItemData item;
    item.itemId = std::move(itemId);
    // Built from the field, as the parameter has been moved from.
    const std::string id = fmt::format("the item \"{}\"", item.itemId);
    Read(entry, "version", item.version, id);
    Read(entry, "name", item.name, id);
    Read(entry, "category", item.category, id);
    Read(entry, "spriteUrl", item.spriteUrl, id);
    Read(entry, "price", item.price, id);
    Read(entry, "priceDiamond", item.priceDiamond, id);
    Read(entry, "owned", item.owned, id);
    Read(entry, "isSpecialOffer", item.isSpecialOffer, id);
    Read(entry, "specialOfferText", item.specialOfferText, id);
    Read(entry, "locked", item.locked, id);
    Read(entry, "hidden", item.hidden, id);
    Read(entry, "shopElementIndex", item.shopElementIndex, id);
    Read(entry, "isBeingbought", item.isBeingbought, id);
    Read(entry, "isNewlyBought", item.isNewlyBought, id);
    Read(entry, "ErrorLoading", item.ErrorLoading, id);
    Read(entry, "LoadFromResources", item.LoadFromResources, id);
    // A point with an unreadable coordinate keeps its place in the outline, with the default for
    // that coordinate, so the number of corners does not change. The else branch still sees
    // points, so a missing or null outline passes without a warning.
    if (const Json* points = Present(entry, "colliderPoints"); points && points->is_array())
        for (const Json& point : *points)
            item.colliderPoints.push_back(ReadPoint(point, id));
    else if (points)
        Log::Warning("Tea table: {} has an outline that is not a list: {}", id, ToText(*points));
    return item;
}

std::vector<ShopItemPtr> ShopItemData::ReadCatalogue(const Json& catalogue) {
    std::vector<ShopItemPtr> items;
    for (const auto& [id, entry] : catalogue.items())
        items.push_back(std::make_shared<ShopItemData>(FromJson(id, entry)));
    return items;
}

TableData TableData::FromJson(const Json& table) {
    TableData data;
    if (const Json* cloth = Present(table, "tableClothId"))
        data.tableClothId = cloth->get<std::string>();
    if (const Json* items = Present(table, "tableItems"))
        for (const Json& entry : *items) {
            // The entry joins the list before it is read, so one with an unreadable itemId or no
            // Point still counts and keeps the defaults.
            TeaTableItemData& item = data.tableItems.emplace_back();
            Read(entry, "itemId", item.itemId, "the table's layout");
            if (const Json* point = Present(entry, "Point"))
                item.Point = Extensions::ToVector2(ReadPoint(*point, "the table's layout"));
        }
    return data;
}

Json TableData::ToJson() const {
    Json items = Json::array();
    for (const TeaTableItemData& item : tableItems)
        items.push_back({{"itemId", item.itemId}, {"Point", {{"x", item.Point.x}, {"y", item.Point.y}}}});
    // Without a cloth the member is written as null, which FromJson reads back as no cloth.
    return {
        {"shopData", nullptr}, {"tableClothId", tableClothId ? Json(*tableClothId) : Json()}, {"tableItems", items}};
}

} // namespace Tumbo::TeaTable
