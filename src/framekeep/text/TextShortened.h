#pragma once

#include "engine/ui/Label.h"

#include <string>

namespace Tumbo::inline Framekeep {

/// A label that never overflows: it cuts its text short, closes the tags that the cut leaves open, and adds an ending.
/// Text() is what shows. It measures against its object's `size`, so give it one instead of stretching it.
class TextShortened : public Label {
public:
    explicit TextShortened(const std::string& text = {}, TextStyle style = {})
        : Label(text, std::move(style)), fullText(text) {}

    void SetText(std::string text) override;

    /// The longest start of `text` that fits any label, with `endString` after it if anything was cut. Link and
    /// underline tags are left out either way.
    static std::string GetTextShortened(const Label& label, const std::string& text, const std::string& endString);

    std::string textEnd = "...";

protected:
    void OnSizeChanged() override { SetText(fullText); }

private:
    std::string fullText;
};

} // namespace Tumbo::inline Framekeep
