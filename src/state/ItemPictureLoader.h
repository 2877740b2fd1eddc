#pragma once

#include <string>

#include "engine/graphics/Texture.h"

namespace Tumbo {

/// The tea table's picture loader, as a level sees it: the board asks for its reward's picture early, and the panel at
/// the end shows it. The game data holds the one that the start-up made; this base loads nothing.
class ItemPictureLoader {
public:
    virtual ~ItemPictureLoader() = default;

    /// Puts the picture of that tea-table item in `sprite`, now or when it has arrived.
    virtual void LoadItemPicture(const std::string& /*teaItemID*/) {}
    virtual void DestroySprite() { sprite = nullptr; }

    Sprite sprite;
};

} // namespace Tumbo
