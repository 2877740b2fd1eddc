/*
 * Keeps a list of the enabled rules and applies them in repeated passes until one pass changes
 * nothing or the limit is reached. The stack and the grid share one path: gather the children, add
 * up the room needed, resize the group if asked, work out a rectangle for each child and hand the
 * list to `Place`. Lengths travel up the tree through `fit` and down through stretched or
 * cell-sized children, so one pass can give the next one new work. The member and slot lists are
 * scratch space that the group's next `Apply` overwrites.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <typeinfo>

namespace Tumbo {
namespace {

/// A pass carries a size at least one level up or down the tree, and no layout nests deeper than this.
constexpr int kMaxPasses = 8;
// A difference below this counts as none, so that rounding cannot keep the passes going. The grid
// also adds it to its width, so that a column that fits exactly is not lost to rounding.
constexpr float kSameLength = .01f;

// The function that makes the list also hooks `SettleAll` to the layout phase.
PerRun<std::vector<LayoutRule*>> liveRules{[] {
    Application::On(Phase::Layout).Add(&LayoutRule::SettleAll);
    return std::vector<LayoutRule*>();
}};

Vec2 Total(const Padding& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

/// The rectangle of a size that sits at the `align` point of an area.
Rect Aligned(Vec2 size, const Rect& area, Vec2 align) {
    // The area's point less the same share of the size: a width of 40 in an area from 0 to 100
    // with an `align` of .5 starts at 50 - 20 = 30. A width of 120 starts at -10 and overhangs
    // both sides alike.
    const Vec2 corner = area.At(align) - size * align;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace

// The `|=` does not short-circuit, so every rule runs in each pass even after one has reported a
// change. `Apply` must not enable or disable a rule, since that would alter the list while it is
// walked.
void LayoutRule::SettleAll() {
    bool changed = true;
    for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
        changed = false;
        for (LayoutRule* rule : *liveRules)
            changed |= rule->Apply();
    }
}

// Applies this rule once straight away, so that its object need not wait for the next settling.
// Rules above or below it in the tree catch up in the passes.
void LayoutRule::OnEnable() {
    liveRules->push_back(this);
    Apply();
}

void LayoutRule::OnDisable() {
    std::erase(*liveRules, this);
}

bool LayoutRule::Resize(int axis, float length) {
    const float missing = length - GetObject().RectSize()[axis];
    if (std::abs(missing) < kSameLength)
        return false;
    // The difference is added, not the length assigned, because `size` need not equal the
    // rectangle's own length. With a rectangle of 200 and a wanted length of 230, `size` grows by
    // 30 whatever it holds.
    GetObject().size[axis] += missing;
    return true;
}

bool FitToText::Apply() {
    auto* label = GetObject().Get<Label>();
    if (!label)
        return false;
    const bool both = sides == Sides::WidthAndHeight;
    // A width of 0 asks for unbroken lines; otherwise the text is wrapped to the width that the
    // object has now.
    const Vec2 wanted = label->PreferredSize(both ? 0.f : GetObject().RectSize().x);
    const bool widthChanged = both && Resize(0, std::ceil(wanted.x));
    // The height comes first in the condition: the other way round, a changed width would skip it
    // until the next pass.
    return Resize(1, std::ceil(wanted.y)) || widthChanged;
}

// Asked by every group every frame, for every child: the class is compared, which is all a cast to a final class
// could find.
const std::vector<Object*>& LayoutGroup::Members() {
    const auto ignored = [](const Component* component) { return typeid(*component) == typeid(IgnoreLayout); };
    activeChildren.clear();
    for (Object* child : GetObject().Children())
        if (child->IsActiveSelf() && !std::ranges::any_of(child->Components(), ignored))
            activeChildren.push_back(child);
    return activeChildren;
}

std::vector<LayoutGroup::Placing>& LayoutGroup::Placings() {
    placing.clear();
    return placing;
}

Rect LayoutGroup::Inside(const Padding& padding) const {
    return Rect::FromCorners({padding.left, padding.bottom}, GetObject().RectSize() - Vec2(padding.right, padding.top));
}

// Mostly every child is where it was: that is found without making the references that are kept.
bool LayoutGroup::Place(const std::vector<Placing>& slots) {
    // Compares with the slot given last time, not with where the child is now, so a child that
    // something else has moved is not pulled back.
    const auto kept = [&](std::size_t i) {
        return i < placed.size() && placed[i].child.Get() == slots[i].child && placed[i].rect == slots[i].rect;
    };
    bool same = slots.size() == placed.size();
    for (std::size_t i = 0; same && i < slots.size(); ++i)
        same = kept(i);
    if (same)
        return false;
    // A position places the pivot, so the slot's point at the pivot is used: a slot from 10 with a
    // width of 40 and a pivot of .5 gives 30. `placed` may be rebuilt only after this loop, which
    // still reads it.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (const auto& [child, rect] = slots[i]; !kept(i))
            child->Anchored(Anchor::kBottomLeft).Sized(rect.Size()).At(rect.At(child->pivot));
    placed.clear();
    for (const auto& [child, rect] : slots)
        placed.push_back({child, rect});
    return true;
}

bool StackLayout::Apply() {
    const int along = direction == Direction::Row ? 0 : 1, across = 1 - along;
    const std::vector<Object*>& members = Members();
    Vec2 needed(0.f);
    // The first child brings no spacing: three of 50 with a spacing of 10 need 170.
    for (const Object* member : members)
        needed[along] += member->RectSize()[along] + (member == members.front() ? 0.f : options.spacing);
    const bool resized = options.fit && Resize(along, needed[along] + Total(options.padding)[along]);

    // Measured after the resize above, so that the slots already use the new length.
    const Rect inside = Inside(options.padding), block = Aligned(needed, inside, options.align);
    std::vector<Placing>& slots = Placings();
    float used = 0.f;
    for (Object* member : members) {
        Vec2 size = member->RectSize();
        if (options.stretch)
            size[across] = inside.Size()[across];
        Rect rect = Aligned(size, inside, options.align);
        // A rectangle starts at its bottom, so a column also takes off the child's own height:
        // with the block's top at 300, 60 used and a height of 50, y is 190.
        if (direction == Direction::Row)
            rect.x = block.x + used;
        else
            rect.y = block.Max().y - used - size.y;
        slots.push_back({member, rect});
        used += size[along] + options.spacing;
    }
    return Place(slots) || resized;
}

bool GridLayout::Apply() {
    const std::vector<Object*>& members = Members();
    const int count = static_cast<int>(members.size());
    const Vec2 pitch = options.cellSize + options.spacing;
    // The last column needs no spacing after it, so one is added to the width first: 320 with
    // cells of 100 and a spacing of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((Inside(options.padding).width + options.spacing.x + kSameLength) / pitch.x);
    const int columns = std::max(1, options.columns > 0 ? options.columns : fitting);
    // Rounds up: 7 children in 3 columns give 6 / 3 + 1 = 3 rows.
    const int rows = count == 0 ? 0 : (count - 1) / columns + 1;
    // Fewer children than columns make a narrower block, which is then aligned as a whole. With no
    // children this is negative, hence the `max` below.
    const Vec2 needed = Vec2(std::min(columns, count), rows) * pitch - options.spacing;
    const bool resized = options.fit && Resize(1, std::max(0.f, needed.y) + Total(options.padding).y);

    const Vec2 topLeft = Aligned(needed, Inside(options.padding), options.align).At(Anchor::kTopLeft);
    std::vector<Placing>& slots = Placings();
    for (Object* member : members) {
        const auto [row, column] = std::div(static_cast<int>(slots.size()), columns);
        // The row is negated because y grows upwards.
        const Vec2 corner = topLeft + Vec2(column, -row) * pitch;
        slots.push_back({member, {corner.x, corner.y - options.cellSize.y, options.cellSize.x, options.cellSize.y}});
    }
    return Place(slots) || resized;
}

Widget<StackLayout> AddRow(Object& parent, std::string name, StackOptions options) {
    return parent.AddChild(std::move(name)).Add<StackLayout>(StackLayout::Direction::Row, options);
}

Widget<StackLayout> AddColumn(Object& parent, std::string name, StackOptions options) {
    return parent.AddChild(std::move(name)).Add<StackLayout>(StackLayout::Direction::Column, options);
}

Widget<GridLayout> AddGrid(Object& parent, std::string name, GridOptions options) {
    return parent.AddChild(std::move(name)).Add<GridLayout>(options);
}

} // namespace Tumbo
