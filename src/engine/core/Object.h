#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumbo {

/// Points of a rectangle, as fractions of its size: for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0.f, 1.f}, kTop{.5f, 1.f}, kTopRight{1.f, 1.f};
inline constexpr Vec2 kLeft{0.f, .5f}, kCenter{.5f, .5f}, kRight{1.f, .5f};
inline constexpr Vec2 kBottomLeft{0.f, 0.f}, kBottom{.5f, 0.f}, kBottomRight{1.f, 0.f};
} // namespace Anchor

/// What re-parenting leaves as it is.
enum class Keep { LocalPlacement, WorldPlacement };

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// Fills an object with children and components. No hook runs until it has returned, so it can wire fields first.
using Template = std::function<void(Object&)>;

/// A node of the scene tree: a name, a placement, ordered children and components. The world owns every object;
/// hold a `Ref<Object>`. A plain reference or pointer stays safe to touch until the end of the frame, even if the
/// object is destroyed meanwhile.
///
/// Every object is also a rectangle, of no size unless given one. Its `position` is measured from its anchor on the
/// parent's rectangle to its own pivot, so under a parent without a size it is simply the local position. y is up.
class Object final : public Trackable {
public:
    std::string name;
    std::string tag;
    /// 0 to 31; cameras choose by it. A new child starts on its parent's layer.
    int layer = 0;

    Vec2 position{0.f, 0.f};
    /// Degrees, counter-clockwise.
    float rotation = 0.f;
    Vec2 scale{1.f, 1.f};
    /// Depth among world objects that are otherwise sorted alike: larger is further away.
    float z = 0.f;

    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    /// Added to the span between the two anchors; the whole size when they coincide.
    Vec2 size{0.f, 0.f};

    // Life.

    static Object& Create(std::string name, Object* parent = nullptr);
    /// Makes an object from a template, then runs the hooks of all that is active in it.
    static Object& Build(std::string name, const Template& build, Object* parent = nullptr);
    Object& AddChild(std::string childName) { return Create(std::move(childName), this); }
    Object& AddChild(std::string childName, const Template& build) { return Build(std::move(childName), build, this); }

    /// At the end of the frame; references hold until then.
    void Destroy();
    void DestroyNow();
    /// Lets this object and its children survive scene loads. It leaves its parent, unless that survives too.
    void KeepAcrossScenes();

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    Object& SetActive(bool active);

    // The tree.

    Object* Parent() const { return parent; }
    /// Copy the list before a loop that re-parents, adds or immediately destroys children.
    const std::vector<Object*>& Children() const { return children; }
    /// The children whose own flag is on, in order; some may still be inactive in the hierarchy. A walk over the
    /// scene at every frame goes by it, and then need not read each child that has been put away: most of a scene's
    /// objects are, in panels that are closed. Valid until the children or their flags change.
    const std::vector<Object*>& ChildrenSwitchedOn() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// Becomes the last child, also of the parent that it already has. Null makes it a root.
    void SetParent(Object* newParent, Keep keep = Keep::LocalPlacement);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }
    /// True also for the object itself.
    bool IsWithin(const Object& ancestor) const;
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// A descendant by its exact path of names, such as "Window/Title"; null when there is none.
    Object* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Object* FindDescendant(std::string_view descendantName) const;
    /// The first active object of that name anywhere.
    static Object* FindByName(std::string_view name);
    static const std::vector<Object*>& Roots();

    // Components.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(arguments)...))));
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (Component* component : components)
            if (auto* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Looks at this object first, then upwards.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Looks at this object first, whether active or not, then depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        const auto found = GetAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return OfType<T>(ComponentsInTree(search));
    }

    /// Every T on an active object, anywhere.
    template <class T>
    static std::vector<T*> FindAll() {
        return OfType<T>(ActiveComponents());
    }

    template <class T>
    static T* FindFirst() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<Component*>& Components() const { return components; }

    // Placement. The setters chain: `parent.AddChild("Close").Anchored(Anchor::kTopRight).At(-40, -40).Sized(90, 90)`.

    Object& At(Vec2 newPosition) { return Set(position, newPosition); }
    Object& At(float x, float y) { return At({x, y}); }
    Object& Sized(Vec2 newSize) { return Set(size, newSize); }
    Object& Sized(float width, float height) { return Sized({width, height}); }
    Object& Scaled(Vec2 newScale) { return Set(scale, newScale); }
    Object& Scaled(float factor) { return Scaled({factor, factor}); }
    Object& Rotated(float degrees) { return Set(rotation, degrees); }
    Object& Pivoted(Vec2 newPivot) { return Set(pivot, newPivot); }
    /// Measures the position from this point of the parent. The pivot stays.
    Object& Anchored(Vec2 anchor) { return Anchored(anchor, anchor); }
    Object& Anchored(Vec2 min, Vec2 max) { return Set(anchorMin, min).Set(anchorMax, max); }
    /// Puts this point of the object on the same point of the parent: anchor and pivot together.
    Object& Docked(Vec2 anchor) { return Anchored(anchor).Pivoted(anchor); }
    /// Covers the parent, less a margin.
    Object& Stretched(float margin = 0.f) { return Stretched(margin, margin, margin, margin); }
    Object& Stretched(float left, float top, float right, float bottom);

    Vec2 RectSize() const;
    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }

    /// The pivot in the parent's space, with the anchor taken into account.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 point) { position += point - LocalPosition(); }
    Affine LocalTransform() const { return Affine::From(LocalPosition(), rotation, scale); }
    /// The same, given the parent's RectSize: a walk down the tree then need not climb back up for each object.
    Vec2 RectSizeWithin(Vec2 parentSize) const;
    Affine LocalTransformWithin(Vec2 parentSize) const {
        return Affine::From(parent ? PositionWithin(parentSize) : position, rotation, scale);
    }

    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 point) { SetLocalPosition(parent ? parent->ToLocal(point) : point); }
    float WorldRotation() const { return rotation + (parent ? parent->WorldRotation() : 0.f); }
    Vec2 WorldScale() const { return parent ? scale * parent->WorldScale() : scale; }
    float WorldZ() const { return z + (parent ? parent->WorldZ() : 0.f); }
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Apply(worldPoint); }

private:
    friend class World;

    Object() = default;

    template <class T>
    Object& Set(T& field, const T& value) {
        field = value;
        return *this;
    }

    template <class T>
    static std::vector<T*> OfType(const std::vector<Component*>& candidates) {
        std::vector<T*> found;
        for (Component* component : candidates)
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    Vec2 PositionWithin(Vec2 parentSize) const;
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Object*>& Siblings() const;
    std::vector<Component*> ComponentsInTree(Search search) const;
    static std::vector<Component*> ActiveComponents();
    void RefreshActivity();
    // After the list of children changed, or a child's own flag.
    void ForgetChildrenSwitchedOn() { switchedOnKnown = false; }
    void SiblingsChanged() {
        if (parent)
            parent->ForgetChildrenSwitchedOn();
    }
    void PropagateActivity(std::vector<Component*>& affected);

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
    std::vector<std::unique_ptr<Component>> ownedComponents;
    mutable std::vector<Object*> childrenSwitchedOn;
    mutable bool switchedOnKnown = false;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool survivesLoads = false;
    bool beingDestroyed = false;
};

/// The 32 object layers. Layer 0 is "Default".
namespace Layers {

inline constexpr int kCount = 32;

/// The number of the layer, which gets the first free number if it is new.
int Define(std::string_view name);
/// -1 when no layer has that name.
int Number(std::string_view name);
/// Empty when the layer has no name.
std::string Name(int number);

} // namespace Layers
} // namespace Tumbo
