#pragma once

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

/// Who and what made the game: the makers, the libraries it is built on and its font. The canvas owns it.
class UI_Credits : public UI_PanelBase {
public:
    void ButtonCloseClick();
};

void BuildCredits(Object& root);

} // namespace Tumbo
