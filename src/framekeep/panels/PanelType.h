#pragma once

#include "engine/core/Names.h"

namespace Tumbo::inline Framekeep {

/// The layers of the canvas, from the bottom up.
enum class PanelType { BackgroundUI, Window, ForegroundUI, Popup, Overlay };

constexpr auto EnumMembers(PanelType) {
    return NamedMembers<PanelType::BackgroundUI, PanelType::Window, PanelType::ForegroundUI, PanelType::Popup,
                        PanelType::Overlay>();
}

} // namespace Tumbo::inline Framekeep
