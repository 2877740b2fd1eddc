#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "board/model/Blocker.h"
#include "board/model/BoardEnums.h"

namespace Tumbo {

inline constexpr int kBasicColorCount = 8;
inline constexpr int kNoColor = -1;

struct TileElement;

/// The element locked inside a blocker, if any. Reads like a pointer but copies like a value, so that no two cells
/// or records ever share one.
class InnerElement {
public:
    InnerElement() = default;
    InnerElement(const TileElement& element);
    InnerElement(const InnerElement& other) {
        if (other)
            *this = InnerElement(*other);
    }
    InnerElement(InnerElement&&) noexcept = default;
    InnerElement& operator=(const InnerElement& other) { return *this = InnerElement(other); }
    InnerElement& operator=(InnerElement&&) noexcept = default;
    ~InnerElement() = default;

    explicit operator bool() const { return element != nullptr; }
    TileElement& operator*() const { return *element; }
    TileElement* operator->() const { return element.get(); }
    TileElement* Get() const { return element.get(); }
    void Reset() { element.reset(); }

private:
    std::unique_ptr<TileElement> element;
};

/// What one cell holds. A plain value: the grid owns the live ones, and records hold copies.
struct TileElement {
    ElementType elementType = ElementType::Empty;
    int basicElement = kNoColor;
    int layers = 0;
    int effectWaitRounds = 0; ///< turns until a blocker gains a layer or spreads
    InnerElement elementInside;
    bool hasAlreadySpread = false; ///< a blocker spreads once in its life

    static constexpr std::array allAdvancedElements{ElementType::Advanced_Row,   ElementType::Advanced_Column,
                                                    ElementType::Advanced_Area,  ElementType::Advanced_Cluster,
                                                    ElementType::Advanced_Color, ElementType::Advanced_Vacuum};
    static constexpr std::array allQuestElements{ElementType::Quest_Tile};

    TileElement() = default;
    explicit TileElement(ElementType type, int color = kNoColor, int layerCount = 0, int waitRounds = 0,
                         InnerElement inside = {})
        : elementType(type), basicElement(color), layers(layerCount), effectWaitRounds(waitRounds),
          elementInside(std::move(inside)) {}

    /// A new element like this one, which has not spread yet.
    TileElement Copy() const { return TileElement(elementType, basicElement, layers, effectWaitRounds, elementInside); }

    /// These two leave the element inside as it is.
    void SetEmpty() { SetAdvanced(ElementType::Empty); }
    void SetAdvanced(ElementType type);
    /// Takes everything but the spread flag.
    void SetValues(const TileElement& other);
    /// With the last layer gone, the element inside (or nothing) takes the blocker's place.
    void RemoveLayer(int count);

    static constexpr bool IsEmpty(ElementType type) { return type == ElementType::Empty; }
    static constexpr bool IsBasicElement(ElementType type) { return type == ElementType::Basic; }
    static constexpr bool IsAdvancedElement(ElementType type) {
        return type >= ElementType::Advanced_Row && type < ElementType::Blocker_Simple;
    }
    static constexpr bool IsBlocker(ElementType type) {
        return type >= ElementType::Blocker_Simple && type < ElementType::Quest_Tile;
    }
    static constexpr bool IsQuestElement(ElementType type) { return type >= ElementType::Quest_Tile; }
    static bool IsAbleToMatchPattern(ElementType type);

    bool IsEmpty() const { return IsEmpty(elementType); }
    bool IsBasicElement() const { return IsBasicElement(elementType); }
    bool IsAdvancedElement() const { return IsAdvancedElement(elementType); }
    bool IsBlocker() const { return IsBlocker(elementType); }
    bool IsQuestElement() const { return IsQuestElement(elementType); }

    /// The row of the blocker table; null for anything but a blocker.
    const Blocker* BlockerKind() const { return IsBlocker() ? Blocker::GetBlocker(elementType) : nullptr; }
    bool HasReactionCondition(ReactionCondition condition) const;
    bool StopsExplosions() const;
    /// No blocker falls, not even the one that can be swapped.
    bool HasGravity() const { return IsBasicElement() || IsAdvancedElement() || IsQuestElement(); }
    bool IsMovable() const { return IsBlocker() ? IsMovableBlocker() : HasGravity(); }
    bool IsAbleToMatchPattern() const { return IsBlocker() ? IsMatchableBlocker() : IsBasicElement(); }
    /// The colour that pattern matching compares.
    int MatchableBasicElement() const { return IsBlocker() ? MatchableBlockerColor() : basicElement; }

    /// The order in which the level editor cycles through the types.
    static ElementType GetNextElementType(ElementType type);
    /// Column elements must be given as row elements.
    static HyperAdvanced GetHyperAdvancedType(ElementType first, ElementType second);

    /// "type|colour|layers|wait", followed by "&" and the element inside.
    std::string ToJsonString(bool allowElementInside = true) const;
    /// Fills an empty element; an empty text means a basic element of `firstColor`. A text without four fields is
    /// logged and skipped. False when a field is not a number.
    [[nodiscard]] bool FromJsonString(std::string_view text, int firstColor = 0);
    std::string ToString() const;

    /// Type, colour and layers: what the player can see.
    friend bool operator==(const TileElement& a, const TileElement& b) {
        return a.elementType == b.elementType && a.basicElement == b.basicElement && a.layers == b.layers;
    }

private:
    bool IsMovableBlocker() const;
    bool IsMatchableBlocker() const;
    int MatchableBlockerColor() const;
};

} // namespace Tumbo
