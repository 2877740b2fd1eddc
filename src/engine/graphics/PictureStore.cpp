#include "engine/graphics/PictureStore.h"

#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/WorkerPool.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace Tumbo {
namespace {

constexpr float kLargestSidePixels = 4096;
// A picture with more pixels than this takes too long to make within a frame.
constexpr float kLargePixels = 250'000;
// Drawn at between these shares of its resolution, a picture still looks sharp and smooth.
constexpr float kMostShrunk = 0.55F, kMostStretched = 1.12F;
constexpr long kSettleFrames = 8;
// A picture drawn again at least once in so many frames, for so many, is drawn frame after frame. A level draws every
// other frame at rest.
constexpr long kDrawnGapFrames = 3, kDrawnFrames = 30;
constexpr long kIdleFrames = 600;
constexpr int kCellPixels = 32;

glm::ivec2 PixelSize(const Picture& picture, float scale) {
    return glm::max(glm::ivec2(glm::round(picture.size * scale)), 1);
}

bool IsLarge(const Picture& picture, float scale) {
    return picture.size.x * picture.size.y * scale * scale > kLargePixels;
}

std::size_t BytesOf(const Raster& raster) {
    return raster.texture ? static_cast<std::size_t>(raster.width) * raster.height * 4 : 0;
}

template <class T>
bool IsDone(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Desaturate(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t grey = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
        pixel = (pixel & 0xFF000000) | grey * 0x010101;
    }
}

// Looks one pixel beyond the cell, because filtering does.
bool CellHasInk(const Bitmap& bitmap, int left, int top) {
    const int right = std::min(left + kCellPixels + 1, bitmap.width);
    for (int y = std::max(top - 1, 0); y < std::min(top + kCellPixels + 1, bitmap.height); ++y)
        for (int x = std::max(left - 1, 0); x < right; ++x)
            if (bitmap.At(x, y) != 0)
                return true;
    return false;
}

// The box around all that is not transparent, one pixel wider because filtering looks that far; none when there is
// nothing. Frames, glows and shadows leave much of a small picture empty, and every pixel of the quad costs the same.
std::vector<Raster::Part> InkBox(const Bitmap& bitmap) {
    glm::ivec2 min(bitmap.width, bitmap.height), max(-1, -1);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.At(x, y) != 0) {
                min = glm::min(min, glm::ivec2(x, y));
                max = glm::max(max, glm::ivec2(x, y));
            }
    if (max.x < 0)
        return {};
    const Vec2 size(bitmap.width, bitmap.height);
    return {{glm::max(Vec2(min - 1), Vec2(0)) / size, glm::min(Vec2(max + 2), size) / size}};
}

// The runs of cells that hold something, row by row; a run that matches one just above it extends that one.
std::vector<Raster::Part> FindInk(const Bitmap& bitmap) {
    const Vec2 size(bitmap.width, bitmap.height);
    if (bitmap.width * bitmap.height < 36 * kCellPixels * kCellPixels)
        return InkBox(bitmap);
    std::vector<Raster::Part> parts;
    for (int y = 0; y < bitmap.height; y += kCellPixels) {
        for (int x = 0; x < bitmap.width; x += kCellPixels) {
            const int start = x;
            while (x < bitmap.width && CellHasInk(bitmap, x, y))
                x += kCellPixels;
            if (x == start)
                continue;
            const Raster::Part run{Vec2(start, y) / size, glm::min(Vec2(x, y + kCellPixels), size) / size};
            const auto above = std::ranges::find_if(parts, [&](const Raster::Part& part) {
                return part.min.x == run.min.x && part.max == Vec2(run.max.x, run.min.y);
            });
            if (above != parts.end())
                above->max = run.max;
            else
                parts.push_back(run);
        }
    }
    return parts;
}

// The largest rectangle of wholly opaque pixels, less one pixel on each side within the picture, where filtering may
// reach a neighbour: drawn, it hides whatever is below, so what changes there need not be drawn again.
DeviceTexture::Solid FindSolid(const Bitmap& bitmap) {
    // For each column, how many opaque pixels end at the row; the largest rectangle standing on each row's skyline.
    std::vector<int> heights(static_cast<std::size_t>(bitmap.width) + 1, 0), rising;
    long best = 0;
    glm::ivec2 min(0, 0), max(0, 0);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            heights[x] = bitmap.At(x, y) >= 0xFF000000 ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= bitmap.width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (const long area = static_cast<long>(height) * (x - left); area > best) {
                    best = area;
                    min = {left, y + 1 - height};
                    max = {x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    // Filtering at the picture's own edges repeats the pixels there.
    const glm::ivec2 size(bitmap.width, bitmap.height);
    min += glm::ivec2(min.x > 0, min.y > 0);
    max -= glm::ivec2(max.x < size.x, max.y < size.y);
    if (max.x <= min.x || max.y <= min.y)
        return {};
    return {
        static_cast<float>(min.x) / static_cast<float>(size.x), static_cast<float>(min.y) / static_cast<float>(size.y),
        static_cast<float>(max.x) / static_cast<float>(size.x), static_cast<float>(max.y) / static_cast<float>(size.y)};
}

// Where each pixel of one axis of a sliced picture laid out over `length` pixels takes its colour from the picture's
// `texels`: its borders, `first` and `last` of the picture's `units`, keep their size, at `length` pixels' share of
// the units that they take within it, and the middle stretches, each part over its own texels as a slice of it is
// drawn. The first of the two texels filtered and the weight of the second, in 256ths.
struct Sample {
    int texel;
    std::uint32_t weight;
};

std::vector<Sample> AlongAxis(int texels, float units, float first, float last, int length, float borderScale) {
    const float texelsPerUnit = static_cast<float>(texels) / units;
    const std::array<float, 4> from{0, first * texelsPerUnit, (units - last) * texelsPerUnit,
                                    static_cast<float>(texels)};
    const std::array<float, 4> to{0, first * borderScale, static_cast<float>(length) - last * borderScale,
                                  static_cast<float>(length)};
    std::vector<Sample> samples(static_cast<std::size_t>(length));
    std::size_t part = 0;
    for (int pixel = 0; pixel < length; ++pixel) {
        const float centre = static_cast<float>(pixel) + 0.5F;
        while (part < 2 && centre >= to[part + 1])
            ++part;
        const float span = to[part + 1] - to[part];
        const float at =
            span > 0 ? from[part] + (centre - to[part]) * (from[part + 1] - from[part]) / span : from[part];
        // Counted from the first texel's centre, its edges repeated beyond the picture, as filtering counts them.
        const float position = std::clamp(at - 0.5F, 0.F, static_cast<float>(texels - 1));
        const int texel = std::min(static_cast<int>(position), texels - 1);
        const auto weight = static_cast<std::uint32_t>(std::lround((position - static_cast<float>(texel)) * 256));
        samples[static_cast<std::size_t>(pixel)] = {texel, texel + 1 < texels ? std::min(weight, 256U) : 0};
    }
    return samples;
}

// Two pixels of premultiplied colour mixed channel by channel, the second weighing `weight` 256ths.
std::uint32_t Mixed(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    constexpr std::uint32_t kLow = 0x00FF00FF;
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t rb = ((a & kLow) * rest + (b & kLow) * weight + 0x00800080) >> 8 & kLow;
    const std::uint32_t ag = ((a >> 8 & kLow) * rest + (b >> 8 & kLow) * weight + 0x00800080) & ~kLow;
    return rb | ag;
}

} // namespace

// The slices of a picture made at `pixels`, laid out over `whole` pixels as a sliced picture of that size is drawn:
// each border at `borderScale` pixels to one of the picture's `units`, the middle and the sides stretched between.
Bitmap PictureStore::LaidOutWhole(const Bitmap& pixels, const Borders& slice, Vec2 units, glm::ivec2 whole,
                                  float borderScale) {
    const std::vector<Sample> across = AlongAxis(pixels.width, units.x, slice.left, slice.right, whole.x, borderScale);
    const std::vector<Sample> down = AlongAxis(pixels.height, units.y, slice.top, slice.bottom, whole.y, borderScale);
    Bitmap laidOut(whole.x, whole.y);
    std::vector<std::uint32_t> upper(static_cast<std::size_t>(whole.x)), lower(upper.size());
    const auto row = [&](int y, std::vector<std::uint32_t>& into) {
        for (std::size_t x = 0; x < across.size(); ++x) {
            const Sample& sample = across[x];
            const std::uint32_t left = pixels.At(sample.texel, y);
            into[x] = sample.weight == 0 ? left : Mixed(left, pixels.At(sample.texel + 1, y), sample.weight);
        }
    };
    for (int y = 0; y < whole.y; ++y) {
        const Sample& sample = down[static_cast<std::size_t>(y)];
        row(sample.texel, upper);
        if (sample.weight > 0)
            row(sample.texel + 1, lower);
        for (int x = 0; x < whole.x; ++x) {
            const std::size_t at = static_cast<std::size_t>(x);
            laidOut.At(x, y) = sample.weight == 0 ? upper[at] : Mixed(upper[at], lower[at], sample.weight);
        }
    }
    return laidOut;
}

PictureStore::PictureStore(RenderDevice& device, const PictureDevice& pictures, bool live,
                           std::size_t budgetBytesAtFullSize)
    : device(device), pictures(pictures), live(live), budgetBytesAtFullSize(budgetBytesAtFullSize),
      workers(std::make_unique<WorkerPool>(live ? std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U) : 0)) {
    BeginFrame();
}

PictureStore::~PictureStore() = default;

void PictureStore::BeginFrame() {
    ++frame;
    if (const float scale = static_cast<float>(device.Viewport().height) / Screen::kHeight; scale != displayScale) {
        displayScale = scale;
        Changed();
    }
    // An entry's owner can have expired only if some picture was destroyed since the last look.
    if (const long destroyed = Picture::Destroyed(); destroyed != destroyedSeen) {
        destroyedSeen = destroyed;
        Changed();
        recent.fill({});
        std::erase_if(entries, [this](const auto& item) {
            if (!item.second.owner.expired())
                return false;
            for (const Version& version : item.second.versions)
                bytesInUse -= BytesOf(version);
            return true;
        });
    }
    std::erase_if(drawn, [this](const auto& item) { return item.second.last < frame - kDrawnGapFrames; });
    // The entries watched take in their finished resolutions, then let go of their idle ones. Those with a resolution
    // coming are looked at in every frame; the others hold only spare resolutions, which go once they have been idle
    // for many frames, and are looked at again only when the first of those could go: a frame at rest would otherwise
    // wait on memory for each of them.
    const auto look = [this](const Picture* picture, long Entry::*lastLook, bool Entry::*listed, auto stillListed) {
        const auto found = entries.find(picture);
        if (found == entries.end() || found->second.*lastLook == frame)
            return true;
        Entry& entry = found->second;
        entry.*lastLook = frame;
        for (Version& version : entry.versions)
            if (version.pending.valid() && IsDone(version.pending))
                Install(*picture, version, version.pending.get());
        LetGoOfIdle(*picture, entry);
        entry.*listed = stillListed(*picture, entry);
        return !(entry.*listed);
    };
    std::erase_if(coming, [&](const Picture* picture) {
        return look(picture, &Entry::lastLookedComing, &Entry::coming, &IsComing);
    });
    if (frame >= nextIdleLook) {
        nextIdleLook = std::numeric_limits<long>::max();
        std::erase_if(watched, [&](const Picture* picture) {
            const bool gone = look(picture, &Entry::lastWatched, &Entry::watched, &NeedsWatching);
            if (!gone)
                for (const Version& version : entries.find(picture)->second.versions)
                    nextIdleLook = std::min(nextIdleLook, version.lastUsed + kIdleFrames + 1);
            return gone;
        });
    }
    Evict();
}

void PictureStore::Watch(const Picture& picture, Entry& entry) {
    if (!entry.watched) {
        entry.watched = true;
        watched.push_back(&picture);
    }
    // A resolution that comes may be the one drawn from now on, and leave another to go after its time.
    nextIdleLook = std::min(nextIdleLook, frame + 1);
    if (!entry.coming) {
        entry.coming = true;
        coming.push_back(&picture);
    }
}

bool PictureStore::IsComing(const Picture& picture, const Entry& entry) {
    if (std::ranges::any_of(entry.versions, [](const Version& version) { return version.pending.valid(); }))
        return true;
    return picture.kind != Picture::Kind::Stream && picture.kind != Picture::Kind::Target &&
           std::ranges::any_of(entry.versions, [](const Version& version) { return !version.made; });
}

bool PictureStore::NeedsWatching(const Picture& picture, const Entry& entry) {
    if (std::ranges::any_of(entry.versions, [](const Version& version) { return version.pending.valid(); }))
        return true;
    if (picture.kind == Picture::Kind::Stream || picture.kind == Picture::Kind::Target)
        return false;
    return entry.versions.size() > 1 || (entry.versions.size() == 1 && !entry.versions.front().made);
}

// The pictures shown on one screen take about the same share of it at any size, so the budget follows a larger screen's
// area. A smaller one keeps the whole budget, for its scenes then fit with room to spare.
std::size_t PictureStore::BudgetBytes() const {
    const double areaFactor = std::max(1.0F, displayScale * displayScale);
    return static_cast<std::size_t>(static_cast<double>(budgetBytesAtFullSize) * areaFactor);
}

// A picture's idle extra resolutions always go.
void PictureStore::LetGoOfIdle(const Picture& picture, Entry& entry) {
    // Most pictures have just the one resolution, which is the newest and stays: nothing more need be read of them.
    if (entry.versions.size() == 1 && entry.versions.front().made)
        return;
    if (picture.kind == Picture::Kind::Stream || picture.kind == Picture::Kind::Target)
        return;
    const long newest = NewestUse(entry);
    if (entry.versions.remove_if([&](const Version& version) {
            const long idle = frame - version.lastUsed;
            if (!version.made)
                return idle > 1 && !version.pending.valid();
            const bool goes = version.lastUsed < newest && idle > kIdleFrames;
            bytesInUse -= goes ? BytesOf(version) : 0;
            return goes;
        }) > 0)
        Changed();
}

// Over budget, the textures drawn longest ago go until it fits: first the spare resolutions, then a picture's last one.
// What was drawn a moment ago stays, or it would only be made again.
void PictureStore::Evict() {
    // Most frames are within the budget, and need not look for what could go.
    const std::size_t budget = BudgetBytes();
    if (bytesInUse <= budget)
        return;
    struct Candidate {
        bool last;
        long lastUsed;
        std::list<Version>* versions;
        std::list<Version>::iterator version;
    };
    std::vector<Candidate> candidates;
    for (auto& [picture, entry] : entries) {
        if (picture->kind == Picture::Kind::Stream || picture->kind == Picture::Kind::Target)
            continue;
        const long newest = NewestUse(entry);
        for (auto version = entry.versions.begin(); version != entry.versions.end(); ++version)
            if (version->made && frame - version->lastUsed > kSettleFrames)
                candidates.push_back({version->lastUsed == newest, version->lastUsed, &entry.versions, version});
    }
    std::ranges::sort(candidates, {}, [](const Candidate& c) { return std::pair(c.last, c.lastUsed); });
    for (const Candidate& candidate : candidates) {
        if (bytesInUse <= budget)
            break;
        bytesInUse -= BytesOf(*candidate.version);
        candidate.versions->erase(candidate.version);
        Changed();
    }
}

long PictureStore::NewestUse(const Entry& entry) {
    long newest = 0;
    for (const Version& version : entry.versions)
        newest = version.made ? std::max(newest, version.lastUsed) : newest;
    return newest;
}

PictureStore::Recent& PictureStore::RecentOf(const Picture& picture) {
    // Pictures are made together with their handles' counts, so many lie a fixed stride apart, and the stride shares
    // most of its factors with the table's size: taken plainly, their addresses would meet in a few of its places and
    // most looks fall through to the map. Multiplied by a large odd constant, their high bits spread over all of it.
    static_assert(std::has_single_bit(std::tuple_size_v<decltype(recent)>));
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    constexpr int kIndexBits = std::countr_zero(std::tuple_size_v<decltype(recent)>);
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(&picture);
    return recent[static_cast<std::size_t>(address * kSpread >> (64 - kIndexBits))];
}

PictureStore::Entry& PictureStore::EntryOf(Picture& picture) {
    Recent& known = RecentOf(picture);
    if (known.picture != &picture)
        known = {&picture, &entries[&picture]};
    Entry& entry = *known.entry;
    // Left by a picture that is no more, at the same address.
    if (entry.owner.expired()) {
        for (const Version& version : entry.versions)
            bytesInUse -= BytesOf(version);
        entry = {picture.weak_from_this(), {}};
        Changed();
    }
    return entry;
}

PictureStore::Version& PictureStore::VersionOf(const Picture& picture, Entry& entry, float scale, bool greyscale,
                                               glm::ivec2 whole, float borderScale) {
    auto found = std::ranges::find_if(entry.versions, [&](const Version& version) {
        return version.scale == scale && version.greyscale == greyscale && version.whole == whole &&
               version.borderScale == borderScale;
    });
    if (found == entry.versions.end()) {
        Changed();
        found = entry.versions.emplace(entry.versions.end());
        found->scale = scale;
        found->greyscale = greyscale;
        found->whole = whole;
        found->borderScale = borderScale;
        found->wantedSince = frame;
        Watch(picture, entry);
    }
    found->lastUsed = frame;
    return *found;
}

// Resolutions come in half octaves about the display's own, so that a picture at its natural size is exact.
float PictureStore::StepFor(const Picture& picture, float scale) const {
    if (picture.kind == Picture::Kind::Fixed)
        return 1;
    const float halfOctaves = std::ceil(2 * std::log2(scale / kMostStretched / displayScale));
    const float step = displayScale * std::exp2(std::clamp(halfOctaves, -8.0F, 6.0F) / 2);
    return std::min(step, kLargestSidePixels / std::max(picture.size.x, picture.size.y));
}

const Raster* PictureStore::Get(Picture& picture, float scale, bool greyscale, Vec2 settled) {
    lastAnswer = {};
    const Raster* raster = picture.kind == Picture::Kind::Stream   ? GetStream(picture)
                           : picture.kind == Picture::Kind::Target ? Target(picture)
                                                                   : GetScalable(picture, scale, greyscale, settled);
    return raster && raster->texture && !raster->parts.empty() ? raster : nullptr;
}

PictureStore::Version* PictureStore::ExactFor(const Picture& picture, Entry& entry, bool greyscale,
                                              Vec2 settled) const {
    for (Version& version : entry.versions) {
        if (version.greyscale != greyscale || version.borderScale > 0 || (!version.made && !version.pending.valid()))
            continue;
        const Vec2 off = glm::abs(Vec2(PixelSize(picture, version.scale)) - settled);
        if (off.x <= kTexelForPixel && off.y <= kTexelForPixel)
            return &version;
    }
    return nullptr;
}

std::optional<std::uint64_t> PictureStore::Answers() const {
    return Picture::Destroyed() == destroyedSeen ? std::optional(versionChanges) : std::nullopt;
}

void PictureStore::Reuse(const Raster& used) {
    // Every answer that holds is one of the versions, which the store keeps as its own to change.
    const_cast<Version&>(static_cast<const Version&>(used)).lastUsed = frame;
}

void PictureStore::Drawn(const DeviceTexture& texture) {
    Streak& streak = drawn.try_emplace(&texture, Streak{frame, frame}).first->second;
    streak.last = frame;
    // Only the answers given because this texture was not yet drawn frame after frame change now. Others are drawn
    // in streaks that begin and end all the time at rest, and each would otherwise undo every answer held.
    if (!streak.lasting && frame - streak.since >= kDrawnFrames) {
        streak.lasting = true;
        if (awaited.contains(&texture))
            Changed();
    }
}

bool PictureStore::DrawnFrameAfterFrame(const Raster& raster) {
    if (!raster.texture)
        return false;
    const auto found = drawn.find(raster.texture.get());
    if (found != drawn.end() && found->second.lasting)
        return true;
    awaited.insert(raster.texture.get());
    return false;
}

void PictureStore::Changed() {
    ++versionChanges;
    awaited.clear();
}

const Raster* PictureStore::GetScalable(Picture& picture, float scale, bool greyscale, Vec2 settled) {
    if (const Raster* known = GivenLast(picture, scale, greyscale, settled))
        return known;
    Entry& entry = EntryOf(picture);
    // What is remembered is what GivenLast answers again, as long as nothing comes or goes.
    const auto remember = [&](Version& version, bool holds = true) {
        version.lastUsed = frame;
        // EntryOf has just put the picture's entry here.
        RecentOf(picture) = {&picture, &entry, &version, scale, greyscale, picture.size, settled, versionChanges};
        lastAnswer = {holds, &version};
        return &version;
    };
    // Only where it can be made in the background, so that settling never holds a frame up, and only at a size that
    // scales the picture evenly, as it shows. Lettering is made to its own pixels already.
    const Vec2 evenly = glm::abs(Vec2(PixelSize(picture, scale)) - settled);
    const bool exact = live && picture.kind == Picture::Kind::Vector && settled.x > 0 && settled.y > 0 &&
                       evenly.x <= kTexelForPixel && evenly.y <= kTexelForPixel &&
                       std::max(settled.x, settled.y) <= kLargestSidePixels;
    Version* const exactly = exact ? ExactFor(picture, entry, greyscale, settled) : nullptr;
    if (exactly && exactly->made)
        return remember(*exactly);

    const float step = StepFor(picture, scale);
    Version* coming = nullptr;
    Version* const nearest = NearestMade(entry, greyscale, step, coming);
    // It shows as it did until its own size is made.
    if (exact && nearest && (exactly || DrawnFrameAfterFrame(*nearest))) {
        if (!exactly)
            MakeInBackground(picture, entry, VersionOf(picture, entry, scale, greyscale));
        return remember(*nearest, exactly != nullptr);
    }
    if (nearest) {
        nearest->lastUsed = frame;
        // Lettering shows every bit of blur, so it is worth making again for a smaller gain.
        const float mostShrunk = picture.kind == Picture::Kind::Text ? 1 : kMostShrunk;
        const float share = scale / nearest->scale;
        if (nearest->scale == step || (share >= mostShrunk && share <= kMostStretched))
            return remember(*nearest);
    }
    return MakeAtStep(picture, entry, step, greyscale, nearest, coming);
}

// A picture that ended within the frame may have left its address to another.
const Raster* PictureStore::GivenLast(const Picture& picture, float scale, bool greyscale, Vec2 settled) {
    const Recent& known = RecentOf(picture);
    if (!known.given || known.picture != &picture || known.changes != versionChanges || known.scale != scale ||
        known.greyscale != greyscale || known.size != picture.size || known.settled != settled ||
        Picture::Destroyed() != destroyedSeen)
        return nullptr;
    known.given->lastUsed = frame;
    lastAnswer = {true, known.given};
    return known.given;
}

// The version made that is nearest to the step, and one that is being made, if any. A sliced picture laid out whole
// serves only that size.
PictureStore::Version* PictureStore::NearestMade(Entry& entry, bool greyscale, float step, Version*& coming) {
    Version* nearest = nullptr;
    const auto misfit = [&](const Version& v) { return v.scale >= step ? v.scale / step : 2 * step / v.scale; };
    for (Version& version : entry.versions) {
        if (version.greyscale != greyscale || version.borderScale > 0)
            continue;
        if (version.pending.valid())
            coming = &version;
        if (version.made && (!nearest || misfit(version) < misfit(*nearest)))
            nearest = &version;
    }
    return nearest;
}

// Where no version made will do: the version at the step is made, at once or in the background while the nearest shows.
const Raster* PictureStore::MakeAtStep(Picture& picture, Entry& entry, float step, bool greyscale, Version* nearest,
                                       Version* coming) {
    if (live && coming && (nearest || IsLarge(picture, step)))
        return nearest;
    // What first shows small is usually popping up to its natural size.
    const float natural = StepFor(picture, displayScale);
    const bool growing = live && !nearest && step < natural && !IsLarge(picture, natural);
    Version& wanted = VersionOf(picture, entry, growing ? natural : step, greyscale);
    if (live && nearest && frame - wanted.wantedSince < kSettleFrames)
        return nearest;
    if (live && picture.kind != Picture::Kind::Text && (nearest || IsLarge(picture, step))) {
        MakeInBackground(picture, entry, wanted);
        return nearest;
    }
    Make(picture, wanted);
    return &wanted;
}

const Raster* PictureStore::SlicedWhole(Picture& picture, const Raster& sliced, bool greyscale, Vec2 settled,
                                        float borderScale) {
    const glm::ivec2 size(glm::round(settled));
    lastAnswer = {true, nullptr};
    if (!live || picture.kind != Picture::Kind::Vector || !picture.slice || size.x < 1 || size.y < 1 ||
        static_cast<float>(std::max(size.x, size.y)) > kLargestSidePixels || !(borderScale > 0) ||
        std::max(picture.size.x, picture.size.y) * borderScale > kLargestSidePixels)
        return nullptr;
    Entry& entry = EntryOf(picture);
    const auto found = std::ranges::find_if(entry.versions, [&](const Version& version) {
        return version.whole == size && version.borderScale == borderScale && version.greyscale == greyscale;
    });
    if (found != entry.versions.end() && found->made) {
        found->lastUsed = frame;
        lastAnswer.used = &*found;
        return found->parts.empty() ? nullptr : &*found;
    }
    if (found != entry.versions.end()) {
        found->lastUsed = frame;
        lastAnswer.used = &*found;
        if (!found->pending.valid()) {
            MakeInBackground(picture, entry, *found);
            lastAnswer.holds = false;
        }
    } else if (DrawnFrameAfterFrame(sliced)) {
        MakeInBackground(picture, entry, VersionOf(picture, entry, borderScale, greyscale, size, borderScale));
        lastAnswer = {};
    }
    return nullptr;
}

const Raster* PictureStore::GetStream(Picture& picture) {
    Version& version = VersionOf(picture, EntryOf(picture), 1, false);
    const Bitmap* bitmap = picture.nextPixels();
    if (!bitmap || !*bitmap)
        return &version;
    if (!version.texture || version.width != bitmap->width || version.height != bitmap->height) {
        bytesInUse -= BytesOf(version);
        version.texture = device.CreateTexture(bitmap->width, bitmap->height, false);
        version.width = bitmap->width;
        version.height = bitmap->height;
        version.parts = {{{0, 0}, {1, 1}}};
        bytesInUse += BytesOf(version);
    }
    if (version.texture)
        version.texture->Upload(*bitmap);
    return &version;
}

Raster* PictureStore::Target(Picture& picture) {
    Version& version = VersionOf(picture, EntryOf(picture), 1, false);
    const glm::ivec2 pixels = PixelSize(picture, StepFor(picture, displayScale));
    if (version.width != pixels.x || version.height != pixels.y) {
        bytesInUse -= BytesOf(version);
        version.texture = device.CreateTexture(pixels.x, pixels.y, true);
        version.width = pixels.x;
        version.height = pixels.y;
        version.parts.clear();
        bytesInUse += BytesOf(version);
    }
    return version.texture ? &version : nullptr;
}

void PictureStore::Preload(Picture& picture) {
    if (!live)
        return;
    Entry& entry = EntryOf(picture);
    if (entry.versions.empty())
        MakeInBackground(picture, entry, VersionOf(picture, entry, StepFor(picture, displayScale), false));
}

bool PictureStore::IsLoading(const Picture& picture) const {
    const auto found = entries.find(&picture);
    return found != entries.end() && !found->second.owner.expired() &&
           std::ranges::none_of(found->second.versions, &Version::made) &&
           std::ranges::any_of(found->second.versions,
                               [](const Version& v) { return v.pending.valid() && !IsDone(v.pending); });
}

bool PictureStore::AnyLoading() const {
    return std::ranges::any_of(
        entries, [this](const auto& item) { return !item.second.owner.expired() && IsLoading(*item.first); });
}

PictureStore::Prepared PictureStore::Prepare(Bitmap bitmap, int width, int height, bool greyscale) {
    Prepared prepared;
    prepared.failed = !bitmap;
    prepared.bitmap = bitmap ? std::move(bitmap) : MissingPictureBitmap(width, height);
    if (greyscale)
        Desaturate(prepared.bitmap);
    prepared.opaque = std::ranges::all_of(prepared.bitmap.pixels, [](std::uint32_t p) { return p >= 0xFE000000; });
    prepared.parts = FindInk(prepared.bitmap);
    prepared.solid = FindSolid(prepared.bitmap);
    return prepared;
}

void PictureStore::Make(const Picture& picture, Version& version) {
    // Already under way on a worker, it is ready sooner than if it were begun again here; one not yet begun is
    // made here, and the worker passes it by.
    if (version.pending.valid() && version.begun->exchange(true)) {
        Install(picture, version, version.pending.get());
        return;
    }
    const glm::ivec2 size = PixelSize(picture, version.scale);
    version.pending = {};
    ++madeOnTheSpot;
    Install(picture, version, Prepare(picture.rasterise(pictures, size.x, size.y), size.x, size.y, version.greyscale));
}

void PictureStore::MakeInBackground(const Picture& picture, Entry& entry, Version& version) {
    Watch(picture, entry);
    version.begun = std::make_shared<std::atomic<bool>>(false);
    version.pending = workers->Run([&pictures = pictures, owner = picture.weak_from_this(), begun = version.begun,
                                    rasterise = picture.rasterise, size = PixelSize(picture, version.scale),
                                    greyscale = version.greyscale, whole = version.whole, slice = picture.slice,
                                    units = picture.size, borderScale = version.borderScale] {
        if (begun->exchange(true) || owner.expired())
            return Prepared();
        Bitmap pixels = rasterise(pictures, size.x, size.y);
        if (whole.x > 0 && pixels)
            pixels = LaidOutWhole(pixels, slice, units, whole, borderScale);
        return Prepare(std::move(pixels), whole.x > 0 ? whole.x : size.x, whole.x > 0 ? whole.y : size.y, greyscale);
    });
}

void PictureStore::Install(const Picture& picture, Version& version, Prepared prepared) {
    if (prepared.failed)
        Log::Missing("The picture '{}' is malformed", picture.name);
    bytesInUse -= BytesOf(version);
    version.made = true;
    Changed();
    version.lastUsed = frame;
    version.width = prepared.bitmap.width;
    version.height = prepared.bitmap.height;
    version.opaque = prepared.opaque;
    version.parts = std::move(prepared.parts);
    version.texture = device.CreateTexture(version.width, version.height, false);
    if (version.texture) {
        version.texture->Upload(prepared.bitmap);
        version.texture->SetSolidPart(prepared.solid);
    }
    bytesInUse += BytesOf(version);
}

} // namespace Tumbo
