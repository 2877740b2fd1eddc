/*
 * Keeps a tree of objects in which an object's parent pointer must agree with the list that holds
 * it: its parent's children or the World's roots. Creating, re-parenting and reordering edit that
 * list through Siblings(), then call SiblingsChanged() so that the parent's cached list of
 * switched-on children is rebuilt. Changes of activity go through RefreshActivity(), which updates
 * flags down the tree, then syncs the hooks of the affected components. World placement is not
 * stored but worked out on demand by climbing the parents.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/core/World.h"

namespace Tumbo {
namespace {

template <class Predicate>
Object* FirstInTrees(const std::vector<Object*>& trees, Search search, const Predicate& matches) {
    for (Object* object : trees) {
        // An object that is switched off hides its whole subtree, including children whose own
        // flag is on.
        if (search == Search::ActiveOnly && !object->IsActiveSelf())
            continue;
        if (matches(*object))
            return object;
        if (Object* found = FirstInTrees(object->Children(), search, matches))
            return found;
    }
    return nullptr;
}

// The starting object's components are taken whatever its own flag says; the search filters only
// what lies below it.
void CollectComponents(const Object& object, Search search, std::vector<Component*>& found) {
    found.insert(found.end(), object.Components().begin(), object.Components().end());
    for (const Object* child : object.Children())
        if (search == Search::IncludeInactive || child->IsActiveSelf())
            CollectComponents(*child, search, found);
}

} // namespace

Object& Object::Create(std::string name, Object* parent) {
    if (parent && !parent->IsAlive())
        throw std::logic_error("Cannot add '" + name + "' to the destroyed object '" + parent->name + "'");
    Object& object = World::Current().Adopt(std::unique_ptr<Object>(new Object));
    object.name = std::move(name);
    // Siblings() and SiblingsChanged() both read the parent, so it must be set before the object
    // is listed.
    object.parent = parent;
    object.layer = parent ? parent->layer : 0;
    object.activeInHierarchy = !parent || parent->activeInHierarchy;
    object.Siblings().push_back(&object);
    object.SiblingsChanged();
    return object;
}

Object& Object::Build(std::string name, const Template& build, Object* parent) {
    Object& object = Create(std::move(name), parent);
    // Children added by the template copy the inactive state, so the new tree stays inactive until
    // RefreshActivity() below.
    object.underConstruction = true;
    object.activeInHierarchy = false;
    try {
        build(object);
    } catch (...) {
        object.DestroyNow();
        throw;
    }
    object.underConstruction = false;
    object.RefreshActivity();
    return object;
}

void Object::Destroy() {
    World::Current().DestroyAtFrameEnd(*this);
}

void Object::DestroyNow() {
    World::Current().DestroyTrees({this});
}

void Object::KeepAcrossScenes() {
    // Only a surviving root counts. A flag on an object further down does not keep the tree, so
    // the object must still move out.
    for (const Object* above = this; above; above = above->parent)
        if (above->survivesLoads && !above->parent)
            return;
    survivesLoads = true;
    if (parent)
        SetParent(nullptr, Keep::WorldPlacement);
}

Object& Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) {
        SiblingsChanged();
        RefreshActivity();
    }
    return *this;
}

/// All flags change before any hook runs, so that each hook sees the tree as it will be.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected)
        component->SyncHooks();
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !underConstruction && IsAlive() && (!parent || parent->activeInHierarchy);
    // The children's flags depend on this one, so if it is unchanged the walk can stop. Switching
    // on a child of an inactive parent therefore reaches no component.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (Object* child : children)
        child->PropagateActivity(affected);
}

const std::vector<Object*>& Object::ChildrenSwitchedOn() const {
    // Rebuilt only when asked for after a change; SiblingsChanged() on a child is what clears the
    // mark.
    if (!switchedOnKnown) {
        childrenSwitchedOn.clear();
        std::ranges::copy_if(children, std::back_inserter(childrenSwitchedOn), &Object::activeSelf);
        switchedOnKnown = true;
    }
    return childrenSwitchedOn;
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : World::Current().Roots();
}

void Object::SetParent(Object* newParent, Keep keep) {
    // Hooks that run during destruction may try to put things away; it is too late for that.
    if (beingDestroyed || (newParent && newParent->beingDestroyed))
        return;
    if (newParent && newParent->IsWithin(*this))
        throw std::logic_error("'" + name + "' cannot become a child of itself");

    // These values climb through the parent, so they must be read before it changes. The same
    // holds for Siblings() below, which must still find the old list for the erase.
    const Vec2 worldPosition = WorldPosition(), worldScale = WorldScale(), rectSize = RectSize();
    const float worldRotation = WorldRotation(), worldZ = WorldZ();
    std::erase(Siblings(), this);
    SiblingsChanged();
    parent = newParent;
    Siblings().push_back(this);
    SiblingsChanged();

    if (keep == Keep::WorldPlacement) {
        // A parent scale of zero on either axis cannot be divided by, so the local scale is then
        // left alone. Otherwise a world scale of 2 under a parent scale of 4 becomes .5.
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1.f);
        if (parentScale.x != 0.f && parentScale.y != 0.f)
            scale = worldScale / parentScale;
        // Adds what the new parent leaves missing. A local 10 under a parent at 30 is 40 in the
        // world; under a parent at 5 it reads 15, so 25 is added and 35 + 5 gives 40 again.
        rotation += worldRotation - WorldRotation();
        z += worldZ - WorldZ();
        size += rectSize - RectSize();
        SetWorldPosition(worldPosition);
    }
    RefreshActivity();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) > 0) {
        // The object is already out of the list, so the clamp uses the shortened length: among
        // four siblings, index 9 becomes 3, the last place.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
        SiblingsChanged();
    }
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Siblings may share a name, so when one match lacks the rest of the path, the next is tried.
    for (Object* child : children)
        if (child->name == path.substr(0, slash))
            if (Object* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1)))
                return found;
    return nullptr;
}

Object* Object::FindDescendant(std::string_view descendantName) const {
    return FirstInTrees(children, Search::IncludeInactive, [&](const Object& o) { return o.name == descendantName; });
}

Object* Object::FindByName(std::string_view name) {
    return FirstInTrees(Roots(), Search::ActiveOnly, [&](const Object& object) { return object.name == name; });
}

const std::vector<Object*>& Object::Roots() {
    return World::Current().Roots();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    if (beingDestroyed)
        throw std::logic_error("Cannot add a component to the destroyed object '" + name + "'");
    Component& attached = *ownedComponents.emplace_back(std::move(component));
    components.push_back(&attached);
    // The host is set before the hooks are synced, so that they can reach the object.
    attached.host = this;
    attached.SyncHooks();
    return attached;
}

std::vector<Component*> Object::ComponentsInTree(Search search) const {
    std::vector<Component*> found;
    CollectComponents(*this, search, found);
    return found;
}

std::vector<Component*> Object::ActiveComponents() {
    std::vector<Component*> found;
    for (const Object* root : Roots())
        if (root->activeInHierarchy)
            CollectComponents(*root, Search::ActiveOnly, found);
    // An object still being built has its own flag on but is inactive in the hierarchy, so the
    // walk by own flags alone would let it through.
    std::erase_if(found, [](const Component* c) { return !c->host->activeInHierarchy; });
    return found;
}

Object& Object::Stretched(float left, float top, float right, float bottom) {
    // With margins of 10 left and 20 right in a parent 100 wide, the size is -30, which makes the
    // rectangle 70 wide. A centred pivot gives position 10 - 15 = -5. The pivot is read here, so
    // set it before stretching.
    size = {-left - right, -top - bottom};
    position = Vec2(left, bottom) + size * pivot;
    return Anchored(Anchor::kBottomLeft, Anchor::kTopRight);
}

Vec2 Object::RectSize() const {
    if (!parent || (anchorMin.x == anchorMax.x && anchorMin.y == anchorMax.y))
        return size;
    return RectSizeWithin(parent->RectSize());
}

Vec2 Object::RectSizeWithin(Vec2 parentSize) const {
    if (!parent || (anchorMin.x == anchorMax.x && anchorMin.y == anchorMax.y))
        return size;
    // Anchors at .25 and .75 in a parent 200 wide span 100; a size of -20 leaves 80.
    return {parentSize.x * (anchorMax.x - anchorMin.x) + size.x, parentSize.y * (anchorMax.y - anchorMin.y) + size.y};
}

Rect Object::LocalRect() const {
    const Vec2 extent = RectSize();
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Vec2 Object::LocalPosition() const {
    return parent ? PositionWithin(parent->RectSize()) : position;
}

// Needs a parent; callers check for one first.
Vec2 Object::PositionWithin(Vec2 parentSize) const {
    const Rect outer{-parent->pivot.x * parentSize.x, -parent->pivot.y * parentSize.y, parentSize.x, parentSize.y};
    // The reference point lies between the anchors at the object's own pivot fraction. When the
    // anchors coincide, the pivot drops out.
    const Vec2 anchor = outer.At(
        {anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y});
    return {anchor.x + position.x, anchor.y + position.y};
}

Affine Object::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

namespace Layers {
namespace {

using LayerNames = std::array<std::string, kCount>;
// The index is the layer's number, and an empty string marks a free slot.
PerRun<LayerNames> names{[] { return LayerNames{"Default"}; }};

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(*names, name);
    return found == names->end() ? -1 : static_cast<int>(found - names->begin());
}

} // namespace

int Define(std::string_view name) {
    // A known name keeps its number. When no slot is free, the -1 turns into a huge index and at()
    // throws.
    if (Number(name) < 0)
        names->at(static_cast<std::size_t>(IndexOf(""))) = name;
    return Number(name);
}

int Number(std::string_view name) {
    // Without this check an empty name would match the first free slot.
    return name.empty() ? -1 : IndexOf(name);
}

std::string Name(int number) {
    return number >= 0 && number < kCount ? (*names)[static_cast<std::size_t>(number)] : "";
}

} // namespace Layers
} // namespace Tumbo
