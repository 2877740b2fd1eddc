/*
 * Caches what it takes to show one label: its layout, its measured sizes and its lettering as a
 * texture. Setting new input clears the caches that depend on it, and each is filled again when
 * asked for. Drawing needs the layout first, then makes the texture from the layout's shaped lines
 * and paints inline sprites over it.
 */
#include "engine/graphics/TextBlock.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/RichText.h"

namespace Tumbo {
namespace {

// The picture covers just the ink box, and its function holds copies, so it can still make pixels
// after the block has dropped its layout. Origins turn from y upwards to y downwards: with the
// ink's top at 5, a baseline at -20 lands 25 units down.
Texture Lettering(const std::shared_ptr<const ShapedText>& shaped, const TextStyle& style, Color color) {
    const Vec2 size = shaped->inkMax - shaped->inkMin;
    auto picture =
        std::make_shared<Picture>(Picture::Kind::Text, size, [=](const PictureDevice&, int width, int height) {
            ShapedLines::Job job{width, height, Vec2(width, height) / size, {}, color, style};
            for (const Vec2 origin : shaped->origins)
                job.origins.emplace_back(origin.x - shaped->inkMin.x, shaped->inkMax.y - origin.y);
            return shaped->lines->Rasterise(job);
        });
    return Texture(std::move(picture));
}

// The outline and the shadow of a text that was shrunk to fit shrink with it, or they would swamp its letters.
TextStyle ShrunkTo(TextStyle style, float fontSize) {
    // At half size the shadow halves, but the outline keeps 0.625 of its width.
    const float share = fontSize < style.size ? fontSize / style.size : 1;
    style.outline *= std::lerp(share, 1.F, 0.25F);
    style.shadowOffset *= share;
    return style;
}

} // namespace

void TextBlock::Set(std::string_view newText, const TextStyle& newStyle, Vec2 newArea) {
    const bool sameLook = newText == text && newStyle == style;
    if (sameLook && newArea == area)
        return;
    if (!sameLook) {
        text = newText;
        style = newStyle;
        unbounded.reset();
        wrapped.reset();
    }
    // The measured sizes stay, since they do not depend on the area.
    area = newArea;
    layout.reset();
    texture = {};
}

const TextLayout& TextBlock::Layout() {
    if (!layout) {
        layout = TextLayout::Make(text, style, area);
        ++layoutCount;
    }
    return *layout;
}

Vec2 TextBlock::PreferredSize(float width) {
    width = style.wrap ? std::max(width, 0.F) : 0;
    std::optional<Measure>& measure = width > 0 ? wrapped : unbounded;
    if (!measure || measure->width != width) {
        // Best fit would shrink the text, and the answer has to be for its full size.
        TextStyle fullSize = style;
        fullSize.bestFit = false;
        measure = {width, TextLayout::Make(text, fullSize, {width, 0}).size};
    }
    return measure->size;
}

void TextBlock::Draw(Painter& painter, Vec2 topLeft, Color color) {
    if (text.empty() || color.a <= 0)
        return;
    const ShapedText& shaped = *Layout().shaped;
    // Lettering of one colour is baked white and tinted, so a new colour needs no new pixels. With
    // colours of its own, the text's colour goes into the pixels and the tint just fades them.
    const Color baked = shaped.hasOwnColors ? color.WithAlpha(1) : Color::White();
    if (!texture || baked != textureColor)
        texture = Lettering(layout->shaped, ShrunkTo(style, layout->fontSize), textureColor = baked);

    const Color fade = Color::White().WithAlpha(color.a);
    painter.Draw(texture, Rect::FromCorners(topLeft + shaped.inkMin, topLeft + shaped.inkMax),
                 shaped.hasOwnColors ? fade : color);
    for (const auto& [sprite, corner, size] : shaped.sprites)
        painter.Draw(sprite, Rect::FromCorners(topLeft + corner, topLeft + corner + size), fade);
}

} // namespace Tumbo
