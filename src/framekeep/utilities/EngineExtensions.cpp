/*
 * Cuts rectangles into weighted cells and converts between layer names, layer numbers and bit
 * masks. Names and numbers both reach a mask through Bit, so one rule settles out-of-range values
 * for both. The way back walks the bits in ascending order, and the text form is built from that
 * list. Nothing is kept between calls, and only SetLayerRecursively changes an object that it is
 * given.
 */
#include "framekeep/utilities/EngineExtensions.h"

#include <fmt/format.h>

#include <numeric>

namespace Tumbo::inline Framekeep {

std::vector<std::vector<Rect>> RectExtensions::Split(const Rect& rect, const std::vector<std::vector<float>>& rows) {
    std::vector<std::vector<Rect>> cells;
    for (const auto& weights : rows) {
        const float height = rect.height / static_cast<float>(rows.size());
        const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
        // cells.size() is the number of rows already finished, so the cell must be made before
        // emplace_back adds this one. With y 10, height 90 and three rows, the second row starts
        // at 10 + 1 * 30 = 40.
        Rect cell{rect.x, rect.y + static_cast<float>(cells.size()) * height, 0.f, height};
        auto& row = cells.emplace_back();
        for (const float weight : weights) {
            // The cell starts with no width, so the first step moves nothing. Weights 1 and 3 over
            // a width of 200 give cells at offsets 0 and 50, with widths 50 and 150.
            cell.x += cell.width;
            cell.width = total == 0.f ? 0.f : weight / total * rect.width;
            row.push_back(cell);
        }
    }
    return cells;
}

namespace LayerMaskExtensionsFK {
namespace {

LayerMask Bit(int layer) {
    // The cast turns -1 into 4294967295, and with 32 layers the remainder is 31. The shift
    // therefore stays within the mask for any int.
    return 1U << (static_cast<unsigned>(layer) % Layers::kCount);
}

} // namespace

LayerMask NamesToMask(const LayerNames& names) {
    LayerMask mask = 0;
    for (const std::string& name : names)
        mask |= Bit(Layers::Number(name));
    return mask;
}

LayerMask LayerNumbersToMask(const std::vector<int>& numbers) {
    LayerMask mask = 0;
    for (const int number : numbers)
        mask |= Bit(number);
    return mask;
}

LayerMask Create(const LayerNames& names) {
    return NamesToMask(names);
}

LayerMask Create(const std::vector<int>& numbers) {
    return LayerNumbersToMask(numbers);
}

LayerMask Inverse(LayerMask mask) {
    // This also sets the bits of layers that have no name; MaskToNames drops those again.
    return ~mask;
}

LayerMask AddToMask(LayerMask mask, const LayerNames& names) {
    return mask | NamesToMask(names);
}

LayerMask RemoveFromMask(LayerMask mask, const LayerNames& names) {
    // An unknown name clears bit 31, just as it would set it in AddToMask.
    return mask & ~NamesToMask(names);
}

LayerNames MaskToNames(LayerMask mask) {
    LayerNames names;
    for (int layer = 0; layer < Layers::kCount; ++layer)
        if ((mask & Bit(layer)) != 0 && !Layers::Name(layer).empty())
            names.push_back(Layers::Name(layer));
    return names;
}

std::string MaskToString(LayerMask mask, std::string_view delimiter) {
    return fmt::to_string(fmt::join(MaskToNames(mask), delimiter));
}

void SetLayerRecursively(Object& object, int layer) {
    // The number is stored as given, without the wrapping that Bit applies, and replaces whatever
    // layer each descendant had.
    object.layer = layer;
    for (Object* child : object.Children())
        SetLayerRecursively(*child, layer);
}

} // namespace LayerMaskExtensionsFK
} // namespace Tumbo::inline Framekeep
