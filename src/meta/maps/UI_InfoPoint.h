#pragma once

#include "engine/ui/Label.h"
#include "framekeep/panels/CanvasController.h"
#include "state/content/Area.h"

namespace Tumbo {

/// Tells what an info point has to say. The canvas owns it.
class UI_InfoPoint : public UI_PanelBase {
public:
    struct PanelSetup : PanelSetupBase {
        explicit PanelSetup(StoryContent content = {}) : Content(std::move(content)) {}

        StoryContent Content;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override {
        ps = std::dynamic_pointer_cast<PanelSetup>(setup);
        if (!ps)
            return;
        HeadingText->SetText(ps->Content.Header);
        BodyText->SetText(ps->Content.Body);
    }
    void ButtonClickClose() { CanvasController::ReturnToPreviousPanel(); }

    Ref<Label> HeadingText, BodyText;

private:
    std::shared_ptr<PanelSetup> ps;
};

/// A sight on an area's map that has something to tell. Its object owns it.
class InfoPointButton : public Component {
public:
    static void BuildTemplate(Object& root);

    void Initialize(StoryContent newContent) { content = std::move(newContent); }
    void Click() {
        CanvasController::OpenPanel(Panels::Menu::InfoPoint, std::make_shared<UI_InfoPoint::PanelSetup>(content), {},
                                    true);
    }

private:
    StoryContent content;
};

} // namespace Tumbo
