#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Asks the player to rate the game in the store, and goes back to the hub whatever the answer. Nothing opens it of
/// itself; it answers to its panel name. The canvas owns it.
class UI_RateApp : public UI_PanelBase {
public:
    static constexpr char kRatedPreference[] = "rated";

    void ButtonRateNowClicked();
    void ButtonLaterClicked() { ButtonCloseClicked(); }
    void ButtonCloseClicked();
};

void BuildRateApp(Object& root);

} // namespace Tumbo
