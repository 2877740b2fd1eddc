/*
 * Changes a single board element, answers questions about it and converts it to and from text.
 * What sets one blocker apart from another is read from its row in the Blocker table. A blocker
 * may hold another element, which takes its place when RemoveLayer removes the last layer. In text
 * the inner element follows the outer one after an '&', one level deep.
 */
#include "board/model/TileElement.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Tumbo {

InnerElement::InnerElement(const TileElement& inside) : element(std::make_unique<TileElement>(inside.Copy())) {}

void TileElement::SetAdvanced(ElementType type) {
    elementType = type;
    basicElement = kNoColor;
    layers = 0;
    effectWaitRounds = 0;
}

void TileElement::SetValues(const TileElement& other) {
    elementType = other.elementType;
    basicElement = other.basicElement;
    layers = other.layers;
    effectWaitRounds = other.effectWaitRounds;
    // Assigning this earlier could destroy `other` before its remaining fields were read.
    elementInside = other.elementInside; // last, because `other` may be the element inside
}

void TileElement::RemoveLayer(int count) {
    if (!IsBlocker())
        Log::Error("[TileElement] Trying to remove layers from something that is not a blocker!");

    // A Blocker_Gainer with 6 layers hit once keeps 5, and its wait becomes 2 + 1 = 3.
    layers -= count;
    // One more than the table's wait, because the end of this very turn counts it down.
    if (const Blocker* kind = BlockerKind())
        effectWaitRounds = kind->turnsBetweenReactions + 1;
    if (layers > 0)
        return;

    // A lock with 1 layer around a basic element of colour 2 becomes that basic element. The
    // values are read from an object this element owns, so Reset has to come after the copy.
    if (elementInside)
        SetValues(*elementInside);
    else
        SetEmpty();
    elementInside.Reset();
}

bool TileElement::IsAbleToMatchPattern(ElementType type) {
    // The table is asked first, so among blockers only those with Match_Pattern pass; a type
    // without a row must be basic.
    if (const Blocker* kind = Blocker::GetBlocker(type))
        return kind->reactionCondition == ReactionCondition::Match_Pattern;
    return IsBasicElement(type);
}

bool TileElement::HasReactionCondition(ReactionCondition condition) const {
    const Blocker* kind = BlockerKind();
    return kind && kind->reactionCondition == condition;
}

bool TileElement::StopsExplosions() const {
    const Blocker* kind = BlockerKind();
    return kind && kind->stopsReactions;
}

bool TileElement::IsMovableBlocker() const {
    const Blocker* kind = BlockerKind();
    return kind && kind->canBeMoved;
}

bool TileElement::IsMatchableBlocker() const {
    if (HasReactionCondition(ReactionCondition::Match_Pattern_Element_Inside))
        return elementInside && elementInside->IsBasicElement();
    return HasReactionCondition(ReactionCondition::Match_Pattern);
}

int TileElement::MatchableBlockerColor() const {
    // The colour is that of the held element under this condition and the blocker's own otherwise.
    // Asking IsMatchableBlocker first avoids the error and the fallback to the own colour.
    if (HasReactionCondition(ReactionCondition::Match_Pattern_Element_Inside)) {
        if (elementInside && elementInside->IsBasicElement())
            return elementInside->basicElement;
        Log::Error("[TileElement] Trying to get element inside for pattern match, but it is null or not basic");
    }
    return basicElement;
}

ElementType TileElement::GetNextElementType(ElementType type) {
    using enum ElementType;
    // Steps through the types in numeric order and wraps from Quest_Tile to Basic. The named cases
    // bridge the gaps between ranges (0 to 100, 105 to 200, 205 to 300); elsewhere adding 1
    // reaches the next member. A type added at the end of a range needs its case moved.
    switch (type) {
    case Basic: return Advanced_Row;
    case Advanced_Vacuum: return Blocker_Simple;
    case Blocker_Movable: return Quest_Tile;
    case Quest_Tile: return Basic;
    default: return static_cast<ElementType>(static_cast<int>(type) + 1);
    }
}

HyperAdvanced TileElement::GetHyperAdvancedType(ElementType first, ElementType second) {
    using enum ElementType;
    using enum HyperAdvanced;
    // This order indexes both the rows and the columns of kPairs, so a new kind must take the same
    // place in all three. The table is symmetric: Area onto Color is row 1, column 3, and the
    // reverse is row 3, column 1, both Area_Color.
    constexpr std::array kKinds{Advanced_Row, Advanced_Area, Advanced_Cluster, Advanced_Color, Advanced_Vacuum};
    // clang-format off
    constexpr HyperAdvanced kPairs[kKinds.size()][kKinds.size()] = {
        {Row_Row,     Row_Area,     Row_Cluster,     Row_Color,     Row_Vacuum},
        {Row_Area,    Area_Area,    Area_Cluster,    Area_Color,    Area_Vacuum},
        {Row_Cluster, Area_Cluster, Cluster_Cluster, Cluster_Color, Cluster_Vacuum},
        {Row_Color,   Area_Color,   Cluster_Color,   Color_Color,   Color_Vacuum},
        {Row_Vacuum,  Area_Vacuum,  Cluster_Vacuum,  Color_Vacuum,  Vacuum_Vacuum},
    };
    // clang-format on
    const auto row = std::ranges::find(kKinds, first);
    const auto column = std::ranges::find(kKinds, second);
    if (row == kKinds.end() || column == kKinds.end())
        return None;
    return kPairs[row - kKinds.begin()][column - kKinds.begin()];
}

std::string TileElement::ToJsonString(bool allowElementInside) const {
    auto text = fmt::format("{}|{}|{}|{}", static_cast<int>(elementType), basicElement, layers, effectWaitRounds);
    // Passing false ends the nesting after one level, which is as deep as FromJsonString reads. A
    // lock of colour 2 around a basic element of that colour gives "201|2|1|0&0|2|0|0".
    if (allowElementInside && elementInside)
        text += '&' + elementInside->ToJsonString(false);
    return text;
}

bool TileElement::FromJsonString(std::string_view text, int firstColor) {
    if (text.empty()) {
        elementType = ElementType::Basic;
        basicElement = firstColor;
        return true;
    }

    const auto parts = SplitDroppingEmpty(text, '&');
    elementInside.Reset();
    if (parts.empty())
        return true;
    if (parts.size() > 1) {
        // An object must exist before the recursive call can fill it. parts[1] contains no '&', so
        // the recursion ends there.
        elementInside = TileElement();
        if (!elementInside->FromJsonString(parts[1], firstColor))
            return false;
    }

    const auto fields = Split(parts[0], '|');
    // A wrong number of fields is logged and still returns true, with type, colour, layers and
    // wait unchanged; false is kept for a field that is no number.
    if (fields.size() != 4) {
        Log::Error("[TileElement] Cannot make TileElement from json string: {}", text);
        return true;
    }
    const auto type = ParseInt(fields[0]);
    const auto color = ParseInt(fields[1]);
    const auto layerCount = ParseInt(fields[2]);
    const auto waitRounds = ParseInt(fields[3]);
    // All four are parsed before the first is stored, so a bad one leaves these fields as they
    // were.
    if (!type || !color || !layerCount || !waitRounds)
        return false;

    elementType = static_cast<ElementType>(*type);
    basicElement = *color;
    layers = *layerCount;
    effectWaitRounds = *waitRounds;
    return true;
}

std::string TileElement::ToString() const {
    // fmt would print a bool in lower case.
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("[TileElement: matchableBasicElement={}, isEmpty={}, isAdvancedElement={}, isQuestElement={}, "
                       "isBlocker={}, stopsExplosions={}, isBasicElement={}, hasGravity={}, isMovable={}, "
                       "isAbleToMatchPattern={}]",
                       MatchableBasicElement(), flag(IsEmpty()), flag(IsAdvancedElement()), flag(IsQuestElement()),
                       flag(IsBlocker()), flag(StopsExplosions()), flag(IsBasicElement()), flag(HasGravity()),
                       flag(IsMovable()), flag(IsAbleToMatchPattern()));
}

} // namespace Tumbo
