#include "platform/display/WideSpans.h"

#if defined(TUMBO_WIDE_SPANS)
#if !defined(__AVX2__)
#error "The wide spans are built for AVX2 wherever the target is x86-64"
#endif

#include <immintrin.h>

#include <cstddef>

// Built with AVX2: see WideSpans.h. Nothing here may call what another file defines inline, nor define what another
// file might call. The small steps are inlined whatever the compiler would judge: a loop that calls one pays for
// passing its registers through memory.
namespace Tumbo::Platform::WideSpans {
namespace {

constexpr int kTexelBits = 16;

// Eight pixels in lanes of 16 bits, in the order that packing them to bytes puts right: pixels 0, 1, 4 and 5 in one
// register and 2, 3, 6 and 7 in the other, as the instructions work within each half of a register.
struct Eight {
    __m256i low, high;
};

// Four values in each half of a register, as lanes of 32 bits, each spread over the four lanes of 16 bits of its
// pixel.
[[gnu::always_inline]] inline Eight Spread(__m256i values) {
    const __m256i doubled = _mm256_or_si256(values, _mm256_slli_epi32(values, 16));
    return {_mm256_unpacklo_epi32(doubled, doubled), _mm256_unpackhi_epi32(doubled, doubled)};
}

// The filtering's weight at each position, the top 8 bits of its fraction, times 128: what Towards takes.
[[gnu::always_inline]] inline __m256i WeightsOf(__m256i positions) {
    return _mm256_and_si256(_mm256_srli_epi32(positions, 1), _mm256_set1_epi32(0xFF << 7));
}
[[gnu::always_inline]] inline __m256i WeightOf(std::int32_t position) {
    return _mm256_set1_epi16(static_cast<short>((static_cast<std::uint32_t>(position) >> 8 & 0xFF) << 7));
}

// From `from` towards `to` by a weight of 0 to 255 over 256, rounded, as (from * (256 - w) + to * w + 128) >> 8: that
// is from + ((to - from) * w + 128) >> 8, the shift rounding down, which the rounded high half of the product with w *
// 128 gives exactly. One product in place of two.
[[gnu::always_inline]] inline __m256i Towards(__m256i from, __m256i to, __m256i weight128) {
    return _mm256_add_epi16(from, _mm256_mulhrs_epi16(_mm256_sub_epi16(to, from), weight128));
}

// Each channel times its factor / 255, rounded, as the narrower loops scale.
[[gnu::always_inline]] inline __m256i Scaled(__m256i channels, __m256i factors) {
    const __m256i product = _mm256_mullo_epi16(channels, factors);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), _mm256_set1_epi16(128)), 8);
}

// Two texels side by side for each of four pixels: their left texels' channels and their right ones'.
struct Sides {
    __m256i left, right;
};

// The pairs of texels of pixels `a` and `b` in the low half and `c` and `d` in the high, each read at its offset from
// `texels`, as bytes. Gathering them takes longer.
[[gnu::always_inline]] inline __m256i Pairs(const std::uint32_t* texels, const std::int32_t* offsets, int a, int b,
                                            int c, int d) {
    const auto pairs = [&](int first, int second) {
        return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + offsets[first])),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + offsets[second])));
    };
    return _mm256_inserti128_si256(_mm256_castsi128_si256(pairs(a, b)), pairs(c, d), 1);
}

// Those pairs as their left texels' channels and their right ones'.
[[gnu::always_inline]] inline Sides Unpacked(__m256i pairs) {
    const __m256i zero = _mm256_setzero_si256();
    return {_mm256_unpacklo_epi8(pairs, zero), _mm256_unpackhi_epi8(pairs, zero)};
}

// Whether every texel that eight pixels weigh is wholly transparent, which makes each of them so, whatever the weights
// and the ink: blended, they leave the target as it is, and need not be weighed. Most pictures have clear corners and
// margins around what they show, and a moving one is filtered over all of its quad.
[[gnu::always_inline]] inline bool AllClear(__m256i a, __m256i b, __m256i c, __m256i d) {
    const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
    return _mm256_testz_si256(any, any) != 0;
}

// The four texels around each pixel weighed across each row, then down, as the narrower loops do.
[[gnu::always_inline]] inline __m256i Bilinear(const Sides& top, const Sides& bottom, __m256i across, __m256i down) {
    return Towards(Towards(top.left, top.right, across), Towards(bottom.left, bottom.right, across), down);
}

template <Ink ink>
[[gnu::always_inline]] inline Eight Inked(Eight pixels, __m256i factors) {
    if constexpr (ink != Ink::None) {
        pixels.low = Scaled(pixels.low, factors);
        pixels.high = Scaled(pixels.high, factors);
    }
    return pixels;
}

// Over what lies below: the source plus the target scaled by what the source leaves of it.
[[gnu::always_inline]] inline __m256i Over(__m256i sources, __m256i targets) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sources, 0xFF), 0xFF);
    return _mm256_add_epi16(sources, Scaled(targets, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
}

// Eight pixels put, blended as the narrower loops blend: what is wholly transparent leaves the target as it is, what
// is wholly opaque replaces it. Packing to bytes clamps the sums at 255, as adding bytes with saturation does.
template <bool blend>
[[gnu::always_inline]] inline void Put(std::uint32_t* target, Eight pixels) {
    auto* into = reinterpret_cast<__m256i*>(target);
    if constexpr (blend) {
        const __m256i any = _mm256_or_si256(pixels.low, pixels.high);
        if (_mm256_testz_si256(any, any))
            return;
        // Each channel is at most 255, so both alphas are 255 where their bits in common are.
        const __m256i colours = _mm256_set1_epi64x(0x000000FF00FF00FF);
        const __m256i common = _mm256_or_si256(_mm256_and_si256(pixels.low, pixels.high), colours);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(common, _mm256_set1_epi16(255))) != -1) {
            const __m256i targets = _mm256_loadu_si256(into), zero = _mm256_setzero_si256();
            pixels.low = Over(pixels.low, _mm256_unpacklo_epi8(targets, zero));
            pixels.high = Over(pixels.high, _mm256_unpackhi_epi8(targets, zero));
        }
    }
    _mm256_storeu_si256(into, _mm256_packus_epi16(pixels.low, pixels.high));
}

// The factors that the ink scales each channel by, in the four lanes of 16 bits of every pixel.
template <Ink ink>
__m256i FactorsOf(std::uint32_t constant) {
    if constexpr (ink == Ink::Uniform)
        return _mm256_set1_epi16(static_cast<short>(constant));
    const auto channel = [&](int shift) { return static_cast<long long>(constant >> shift & 0xFF); };
    return _mm256_set1_epi64x(channel(0) | channel(8) << 16 | channel(16) << 32 | channel(24) << 48);
}

// Whether each lane of 32 bits is below `last` where both are taken without a sign: the sign bit flipped in both,
// as the comparison has one.
[[gnu::always_inline]] inline __m256i Below(__m256i values, __m256i lastFlipped) {
    return _mm256_cmpgt_epi32(lastFlipped, _mm256_xor_si256(values, _mm256_set1_epi32(INT32_MIN)));
}

// The positions of eight pixels a step apart, from `from` on.
[[gnu::always_inline]] inline __m256i Along(std::int32_t from, std::int32_t step) {
    return _mm256_add_epi32(_mm256_set1_epi32(from),
                            _mm256_mullo_epi32(_mm256_set1_epi32(step), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
}

[[gnu::always_inline]] inline std::int32_t Ahead(std::int32_t value, std::int32_t by, int ahead) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                     static_cast<std::uint32_t>(by) * static_cast<std::uint32_t>(ahead));
}

// The positions of a span's pixels, eight at a time, stepped on together, and the picture's last column and row to
// hold them to, with the sign bit flipped as Below takes them.
struct Positions {
    __m256i ss, ts;
    __m256i sStride, tStride, lastColumn, lastRow;

    [[gnu::always_inline]] explicit Positions(const Run& run)
        : ss(Along(run.s, run.ds)), ts(Along(run.t, run.dt)), sStride(_mm256_set1_epi32(Ahead(0, run.ds, 8))),
          tStride(_mm256_set1_epi32(Ahead(0, run.dt, 8))), lastColumn(_mm256_set1_epi32(run.lastColumn ^ INT32_MIN)),
          lastRow(_mm256_set1_epi32(run.lastRow ^ INT32_MIN)) {}

    [[gnu::always_inline]] __m256i Columns() const { return _mm256_srai_epi32(ss, kTexelBits); }
    [[gnu::always_inline]] __m256i Rows() const { return _mm256_srai_epi32(ts, kTexelBits); }
    // Whether each pixel's texels all lie within the picture; with `level`, the rows are known to.
    template <bool level>
    [[gnu::always_inline]] __m256i Within() const {
        const __m256i columns = Below(Columns(), lastColumn);
        return level ? columns : _mm256_and_si256(columns, Below(Rows(), lastRow));
    }

    [[gnu::always_inline]] void Next() {
        ss = _mm256_add_epi32(ss, sStride);
        ts = _mm256_add_epi32(ts, tStride);
    }
};

// How eight pixels' texels are read: each pixel's pair of texels in each row on its own, or picked from rows of eight
// (Window) or of sixteen read at once, where every pixel's columns lie within that many of the leftmost's.
enum class Reads { Pairs, Eight, Sixteen };

// The texels of eight pixels in one row from `row` on, the leftmost at `from`, the others `indices` further: each
// pixel's left texel and its right one, in the pixels' order, picked from rows of eight read at once and again one
// texel on.
struct Window {
    __m256i left, right;
};
template <Reads reads>
[[gnu::always_inline]] inline Window Windowed(const std::uint32_t* row, int from, __m256i indices) {
    const auto load = [&](int at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + from + at)); };
    if constexpr (reads == Reads::Eight) {
        return {_mm256_permutevar8x32_epi32(load(0), indices), _mm256_permutevar8x32_epi32(load(1), indices)};
    } else {
        // The permutation takes the low three bits of each index: those of 8 and more pick from the second eight.
        const __m256i second = _mm256_cmpgt_epi32(indices, _mm256_set1_epi32(7));
        const auto pick = [&](int at) {
            return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(load(at), indices),
                                      _mm256_permutevar8x32_epi32(load(at + 8), indices), second);
        };
        return {pick(0), pick(1)};
    }
}

// What each way reads: how many columns from the leftmost it can pick from, and how many texels past it it reads.
constexpr int kColumnsPicked[] = {0, 8, 16};
constexpr int kReadsPast[] = {0, 9, 17};

// Eight pixels at a time, anywhere or with `level` along one pair of rows, whose texels are counted from `base`: their
// positions stepped on together, every one of them checked to lie within the picture, so that no step that wraps far
// out can lead a read astray. Eight of which only some lie within are left to the narrower loops: putting only those
// here, under a mask, was no faster.
template <Ink ink, bool blend, bool level>
int InPairs(const Run& run, const std::uint32_t* base) {
    const int count = run.count, width = run.width;
    const __m256i factors = FactorsOf<ink>(run.constant);
    Positions positions(run);
    const __m256i widths = _mm256_set1_epi32(width), down = WeightOf(run.t);
    std::uint32_t* target = run.target;
    int done = 0;
    for (; done + 8 <= count; done += 8, target += 8) {
        const __m256i columns = positions.Columns(), within = positions.Within<level>();
        const __m256i offsets =
            level ? columns : _mm256_add_epi32(_mm256_mullo_epi32(positions.Rows(), widths), columns);
        if (_mm256_movemask_epi8(within) != -1)
            break;
        const Eight across = Spread(WeightsOf(positions.ss));
        const Eight downs = level ? Eight{down, down} : Spread(WeightsOf(positions.ts));
        alignas(32) std::int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), offsets);
        const __m256i topLow = Pairs(base, at, 0, 1, 4, 5), bottomLow = Pairs(base + width, at, 0, 1, 4, 5);
        const __m256i topHigh = Pairs(base, at, 2, 3, 6, 7), bottomHigh = Pairs(base + width, at, 2, 3, 6, 7);
        if (!blend || !AllClear(topLow, bottomLow, topHigh, bottomHigh)) {
            const Eight pixels{Bilinear(Unpacked(topLow), Unpacked(bottomLow), across.low, downs.low),
                               Bilinear(Unpacked(topHigh), Unpacked(bottomHigh), across.high, downs.high)};
            Put<blend>(target, Inked<ink>(pixels, factors));
        }
        positions.Next();
    }
    return done;
}

// The least column or row, in whole texels, of the eight pixels from `done` on: the first and last pixels' bound the
// others', as positions step evenly along a span.
[[gnu::always_inline]] inline int Least(std::int32_t start, std::int32_t step, int done) {
    const int first = Ahead(start, step, done) >> kTexelBits, last = Ahead(start, step, done + 7) >> kTexelBits;
    return first < last ? first : last;
}

// The same, for a span whose eight pixels' texels lie within `reads` columns of the leftmost's and, turned, within two
// rows side by side: read as rows of texels and picked from there. Stops where the rows would reach past the picture's
// last texel.
//
// A moving picture is most often scaled by about one, and turned a little, which takes a quarter of the reads of each
// pixel's pairs so.
template <Ink ink, bool blend, bool level, Reads reads>
int FromRows(const Run& run, const std::uint32_t* base) {
    const int count = run.count, width = run.width;
    const std::int32_t ds = run.ds, dt = run.dt;
    const __m256i factors = FactorsOf<ink>(run.constant);
    Positions positions(run);
    const __m256i down = WeightOf(run.t), zero = _mm256_setzero_si256();
    const std::ptrdiff_t texelCount = static_cast<std::ptrdiff_t>(width) * (run.lastRow + 1);
    // The rows read below the top one: turned, a pixel's texels may lie a row further down than the others'.
    constexpr int kRowsBelow = level ? 1 : 2;
    const int levelRow = level ? static_cast<int>((base - run.texels) / width) : 0;
    std::uint32_t* target = run.target;
    int done = 0;
    for (; done + 8 <= count; done += 8, target += 8) {
        const __m256i columns = positions.Columns(), within = positions.Within<level>();
        const __m256i rows = level ? zero : positions.Rows();
        const int leftmost = Least(run.s, ds, done), topRow = level ? levelRow : Least(run.t, dt, done);
        if (_mm256_movemask_epi8(within) != -1 ||
            static_cast<std::ptrdiff_t>(topRow + kRowsBelow) * width + leftmost + kReadsPast[static_cast<int>(reads)] >
                texelCount)
            break;
        const __m256i indices = _mm256_sub_epi32(columns, _mm256_set1_epi32(leftmost));
        const std::uint32_t* at = run.texels + static_cast<std::ptrdiff_t>(topRow) * width;
        Window top = Windowed<reads>(at, leftmost, indices), bottom = Windowed<reads>(at + width, leftmost, indices);
        if constexpr (!level) {
            // The pixels a row further down take their top texels from the row that is the others' bottom.
            const Window lowest = Windowed<reads>(at + 2 * width, leftmost, indices);
            const __m256i further = _mm256_cmpgt_epi32(rows, _mm256_set1_epi32(topRow));
            top = {_mm256_blendv_epi8(top.left, bottom.left, further),
                   _mm256_blendv_epi8(top.right, bottom.right, further)};
            bottom = {_mm256_blendv_epi8(bottom.left, lowest.left, further),
                      _mm256_blendv_epi8(bottom.right, lowest.right, further)};
        }
        if (!blend || !AllClear(top.left, top.right, bottom.left, bottom.right)) {
            const Eight across = Spread(WeightsOf(positions.ss));
            const Eight downs = level ? Eight{down, down} : Spread(WeightsOf(positions.ts));
            const auto sides = [&](const Window& window, bool low) {
                return low ? Sides{_mm256_unpacklo_epi8(window.left, zero), _mm256_unpacklo_epi8(window.right, zero)}
                           : Sides{_mm256_unpackhi_epi8(window.left, zero), _mm256_unpackhi_epi8(window.right, zero)};
            };
            const Eight pixels{Bilinear(sides(top, true), sides(bottom, true), across.low, downs.low),
                               Bilinear(sides(top, false), sides(bottom, false), across.high, downs.high)};
            Put<blend>(target, Inked<ink>(pixels, factors));
        }
        positions.Next();
    }
    return done;
}

// A span's filtered pixels from rows of texels where they lie close enough together, and by pairs from where they
// do not: the columns of eight pixels lie at most 7 * |ds| apart, and so within one more column than that, and their
// rows likewise. Turned, picking from rows of sixteen takes longer than reading pairs.
template <Ink ink, bool blend, bool level>
int Scattered(const Run& run, const std::uint32_t* base) {
    const auto within = [](std::int32_t step, int columns) {
        const std::int64_t magnitude = step < 0 ? -static_cast<std::int64_t>(step) : step;
        return 7 * magnitude < static_cast<std::int64_t>(columns - 1) << kTexelBits;
    };
    int done = 0;
    if (level || within(run.dt, 2)) {
        if (within(run.ds, kColumnsPicked[static_cast<int>(Reads::Eight)]))
            done = FromRows<ink, blend, level, Reads::Eight>(run, base);
        else if constexpr (level)
            if (within(run.ds, kColumnsPicked[static_cast<int>(Reads::Sixteen)]))
                done = FromRows<ink, blend, level, Reads::Sixteen>(run, base);
    }
    if (done == 0)
        return InPairs<ink, blend, level>(run, base);
    if (done + 8 > run.count)
        return done;
    Run rest = run;
    rest.target += done;
    rest.count -= done;
    rest.s = Ahead(run.s, run.ds, done);
    rest.t = Ahead(run.t, run.dt, done);
    return done + InPairs<ink, blend, level>(rest, base);
}

} // namespace

template <Ink ink, bool blend>
int Filtered(const Run& run) {
    static_assert(ink != Ink::Varying);
    if (run.dt != 0)
        return Scattered<ink, blend, false>(run, run.texels);
    // Along one pair of rows, the texels are counted from the first of them.
    const int row = run.t >> kTexelBits;
    if (static_cast<unsigned>(row) >= static_cast<unsigned>(run.lastRow))
        return 0;
    const std::uint32_t* top = run.texels + static_cast<std::ptrdiff_t>(row) * run.width;
    if (run.ds != 1 << kTexelBits)
        return Scattered<ink, blend, true>(run, top);
    // Texel for pixel off the grid: one weight across and one down, and each pixel's right texels are the next one's
    // left, so the texels of eight pixels are two rows of eight read at once, and again one texel on. The pixel `k` on
    // lies within while column + k < lastColumn.
    const int column = run.s >> kTexelBits;
    if (static_cast<unsigned>(column) >= static_cast<unsigned>(run.lastColumn))
        return 0;
    const int within = run.lastColumn - column, eights = (run.count < within ? run.count : within) / 8;
    const int width = run.width;
    const __m256i factors = FactorsOf<ink>(run.constant);
    const __m256i across = WeightOf(run.s), down = WeightOf(run.t), zero = _mm256_setzero_si256();
    const auto load = [](const std::uint32_t* at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); };
    const auto sides = [&](__m256i here, __m256i next, bool low) {
        return low ? Sides{_mm256_unpacklo_epi8(here, zero), _mm256_unpacklo_epi8(next, zero)}
                   : Sides{_mm256_unpackhi_epi8(here, zero), _mm256_unpackhi_epi8(next, zero)};
    };
    const std::uint32_t* at = top + column;
    std::uint32_t* target = run.target;
    for (int n = 0; n < eights; ++n, at += 8, target += 8) {
        const __m256i here = load(at), next = load(at + 1), below = load(at + width), belowNext = load(at + width + 1);
        if (blend && AllClear(here, next, below, belowNext))
            continue;
        const Eight pixels{Bilinear(sides(here, next, true), sides(below, belowNext, true), across, down),
                           Bilinear(sides(here, next, false), sides(below, belowNext, false), across, down)};
        Put<blend>(target, Inked<ink>(pixels, factors));
    }
    return 8 * eights;
}

template <Ink ink, bool blend>
int Copied(std::uint32_t* target, const std::uint32_t* texels, int count, std::uint32_t constant) {
    static_assert(ink != Ink::Varying);
    const __m256i factors = FactorsOf<ink>(constant), zero = _mm256_setzero_si256();
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    int done = 0;
    for (; done + 8 <= count; done += 8) {
        const __m256i sources = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + done));
        auto* into = reinterpret_cast<__m256i*>(target + done);
        // As they are, where nothing below shows through: wholly clear, they leave the target as it is.
        if constexpr (ink == Ink::None) {
            if (blend && _mm256_testz_si256(sources, sources))
                continue;
            if (!blend || _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sources, alphas), alphas)) == -1) {
                _mm256_storeu_si256(into, sources);
                continue;
            }
        }
        Put<blend>(
            target + done,
            Inked<ink>(Eight{_mm256_unpacklo_epi8(sources, zero), _mm256_unpackhi_epi8(sources, zero)}, factors));
    }
    return done;
}

template <bool blend>
int Plain(std::uint32_t* target, int count, std::uint32_t colour) {
    const __m256i channels = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), _mm256_setzero_si256());
    const Eight pixels{channels, channels};
    int done = 0;
    for (; done + 8 <= count; done += 8)
        Put<blend>(target + done, pixels);
    return done;
}

template int Copied<Ink::None, false>(std::uint32_t*, const std::uint32_t*, int, std::uint32_t);
template int Copied<Ink::None, true>(std::uint32_t*, const std::uint32_t*, int, std::uint32_t);
template int Copied<Ink::Uniform, false>(std::uint32_t*, const std::uint32_t*, int, std::uint32_t);
template int Copied<Ink::Uniform, true>(std::uint32_t*, const std::uint32_t*, int, std::uint32_t);
template int Copied<Ink::Constant, false>(std::uint32_t*, const std::uint32_t*, int, std::uint32_t);
template int Copied<Ink::Constant, true>(std::uint32_t*, const std::uint32_t*, int, std::uint32_t);

template int Plain<false>(std::uint32_t*, int, std::uint32_t);
template int Plain<true>(std::uint32_t*, int, std::uint32_t);

template int Filtered<Ink::None, false>(const Run&);
template int Filtered<Ink::None, true>(const Run&);
template int Filtered<Ink::Uniform, false>(const Run&);
template int Filtered<Ink::Uniform, true>(const Run&);
template int Filtered<Ink::Constant, false>(const Run&);
template int Filtered<Ink::Constant, true>(const Run&);

} // namespace Tumbo::Platform::WideSpans

#endif
