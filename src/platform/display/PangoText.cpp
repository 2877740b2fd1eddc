#include "platform/display/PangoText.h"

#include "platform/display/CairoCanvas.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its patterns by offsets, which the leak checker cannot follow. SDL opens the session bus for a
// window on a desktop, and the bus library keeps what it read until the process ends, as the window system does.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif

namespace Tumbo::Platform {
namespace {

// Every text is shaped at this size and scaled, so Pango loads one font however many sizes the labels use.
constexpr float kShapingSize = 64;
// The font has one weight and no italic, so both are made from its outlines. In font sizes:
constexpr double kBoldStroke = 0.035;
constexpr double kItalicSlant = 0.2;
constexpr double kUnderlineDrop = 0.09;
constexpr double kUnderlineThickness = 0.07;

void SetSource(cairo_t* canvas, Color color) {
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
}

class PangoLines : public ShapedLines {
public:
    PangoLines(GlibPtr<PangoLayout> shaped, std::vector<TextRun> runs, float fontSize, const std::string& text)
        : layout(std::move(shaped)), runs(std::move(runs)), unit(fontSize / kShapingSize) {
        advances.resize(text.size());
        for (GSList* node = pango_layout_get_lines_readonly(layout.get()); node; node = node->next) {
            const auto* line = static_cast<PangoLayoutLine*>(node->data);
            lineStarts.push_back(line->start_index);
            for (GSList* item = line->runs; item; item = item->next)
                ReadAdvances(static_cast<PangoGlyphItem*>(item->data), text);
        }
    }

    Bitmap Rasterise(const Job& job) const override {
        Bitmap bitmap(job.width, job.height);
        const CairoCanvas canvas(bitmap);
        cairo_scale(canvas, job.scale.x, job.scale.y);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_set_tolerance(canvas, 0.2);

        const TextStyle& style = job.style;
        const auto paintBehind = [&](Color color, Vec2 offset) {
            ForEachRun(canvas, job, offset, [&](const TextRun&) {});
            SetSource(canvas, color);
            if (style.outline > 0) {
                cairo_set_line_width(canvas, 2 * style.outline);
                cairo_stroke_preserve(canvas);
            }
            cairo_fill(canvas);
        };
        if (style.shadowOffset != Vec2(0, 0))
            paintBehind(style.shadowColor, {style.shadowOffset.x, -style.shadowOffset.y});
        if (style.outline > 0)
            paintBehind(style.outlineColor, {0, 0});

        ForEachRun(canvas, job, {0, 0}, [&](const TextRun& run) {
            SetSource(canvas, run.color.value_or(job.color));
            if (run.bold) {
                cairo_set_line_width(canvas, kBoldStroke * kShapingSize * unit * run.scale);
                cairo_stroke_preserve(canvas);
            }
            cairo_fill(canvas);
        });
        return bitmap;
    }

private:
    void ReadAdvances(PangoGlyphItem* item, const std::string& text) {
        std::vector<int> widths(item->item->num_chars);
        pango_glyph_item_get_logical_widths(item, text.c_str(), widths.data());
        const char* character = text.c_str() + item->item->offset;
        for (const int width : widths) {
            advances[character - text.c_str()] = static_cast<float>(width) / PANGO_SCALE * unit;
            character = g_utf8_next_char(character);
        }
    }

    const TextRun& RunAt(std::size_t index) const {
        return *std::partition_point(runs.begin(), runs.end() - 1, [&](const TextRun& r) { return r.end <= index; });
    }

    // Adds the outlines of each run of glyphs to the canvas's path, and calls `traced` after each.
    template <class F>
    void ForEachRun(cairo_t* canvas, const Job& job, Vec2 offset, F traced) const {
        GSList* node = pango_layout_get_lines_readonly(layout.get());
        for (std::size_t i = 0; node && i < job.origins.size(); node = node->next, ++i) {
            Vec2 pen = job.origins[i] + offset;
            for (GSList* link = static_cast<PangoLayoutLine*>(node->data)->runs; link; link = link->next) {
                auto* item = static_cast<PangoGlyphItem*>(link->data);
                const TextRun& run = RunAt(item->item->offset);
                const float width = static_cast<float>(pango_glyph_string_get_width(item->glyphs)) / PANGO_SCALE;
                if (run.gap <= 0) {
                    Trace(canvas, *item, run, pen, width);
                    traced(run);
                }
                pen.x += width * unit;
            }
        }
    }

    void Trace(cairo_t* canvas, const PangoGlyphItem& item, const TextRun& run, Vec2 pen, float width) const {
        cairo_save(canvas);
        const cairo_matrix_t place{unit, 0, run.italic ? -kItalicSlant * unit : 0, unit, pen.x, pen.y};
        cairo_transform(canvas, &place);
        cairo_move_to(canvas, 0, 0);
        pango_cairo_glyph_string_path(canvas, item.item->analysis.font, item.glyphs);
        if (run.underline)
            cairo_rectangle(canvas, 0, kUnderlineDrop * kShapingSize * run.scale, width,
                            kUnderlineThickness * kShapingSize * run.scale);
        cairo_restore(canvas);
    }

    GlibPtr<PangoLayout> layout;
    std::vector<TextRun> runs;
    float unit; // of the text, to one of the shaping size's
};

PangoAttrList* AttributesOf(const std::vector<TextRun>& runs) {
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
    for (const TextRun& run : runs) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = run.begin;
            attribute->end_index = run.end;
            pango_attr_list_insert(list, attribute);
        };
        // Every run gets a size, which also makes Pango end its glyph runs where ours end.
        add(pango_attr_size_new_absolute(pango_units_from_double(kShapingSize * run.scale)));
        if (run.gap > 0) {
            const PangoRectangle box{0, 0, pango_units_from_double(kShapingSize * run.scale * run.gap), 0};
            add(pango_attr_shape_new(&box, &box));
        }
    }
    return list;
}

} // namespace

struct PangoText::Fonts {
    GlibPtr<PangoFontMap> map;
    GlibPtr<PangoContext> context;
};

PangoText::PangoText(const std::filesystem::path& fontFile) : fonts(std::make_unique<Fonts>()) {
    std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>> config(FcConfigCreate());
    if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(fontFile.c_str()))) {
        // Text in a font of the system's still lets the player find the buttons; no text at all would not.
        Log::Error("The font {} cannot be read. The system's own font stands in for it.", fontFile.string());
        config.reset(FcInitLoadConfigAndFonts());
    }
    // Made current as well, or Pango would first scan all of the system's fonts.
    FcConfigSetCurrent(config.get());

    fonts->map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts->map.get()), config.get());
    fonts->context.reset(pango_font_map_create_context(fonts->map.get()));

    // Without hinting and rounding, a layout holds at every scale.
    const std::unique_ptr<cairo_font_options_t, Releaser<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(fonts->context.get(), options.get());
    pango_context_set_round_glyph_positions(fonts->context.get(), FALSE);

    const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> font(
        pango_font_description_from_string("Nunito Ultra-Bold"));
    pango_font_description_set_absolute_size(font.get(), kShapingSize * PANGO_SCALE);
    pango_context_set_font_description(fonts->context.get(), font.get());
}

PangoText::~PangoText() = default;

std::unique_ptr<ShapedLines> PangoText::Shape(const std::string& text, const std::vector<TextRun>& runs, float fontSize,
                                              float wrapWidth) {
    constexpr float kWidestLine = 1e6F; // Pango counts 1024ths in an int
    GlibPtr<PangoLayout> layout(pango_layout_new(fonts->context.get()));
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    const std::unique_ptr<PangoAttrList, Releaser<pango_attr_list_unref>> attributes(AttributesOf(runs));
    pango_layout_set_attributes(layout.get(), attributes.get());
    if (wrapWidth > 0) {
        const float width = std::min(wrapWidth * kShapingSize / fontSize, kWidestLine);
        pango_layout_set_width(layout.get(), pango_units_from_double(width));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    return std::make_unique<PangoLines>(std::move(layout), runs, fontSize, text);
}

} // namespace Tumbo::Platform
