#pragma once

#include "engine/ui/Label.h"

#include <string>

namespace Tumbo::inline Framekeep {

/// A sign of waiting: while it is enabled, the label on its own object shows a growing row of dots, over and over.
class TextDots : public Component {
public:
    float fps = 5.f;
    int dotCount = 3;

protected:
    void OnCreate() override { label = GetObject().Get<Label>(); }
    void OnEnable() override { StartRoutine(SetText({})); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine SetText(std::string dots) {
        for (;;) {
            dots = std::ssize(dots) < dotCount ? dots + '.' : "";
            SetTextOnObjects(dots);
            co_yield Seconds{1.f / fps};
        }
    }

    void SetTextOnObjects(const std::string& text) {
        if (label)
            label->SetText(text);
    }

    Ref<Label> label;
};

} // namespace Tumbo::inline Framekeep
