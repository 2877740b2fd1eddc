#pragma once

#include "engine/ui/Image.h"

namespace Tumbo::Theme {

/// A picture with round ends that stay round at any height: only its middle stretches.
class Capsule : public Image {
public:
    using Image::Image;

    void Draw(Painter& painter) override {
        if (sprite)
            borderScale = GetObject().RectSize().y / sprite.Size().y;
        Image::Draw(painter);
    }
};

inline Widget<Image> AddCapsule(Object& parent, std::string name, std::string_view picture) {
    auto& capsule = parent.AddChild(std::move(name)).Add<Capsule>(picture);
    capsule.SetNativeSize();
    return capsule;
}

} // namespace Tumbo::Theme
