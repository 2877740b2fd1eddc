// The tea table's catalogue comes from the content store: whatever an entry holds, reading it does not fail, every
// entry gives an item under its own name, and an entry beside it is read in full.

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "tea_table/catalogue/ShopItemData.h"

using namespace Tumbo;
using TeaTable::ShopItemData;

namespace {

const Json kTeapot = Json::parse(R"({"version": 4, "name": "Teapot", "category": "tea", "price": 120,
    "priceDiamond": 3, "owned": true, "colliderPoints": [{"x": -1.5, "y": 0}, {"x": 1.5, "y": 2}]})");

bool IsTheTeapot(const ShopItemData& item) {
    return item.itemId == "teapot" && item.version == 4 && item.name == "Teapot" && item.price == 120 &&
           item.priceDiamond == 3 && item.owned && item.colliderPoints.size() == 2 && item.colliderPoints[1].y == 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Log::SetTerminalLevel(LogLevel::Fault);
    const auto fuzzed = ParseJson({reinterpret_cast<const char*>(bytes), size});
    if (!fuzzed)
        return 0;

    // The fuzzed text as a catalogue of its own if it is one, and as one entry in any case, between two sound ones.
    Json catalogue = Json::object();
    catalogue["teapot"] = kTeapot;
    catalogue["fuzzed"] = *fuzzed;
    if (fuzzed->is_object())
        for (const auto& [id, entry] : fuzzed->items())
            if (id != "teapot")
                catalogue[id] = entry;

    const auto items = ShopItemData::ReadCatalogue(catalogue);
    if (items.size() != catalogue.size() || !IsTheTeapot(*items.front()))
        std::abort();
    std::size_t i = 0;
    for (const auto& [id, entry] : catalogue.items())
        if (items[i++]->itemId != id)
            std::abort();
    return 0;
}
