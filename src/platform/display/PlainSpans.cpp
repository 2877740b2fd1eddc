#include "platform/display/Spans.h"

// The loops that every target has, one pixel at a time in plain C++: what the drawer runs where the target has no
// wider ones, and what those must give.
namespace Tumbo::Platform::Spans {
namespace {

// The colour at a span's pixel, each channel held to 0 to 255.
std::uint32_t ColourAt(const std::int32_t (&colour)[4]) {
    std::uint32_t packed = 0;
    for (int channel = 0; channel < 4; ++channel)
        packed |= static_cast<std::uint32_t>(std::clamp(colour[channel] >> 16, 0, 255)) << (8 * channel);
    return packed;
}

template <Filter filter, Ink ink, bool blend>
struct Plain {
    static void Fill(const Span& span, const Sampler& sampler, std::uint32_t constant) {
        std::int32_t s = span.s, t = span.t;
        std::int32_t colour[4]{span.colour[0], span.colour[1], span.colour[2], span.colour[3]};
        std::uint32_t* target = span.target;
        for (int i = 0; i < span.count; ++i, ++target) {
            std::uint32_t source = constant;
            if constexpr (filter != Filter::Plain) {
                source = filter == Filter::Nearest ? sampler.Nearest(s, t) : sampler.Linear(s, t);
                // Far out of the picture a step may wrap, which the clamps make harmless.
                s = Step(s, span.ds);
                t = Step(t, span.dt);
            }
            if constexpr (ink == Ink::Varying) {
                const std::uint32_t here = ColourAt(colour);
                source = filter == Filter::Plain ? here : Tint(source, here);
                for (int channel = 0; channel < 4; ++channel)
                    colour[channel] = Step(colour[channel], span.step[channel]);
            } else if constexpr (filter != Filter::Plain && ink == Ink::Uniform) {
                source = Scale(source, constant);
            } else if constexpr (filter != Filter::Plain && ink == Ink::Constant) {
                source = Tint(source, constant);
            }
            if constexpr (blend) {
                if (source != 0)
                    *target = Over(source, *target);
            } else {
                *target = source;
            }
        }
    }
};

} // namespace

FillFunction ChoosePlain(Filter filter, Ink ink, bool blend) {
    return Choose<Plain>(filter, ink, blend);
}

} // namespace Tumbo::Platform::Spans
