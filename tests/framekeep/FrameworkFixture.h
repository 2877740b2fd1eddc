#pragma once

#include "engine/core/Scenes.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/RegisterPanel.h"
#include "framekeep/text/Localizer.h"
#include "support/EngineFixture.h"
#include "support/Gestures.h"

namespace Tumbo::Testing {

/// A running engine with the canvas's template, a pair of hands, and a record of what happened in which order.
class FrameworkFixture : public EngineFixture {
protected:
    FrameworkFixture() { CanvasController::RegisterTemplate(CanvasController::BuildTemplate); }

    static CanvasController& Controller() { return *CanvasController::Instance(); }
    static Object& AddElement() { return Controller().GetLayerParent(PanelType::Overlay).AddChild("Element"); }

    static void UseTexts(std::string_view sheet) {
        Localizer::Instance()->textTable = {};
        Localizer::Instance()->textTable.AddSheet("test.tsv", sheet);
    }

    Action Note(std::string what) {
        return [this, what = std::move(what)] { happened.push_back(what); };
    }
    /// What has happened since the last call.
    std::vector<std::string> Happened() { return std::exchange(happened, {}); }

    const Gestures hand{*this};
    std::vector<std::string> happened;
};

} // namespace Tumbo::Testing
