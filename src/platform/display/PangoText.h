#pragma once

#include "engine/graphics/TextDevice.h"

#include <filesystem>

namespace Tumbo::Platform {

// Text through Pango and Cairo, in the game's own font alone, so that it is laid out alike on every machine.
class PangoText : public TextDevice {
public:
    // A font that cannot be read is reported, and the system's fonts stand in.
    explicit PangoText(const std::filesystem::path& fontFile);
    ~PangoText() override;

    std::unique_ptr<ShapedLines> Shape(const std::string& text, const std::vector<TextRun>& runs, float fontSize,
                                       float wrapWidth) override;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts;
};

} // namespace Tumbo::Platform
