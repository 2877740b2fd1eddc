#pragma once

#include "board/model/BoardEnums.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/Texture.h"
#include "framekeep/panels/UI_PanelBase.h"
#include "state/MechanicType.h"

namespace Tumbo {

class Image;
inline namespace Framekeep {
class TextLocalizer;
}

/// Explains one mechanic, before the first level that has it. The canvas owns it.
class UI_MechanicInfo : public UI_PanelBase {
public:
    using Type = MechanicType;

    struct MechanicInfoPanelSetup : PanelSetupBase {
        Action OnCloseAction;
        MechanicType Type = MechanicType::ignore;
    };
    struct MechanicIcon {
        Sprite Graphic;
        MechanicType Type;
    };

    static void BuildTemplate(Object& root);

    static std::string GetTypeIdentifier(Type type);
    /// Jelly and gravity have no element.
    static Type TranslateElementType(ElementType element);
    Sprite GetTypeSprite(Type type) const;

    void SetupPanel(const SetupPtr& setup) override;
    void OnContinueButton();
    void OnCloseClick() { OnContinueButton(); }

    Ref<Image> IconImage;
    Ref<TextLocalizer> BodyText;
    std::vector<MechanicIcon> Graphics;
    /// Shown on the gravity page only.
    Ref<Object> arrowText;

private:
    std::shared_ptr<MechanicInfoPanelSetup> ps;
};

/// Opens a mechanic's page, and lets a routine wait until the player has closed it:
///
///     ShowMechanic page(type);
///     co_yield page;
class ShowMechanic {
public:
    explicit ShowMechanic(MechanicType type);

    bool keepWaiting() const { return *Wait; }
    bool IsDone() const { return !keepWaiting(); }
    static void OnCloseAction();

    /// A page is open.
    static inline PerRun<bool> Wait;
    /// A run of pages is under way. Whoever shows them sets and clears it.
    static inline PerRun<bool> WaitComplete;
};

} // namespace Tumbo
