#pragma once

#include "engine/core/Object.h"
#include "state/content/Chest.h"

namespace Tumbo {

/// An unopened treasure chest on an area's map. Its object owns it.
class ChestButton : public Component {
public:
    /// One look of a chest.
    struct ChestGraphicTemplate {
        ChestGraphic Type{};
        Ref<Object> ChestButton;
    };

    static void BuildTemplate(Object& root);

    void Initialize(ChestPtr content);
    void Click() const;

    std::vector<ChestGraphicTemplate> Graphic;

private:
    ChestPtr _content;
};

} // namespace Tumbo
