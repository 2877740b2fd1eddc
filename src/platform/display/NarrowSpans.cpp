#include "platform/display/Spans.h"

#if defined(TUMBO_NARROW_SPANS)

#include <emmintrin.h>

namespace Tumbo::Platform::Spans {
namespace {

#if defined(TUMBO_WIDE_SPANS)
constexpr bool kWideSpans = true;
#else
constexpr bool kWideSpans = false;
#endif

// A span, as Span, with its colour and steps in registers.
struct NarrowSpan {
    std::uint32_t* target;
    int count;
    std::int32_t s, t, ds, dt;
    // The colour's channels, blue first, with 16 bits of fraction in lanes of 32, and their steps.
    __m128i colour, step;
};

// Each channel times its own factor / 255, rounded; the factors in the four lanes of 16 bits at the bottom.
inline std::uint32_t Tint(std::uint32_t pixel, __m128i factors) {
    const __m128i channels = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
    const __m128i product = _mm_mullo_epi16(channels, factors);
    const __m128i rounded = _mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), _mm_set1_epi16(128));
    const __m128i result = _mm_srli_epi16(rounded, 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(result, result)));
}

inline __m128i FactorsOf(std::uint32_t colour) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(colour)), _mm_setzero_si128());
}

// The picture sampled as the plain loops sample it, but with the four texels of a filtered pixel weighed in lanes of 16
// bits.
struct NarrowSampler : Sampler {
    // `s` and `t` are counted from the first texel's centre, and the edges are repeated beyond the picture, as a GL
    // clamps to them.
    [[gnu::always_inline]] std::uint32_t Linear(std::int32_t s, std::int32_t t) const {
        const int column = s >> kTexelBits, row = t >> kTexelBits;
        const std::uint32_t across = static_cast<std::uint32_t>(s >> 8) & 0xFF;
        const std::uint32_t down = static_cast<std::uint32_t>(t >> 8) & 0xFF;
        if (static_cast<unsigned>(column) < static_cast<unsigned>(lastColumn) &&
            static_cast<unsigned>(row) < static_cast<unsigned>(lastRow))
            return Within(texels + static_cast<std::size_t>(row) * width + column, across, down);
        return AtEdge(column, row, across, down);
    }

    // Four texels, all within the picture, weighed in lanes of 16 bits: across each row, then down, as at the edges.
    [[gnu::always_inline]] std::uint32_t Within(const std::uint32_t* topLeft, std::uint32_t across,
                                                std::uint32_t down) const {
        const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
        const auto leftward = static_cast<short>(256 - across), rightward = static_cast<short>(across);
        const __m128i sideways =
            _mm_set_epi16(rightward, rightward, rightward, rightward, leftward, leftward, leftward, leftward);
        // At most 255 * 256 in each lane, which 16 bits without a sign hold.
        const auto row = [&](const std::uint32_t* left) {
            const __m128i pair = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(left)), zero);
            const __m128i weighed = _mm_mullo_epi16(pair, sideways);
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), half), 8);
        };
        const __m128i top = row(topLeft), bottom = row(topLeft + width);
        const __m128i column = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - down))),
                                             _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(down))));
        const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(column, half), 8);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
    }

    // Two pixels weighed from the four texels from each of `first` and `second`, which lie within the picture, the
    // weights across and down in lanes of 16 bits, the first pixel's in the low four: the same colours as Within gives
    // each, in lanes of 16 bits.
    [[gnu::always_inline]] __m128i WithinPair(const std::uint32_t* first, const std::uint32_t* second,
                                              __m128i rightward, __m128i downward) const {
        const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128), whole = _mm_set1_epi16(256);
        const __m128i leftward = _mm_sub_epi16(whole, rightward), upward = _mm_sub_epi16(whole, downward);
        // The left texels of both pixels in one register, the right ones in another.
        const auto row = [&](const std::uint32_t* a, const std::uint32_t* b) {
            const __m128i pairs = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                                     _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
            const __m128i left = _mm_unpacklo_epi8(pairs, zero), right = _mm_unpackhi_epi8(pairs, zero);
            const __m128i weighed = _mm_add_epi16(_mm_mullo_epi16(left, leftward), _mm_mullo_epi16(right, rightward));
            return _mm_srli_epi16(_mm_add_epi16(weighed, half), 8);
        };
        const __m128i top = row(first, second), bottom = row(first + width, second + width);
        const __m128i column = _mm_add_epi16(_mm_mullo_epi16(top, upward), _mm_mullo_epi16(bottom, downward));
        return _mm_srli_epi16(_mm_add_epi16(column, half), 8);
    }

    // Two pixels at once, the same colours as Linear gives each.
    [[gnu::always_inline]] __m128i LinearPair(std::int32_t s0, std::int32_t t0, std::int32_t s1,
                                              std::int32_t t1) const {
        const int column0 = s0 >> kTexelBits, row0 = t0 >> kTexelBits;
        const int column1 = s1 >> kTexelBits, row1 = t1 >> kTexelBits;
        if (!Inside(column0, row0) || !Inside(column1, row1))
            return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(Linear(s0, t0))),
                                      _mm_cvtsi32_si128(static_cast<int>(Linear(s1, t1))));
        const auto lanes = [](std::int32_t value) {
            return static_cast<short>(static_cast<std::uint32_t>(value) >> 8 & 0xFF);
        };
        const short across0 = lanes(s0), across1 = lanes(s1), down0 = lanes(t0), down1 = lanes(t1);
        const __m128i mixed =
            WithinPair(texels + static_cast<std::size_t>(row0) * width + column0,
                       texels + static_cast<std::size_t>(row1) * width + column1,
                       _mm_set_epi16(across1, across1, across1, across1, across0, across0, across0, across0),
                       _mm_set_epi16(down1, down1, down1, down1, down0, down0, down0, down0));
        return _mm_packus_epi16(mixed, _mm_setzero_si128());
    }
};

// The colour at a span's pixel, its channels from 0 to 255 in lanes of 16 bits.
inline __m128i FactorsAt(const NarrowSpan& span) {
    const __m128i whole = _mm_srai_epi32(span.colour, 16);
    const __m128i lanes = _mm_packs_epi32(whole, whole);
    return _mm_min_epi16(_mm_max_epi16(lanes, _mm_setzero_si128()), _mm_set1_epi16(255));
}

// Four pixels at once, each as the functions above give it for one: in lanes of 16 bits every product of two channels
// fits, and the rounding is the same.
inline __m128i Scaled4(__m128i pixels, __m128i factorsLow, __m128i factorsHigh) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const auto scale = [&](__m128i channels, __m128i factors) {
        const __m128i product = _mm_mullo_epi16(channels, factors);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), half), 8);
    };
    return _mm_packus_epi16(scale(_mm_unpacklo_epi8(pixels, zero), factorsLow),
                            scale(_mm_unpackhi_epi8(pixels, zero), factorsHigh));
}

inline __m128i Over4(__m128i sources, __m128i targets) {
    const __m128i zero = _mm_setzero_si128();
    // 255 less each source's alpha, in all four of its channels.
    __m128i rest = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(sources, 24));
    rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 8));
    rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
    return _mm_adds_epu8(sources, Scaled4(targets, _mm_unpacklo_epi8(rest, zero), _mm_unpackhi_epi8(rest, zero)));
}

// Two registers of two pixels each.
struct Pairs {
    __m128i low, high;
};

// Four weights of 0 to 255 in lanes of 32 bits, each in the four lanes of 16 bits of its pixel: the first two pixels'
// and the last two's.
inline Pairs Spread(__m128i weights) {
    const __m128i doubled = _mm_or_si128(weights, _mm_slli_epi32(weights, 16));
    return {_mm_unpacklo_epi32(doubled, doubled), _mm_unpackhi_epi32(doubled, doubled)};
}

// The filtering's weight at a position, as Linear takes it: the top 8 bits of its fraction, in each lane of 32 bits.
inline __m128i WeightsOf(__m128i positions) {
    return _mm_and_si128(_mm_srli_epi32(positions, 8), _mm_set1_epi32(0xFF));
}

// The same of one position, in every lane of 16 bits.
inline __m128i WeightOf(std::int32_t position) {
    return _mm_set1_epi16(static_cast<short>(static_cast<std::uint32_t>(position) >> 8 & 0xFF));
}

// Filtered texel for pixel off the grid, along one pair of rows from `top`: one weight across and one down, and each
// pixel's right texels are the next one's left, so rows of four are read at once. From the `done`th pixel, four at a
// time for as long as they lie within the picture; returns how many are done then.
template <typename Four>
[[gnu::always_inline]] inline int FoursOffGrid(NarrowSpan& span, const NarrowSampler& sampler, const std::uint32_t* top,
                                               __m128i downward, int done, Four&& four) {
    const __m128i half = _mm_set1_epi16(128), whole = _mm_set1_epi16(256), zero = _mm_setzero_si128();
    const __m128i rightward = WeightOf(span.s);
    const __m128i leftward = _mm_sub_epi16(whole, rightward), upward = _mm_sub_epi16(whole, downward);
    const auto across = [&](__m128i left, __m128i right) {
        const __m128i weighed = _mm_add_epi16(_mm_mullo_epi16(left, leftward), _mm_mullo_epi16(right, rightward));
        return _mm_srli_epi16(_mm_add_epi16(weighed, half), 8);
    };
    const auto row = [&](const std::uint32_t* left) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(left));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + 1));
        return Pairs{across(_mm_unpacklo_epi8(here, zero), _mm_unpacklo_epi8(next, zero)),
                     across(_mm_unpackhi_epi8(here, zero), _mm_unpackhi_epi8(next, zero))};
    };
    const auto down = [&](__m128i upper, __m128i lower) {
        const __m128i column = _mm_add_epi16(_mm_mullo_epi16(upper, upward), _mm_mullo_epi16(lower, downward));
        return _mm_srli_epi16(_mm_add_epi16(column, half), 8);
    };
    const int column = span.s >> kTexelBits;
    // The pixel `k` on lies within while column + k < lastColumn.
    const int fours = std::min((span.count - done) / 4, (sampler.lastColumn - column) / 4);
    const std::uint32_t* at = top + column;
    for (int n = 0; n < fours; ++n, at += 4) {
        const Pairs upper = row(at), lower = row(at + sampler.width);
        four(_mm_packus_epi16(down(upper.low, lower.low), down(upper.high, lower.high)));
    }
    span.s = Ahead(span.s, span.ds, 4 * fours);
    return done + 4 * fours;
}

// Filtered along one pair of rows from `top`, with one weight down, four at a time from the `done`th pixel while
// `inside` their texels lie within the picture; returns how many are done then.
template <typename Inside, typename Four>
[[gnu::always_inline]] inline int FoursAlongRows(NarrowSpan& span, const NarrowSampler& sampler,
                                                 const std::uint32_t* top, __m128i downward, int done, Inside&& inside,
                                                 Four&& four) {
    __m128i positions =
        _mm_set_epi32(Ahead(span.s, span.ds, 3), Ahead(span.s, span.ds, 2), Ahead(span.s, span.ds, 1), span.s);
    const __m128i stride = _mm_set1_epi32(Ahead(0, span.ds, 4));
    for (; done + 4 <= span.count && inside(3); done += 4) {
        const Pairs across = Spread(WeightsOf(positions));
        const std::int32_t s1 = Ahead(span.s, span.ds, 1), s2 = Ahead(span.s, span.ds, 2);
        const std::int32_t s3 = Ahead(span.s, span.ds, 3);
        const __m128i low =
            sampler.WithinPair(top + (span.s >> kTexelBits), top + (s1 >> kTexelBits), across.low, downward);
        const __m128i high =
            sampler.WithinPair(top + (s2 >> kTexelBits), top + (s3 >> kTexelBits), across.high, downward);
        four(_mm_packus_epi16(low, high));
        span.s = Ahead(span.s, span.ds, 4);
        positions = _mm_add_epi32(positions, stride);
    }
    return done;
}

// Filtered anywhere in the picture: four pixels' positions stepped on together, from the `done`th pixel while `inside`
// their texels lie within it; returns how many are done then.
template <typename Inside, typename Four>
[[gnu::always_inline]] inline int FoursAnywhere(NarrowSpan& span, const NarrowSampler& sampler, int done,
                                                Inside&& inside, Four&& four) {
    __m128i ss = _mm_set_epi32(Ahead(span.s, span.ds, 3), Ahead(span.s, span.ds, 2), Ahead(span.s, span.ds, 1), span.s);
    __m128i ts = _mm_set_epi32(Ahead(span.t, span.dt, 3), Ahead(span.t, span.dt, 2), Ahead(span.t, span.dt, 1), span.t);
    const __m128i sStride = _mm_set1_epi32(Ahead(0, span.ds, 4)), tStride = _mm_set1_epi32(Ahead(0, span.dt, 4));
    const auto texel = [&](int ahead) {
        const std::int32_t s = Ahead(span.s, span.ds, ahead), t = Ahead(span.t, span.dt, ahead);
        return sampler.texels + static_cast<std::size_t>(t >> kTexelBits) * sampler.width + (s >> kTexelBits);
    };
    for (; done + 4 <= span.count && inside(3); done += 4) {
        const Pairs across = Spread(WeightsOf(ss)), down = Spread(WeightsOf(ts));
        four(_mm_packus_epi16(sampler.WithinPair(texel(0), texel(1), across.low, down.low),
                              sampler.WithinPair(texel(2), texel(3), across.high, down.high)));
        span.s = Ahead(span.s, span.ds, 4);
        span.t = Ahead(span.t, span.dt, 4);
        ss = _mm_add_epi32(ss, sStride);
        ts = _mm_add_epi32(ts, tStride);
    }
    return done;
}

// Filtered pixels from the start of a span, the same colours as Linear gives each: one at a time by `one` where they
// reach beyond the picture's edge, then eight at a time by `eight` where it can, then four at a time by `four` for as
// long as all their texels lie within it. What lies within a picture is a rectangle, so a span's pixels that do are
// one run. Returns how many it put, and leaves the span's position after them, to go on from there.
template <typename One, typename Eight, typename Four>
[[gnu::always_inline]] inline int Filtered(NarrowSpan& span, const NarrowSampler& sampler, One&& one, Eight&& eight,
                                           Four&& four) {
    const auto inside = [&](int ahead) {
        return sampler.Inside(Ahead(span.s, span.ds, ahead) >> kTexelBits, Ahead(span.t, span.dt, ahead) >> kTexelBits);
    };
    int done = 0;
    for (; done < span.count && !inside(0); ++done)
        one();
    done += eight(span.count - done);
    if (done + 4 > span.count || !inside(3))
        return done;
    if (span.dt != 0)
        return FoursAnywhere(span, sampler, done, inside, four);
    const std::uint32_t* top = sampler.texels + static_cast<std::size_t>(span.t >> kTexelBits) * sampler.width;
    const __m128i downward = WeightOf(span.t);
    if (span.ds == 1 << kTexelBits)
        return FoursOffGrid(span, sampler, top, downward, done, four);
    return FoursAlongRows(span, sampler, top, downward, done, inside, four);
}

// Fills one span, in named steps that the compiler puts back together: each is inlined into FillSpan, whose loops then
// keep the span's position, colour and target in registers as one function's would.
//
// With `wide`, a filtered span's pixels that lie within the picture, a span of one colour and one whose texels lie
// along a row, forwards, are put eight at a time by the loops built with AVX2, and those that are left as without.
template <Filter filter, Ink ink, bool blend, bool wide>
class SpanFiller {
public:
    // Handed over by address and taken field by field: the caller has just written its fields one by one, and a copy
    // made a vector at a time, as passing it by value is, would wait at each row for those writes to land.
    [[gnu::always_inline]] SpanFiller(const Span& from, const Sampler& plain, std::uint32_t constant)
        : span{from.target, from.count, from.s, from.t, from.ds, from.dt, _mm_setzero_si128(), _mm_setzero_si128()},
          sampler{plain}, target(from.target), constant(constant), factors(FactorsOf(constant)),
          tint(_mm_unpacklo_epi64(factors, factors)), uniform(_mm_set1_epi16(static_cast<short>(constant))) {
        if constexpr (ink == Ink::Varying) {
            span.colour = _mm_set_epi32(from.colour[3], from.colour[2], from.colour[1], from.colour[0]);
            span.step = _mm_set_epi32(from.step[3], from.step[2], from.step[1], from.step[0]);
        }
        if constexpr (filter == Filter::Nearest)
            FindRow();
    }

    // A colour, or texels along a row: four at a time. Returns how many it put.
    [[gnu::always_inline]] int FourAlongRow() {
        int i = 0;
        if constexpr (filter == Filter::Plain && wide) {
            i = WideSpans::Plain<blend>(target, span.count, constant);
            target += i;
        } else if constexpr (filter == Filter::Nearest && wide) {
            if (texel && direction > 0) {
                i = WideSpans::Copied<ink, blend>(target, texel, span.count, constant);
                target += i;
                texel += i;
            }
        }
        for (; i + 4 <= span.count && (filter == Filter::Plain || texel); i += 4, target += 4) {
            __m128i sources;
            if constexpr (filter == Filter::Plain) {
                sources = _mm_set1_epi32(static_cast<int>(constant));
            } else if (direction > 0) {
                sources = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel));
                texel += 4;
            } else {
                sources = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texel - 3)), 0x1B);
                texel -= 4;
            }
            Put(Tinted(sources));
        }
        return i;
    }

    // Filtered pixels, eight or four at a time where their texels lie within the picture, then four at a time
    // anywhere; or texels that do not lie along a row, and colours that vary. Returns how many it put.
    [[gnu::always_inline]] int FourFiltered() {
        int i = 0;
        if constexpr (filter == Filter::Linear)
            i = Filtered(
                span, sampler, [&]() __attribute__((always_inline)) { PutOne(); },
                [&](int count) __attribute__((always_inline)) { return EightWide(count); },
                [&](__m128i sources) __attribute__((always_inline)) {
                    Put(Inked4(sources));
                    target += 4;
                });
        for (; i + 4 <= span.count; i += 4, target += 4) {
            __m128i sources = _mm_setzero_si128();
            if constexpr (filter == Filter::Linear) {
                const __m128i first = Pair();
                sources = _mm_unpacklo_epi64(first, Pair());
            } else if constexpr (filter == Filter::Nearest) {
                const std::uint32_t first = Sample(), second = Sample(), third = Sample();
                sources = _mm_set_epi32(static_cast<int>(Sample()), static_cast<int>(third), static_cast<int>(second),
                                        static_cast<int>(first));
            }
            if constexpr (ink == Ink::Varying && filter == Filter::Plain) {
                const Pairs colours = Varying();
                sources = _mm_packus_epi16(colours.low, colours.high);
            } else {
                sources = Inked4(sources);
            }
            Put(sources);
        }
        return i;
    }

    // The rest, one pixel at a time from the `done`th.
    [[gnu::always_inline]] void OneByOne(int done) {
        for (int i = done; i < span.count; ++i)
            PutOne();
    }

private:
    // Texel for pixel, the texels of a span lie along one row, one after another: forwards or, mirrored, backwards.
    [[gnu::always_inline]] void FindRow() {
        const int first = span.s >> kTexelBits, row = span.t >> kTexelBits;
        direction = span.ds > 0 ? 1 : -1;
        const int last = first + direction * (span.count - 1);
        if (span.dt == 0 && row >= 0 && row <= sampler.lastRow && std::min(first, last) >= 0 &&
            std::max(first, last) <= sampler.lastColumn)
            texel = sampler.texels + static_cast<std::size_t>(row) * sampler.width + first;
    }

    // The picture's colour at the pixel that the span has come to, stepping on.
    [[gnu::always_inline]] std::uint32_t Sample() {
        if constexpr (filter == Filter::Plain) {
            return constant;
        } else {
            std::uint32_t source;
            if constexpr (filter == Filter::Nearest) {
                if (texel) {
                    source = *texel;
                    texel += direction;
                } else {
                    source = sampler.Nearest(span.s, span.t);
                }
            } else {
                source = sampler.Linear(span.s, span.t);
            }
            // Far out of the picture a step may wrap, which the clamps and the row's bounds make harmless.
            span.s = Step(span.s, span.ds);
            span.t = Step(span.t, span.dt);
            return source;
        }
    }

    // The colour drawn there, stepping the colour on where it varies.
    [[gnu::always_inline]] std::uint32_t Inked(std::uint32_t source) {
        if constexpr (filter == Filter::Plain && ink == Ink::Varying) {
            const __m128i lanes = FactorsAt(span);
            source = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
        } else if constexpr (filter != Filter::Plain && ink == Ink::Uniform) {
            source = Scale(source, constant);
        } else if constexpr (filter != Filter::Plain && ink == Ink::Constant) {
            source = Tint(source, factors);
        } else if constexpr (filter != Filter::Plain && ink == Ink::Varying) {
            source = Tint(source, FactorsAt(span));
        }
        if constexpr (ink == Ink::Varying)
            span.colour = _mm_add_epi32(span.colour, span.step);
        return source;
    }

    // The next pixel, sampled, inked and put.
    [[gnu::always_inline]] void PutOne() {
        const std::uint32_t source = Inked(Sample());
        if constexpr (blend) {
            if (source != 0)
                *target = Over(source, *target);
        } else {
            *target = source;
        }
        ++target;
    }

    // Four pixels blended at a time, the same colours as one by one: what is wholly transparent leaves the target as
    // it is, and what is wholly opaque replaces it.
    [[gnu::always_inline]] void Put(__m128i sources) {
        auto* into = reinterpret_cast<__m128i*>(target);
        if constexpr (blend) {
            const __m128i zero = _mm_setzero_si128();
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(sources, zero)) == 0xFFFF)
                return;
            const __m128i opaque = _mm_cmpeq_epi32(_mm_srli_epi32(sources, 24), _mm_set1_epi32(255));
            if (_mm_movemask_epi8(opaque) != 0xFFFF)
                sources = Over4(sources, _mm_loadu_si128(into));
        }
        _mm_storeu_si128(into, sources);
    }

    // Four pixels of a picture in the span's ink.
    [[gnu::always_inline]] __m128i Tinted(__m128i sources) const {
        if constexpr (filter != Filter::Plain && ink == Ink::Uniform)
            return Scaled4(sources, uniform, uniform);
        else if constexpr (filter != Filter::Plain && ink == Ink::Constant)
            return Scaled4(sources, tint, tint);
        else
            return sources;
    }

    // The same where the ink may vary, stepping the colour on.
    [[gnu::always_inline]] __m128i Inked4(__m128i sources) {
        if constexpr (ink == Ink::Varying) {
            const Pairs colours = Varying();
            return Scaled4(sources, colours.low, colours.high);
        } else {
            return Tinted(sources);
        }
    }

    // Two filtered pixels kept in a register: written out and read back, they would wait on the store.
    [[gnu::always_inline]] __m128i Pair() {
        const std::int32_t s1 = Step(span.s, span.ds), t1 = Step(span.t, span.dt);
        const __m128i two = sampler.LinearPair(span.s, span.t, s1, t1);
        span.s = Step(s1, span.ds);
        span.t = Step(t1, span.dt);
        return two;
    }

    // The colours of four pixels where they vary, two to a register in lanes of 16 bits, stepping on.
    [[gnu::always_inline]] Pairs Varying() {
        const auto two = [&] {
            const __m128i first = _mm_srai_epi32(span.colour, 16);
            span.colour = _mm_add_epi32(span.colour, span.step);
            const __m128i second = _mm_srai_epi32(span.colour, 16);
            span.colour = _mm_add_epi32(span.colour, span.step);
            return _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(first, second), _mm_setzero_si128()),
                                 _mm_set1_epi16(255));
        };
        const __m128i low = two();
        return Pairs{low, two()};
    }

    // Eight at a time with AVX2, of `count` pixels left, where they lie within the picture; how many it put.
    [[gnu::always_inline]] int EightWide(int count) {
        if constexpr (wide && ink != Ink::Varying) {
            if (count < 8)
                return 0;
            const int put =
                WideSpans::Filtered<ink, blend>({target, count, span.s, span.t, span.ds, span.dt, sampler.texels,
                                                 sampler.width, sampler.lastColumn, sampler.lastRow, constant});
            target += put;
            span.s = Ahead(span.s, span.ds, put);
            span.t = Ahead(span.t, span.dt, put);
            return put;
        } else {
            return 0;
        }
    }

    NarrowSpan span;
    const NarrowSampler sampler;
    std::uint32_t* target;
    const std::uint32_t constant;
    const __m128i factors, tint, uniform;
    const std::uint32_t* texel = nullptr;
    int direction = 0;
};

template <Filter filter, Ink ink, bool blend, bool wide>
void FillSpan(const Span& from, const Sampler& plain, std::uint32_t constant) {
    SpanFiller<filter, ink, blend, wide> filler(from, plain, constant);
    if constexpr (ink != Ink::Varying && filter != Filter::Linear)
        filler.OneByOne(filler.FourAlongRow());
    else
        filler.OneByOne(filler.FourFiltered());
}

// The loops for a kind of span, four pixels at a time.
template <Filter filter, Ink ink, bool blend>
struct Narrow {
    static constexpr FillFunction Fill = &FillSpan<filter, ink, blend, false>;
};

// The same, with AVX2's loops where they have one for the kind.
template <Filter filter, Ink ink, bool blend>
struct Wide {
    static constexpr bool kWider = ink != Ink::Varying;
    static constexpr FillFunction Fill = &FillSpan < filter, ink, blend, kWider &&kWideSpans > ;
};

} // namespace

FillFunction ChooseNarrow(Filter filter, Ink ink, bool blend, bool wide) {
    return wide ? Choose<Wide>(filter, ink, blend) : Choose<Narrow>(filter, ink, blend);
}

} // namespace Tumbo::Platform::Spans

#endif
