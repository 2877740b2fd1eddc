#pragma once

#include "engine/ui/Toolkit.h"
#include "support/EngineFixture.h"
#include "support/Gestures.h"

namespace Tumbo::Testing {

inline constexpr Vec2 kMiddle = kScreenSize / 2.f;

/// An empty overlay canvas, and hands to work it with.
class CanvasFixture : public EngineFixture {
protected:
    Widget<Button> AddCountingButton(Object& parent) {
        return AddButton(parent, "Button", "", [this] { ++clicks; }).Sized(100, 100);
    }

    Object& root = MakeCanvas(Object::Create("Canvas")).GetObject();
    Gestures hand{*this};
    int clicks = 0;
};

} // namespace Tumbo::Testing
