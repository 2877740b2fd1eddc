#pragma once

#include "engine/core/PerRun.h"
#include "engine/ui/ScrollView.h"

// Scroll views and bars that move together.

namespace Tumbo::inline Framekeep {

/// A scroll view that tells which of several the player took hold of last.
class MyScrollRect : public ScrollView {
public:
    using ScrollView::ScrollView;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

    static inline PerRun<Ref<MyScrollRect>> lastDragedRect;
};

/// One bar for two vertical lists, which also keeps each level with the other. The list dragged last leads.
class MultiScrollbar : public Scrollbar {
public:
    void OnBeginDrag(const PointerEvent& event) override;

    void ScrollValueChanged(float newValue);
    void ScrollRectNormalValueChanged(Vec2 scrollValue) { Follow(scrollValue.y, goldenLevels); }
    void ScrollRectGoldenValueChanged(Vec2 scrollValue) { Follow(scrollValue.y, normalLevels); }

    Ref<MyScrollRect> normalLevels, goldenLevels;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ListenToLists();
    void Follow(float position, const Ref<MyScrollRect>& otherList);
};

/// Makes the scroll view on its own object follow another. A `scale` below 1 moves it less, about its middle.
class ConnectToScrollRect : public Component {
public:
    void OnOtherRectChange(Vec2 value);

    Ref<ScrollView> otherScrollRect;
    float scale = 1.f;

protected:
    void OnCreate() override { thisScrollRect = GetObject().Get<ScrollView>(); }
    void OnStart() override;

private:
    Ref<ScrollView> thisScrollRect;
};

} // namespace Tumbo::inline Framekeep
