#pragma once

#include "engine/core/Object.h"
#include "state/content/Chest.h"

namespace Tumbo {

/// An unopened treasure chest on an area's map. Its object owns it.
class ChestButton : public Component {
public:
    /// One look of a chest.
    /// One look of a chest. Each table that holds these fills only the fields that it uses.
    struct ChestGraphicTemplate {
        ChestGraphic Type{};
        /// The model that the opening overlay copies and plays.
        Template Obj;
        /// The look's button on the map.
        Ref<Object> ChestButton;
        /// The look's picture in the chest panel.
        Ref<Object> ChestObject;
    };

    /// The picture of a look, shut or open.
    static std::string Picture(ChestGraphic look, bool open = false);

    static void BuildTemplate(Object& root);

    void Initialize(ChestPtr content);
    void Click() const;

    std::vector<ChestGraphicTemplate> Graphic;

private:
    ChestPtr _content;
};

} // namespace Tumbo
