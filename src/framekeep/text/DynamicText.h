#pragma once

#include "engine/core/Names.h"
#include "engine/core/PerRun.h"
#include "framekeep/text/TextLocalizer.h"

namespace Tumbo::inline Framekeep {

/// The texts that come with the backend's data. A member's name is its key there.
enum class dynamicText { GetEarnVPtxt, GetWelcomeTxt, GetRewardTxt, GetGoToVoucherShopTxt, GetUseVPTxt };

constexpr auto EnumMembers(dynamicText) {
    using enum dynamicText;
    return NamedMembers<GetEarnVPtxt, GetWelcomeTxt, GetRewardTxt, GetGoToVoucherShopTxt, GetUseVPTxt>();
}

/// Shows one of the backend's texts in the label on its own object, and asks for it afresh each time it is enabled.
class DynamicText : public Component {
public:
    explicit DynamicText(dynamicText identifier) : dynamicTextIdentifier(identifier) {}

    /// Whoever holds the backend's data listens to this, and answers with CallbackSetText.
    static inline PerRun<Event<dynamicText, DynamicText&>> onRequested;

    void CallbackSetText(std::string text) {
        if (textLocalizer)
            textLocalizer->SetText(std::move(text), {});
        else if (label)
            label->SetText(std::move(text));
    }

    dynamicText dynamicTextIdentifier;

protected:
    void OnCreate() override {
        textLocalizer = GetObject().Get<TextLocalizer>();
        label = GetObject().Get<Label>();
    }
    void OnEnable() override { (*onRequested)(dynamicTextIdentifier, *this); }

private:
    Ref<TextLocalizer> textLocalizer;
    Ref<Label> label;
};

} // namespace Tumbo::inline Framekeep
