#pragma once

#include "engine/graphics/Picture.h"

#include <array>
#include <atomic>
#include <future>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Tumbo {

class WorkerPool;

// A picture's pixels at one resolution, on the device.
struct Raster {
    // A rectangle in texture coordinates, y downwards.
    struct Part {
        Vec2 min, max;
    };

    std::unique_ptr<DeviceTexture> texture;
    int width = 0, height = 0;
    bool opaque = false;
    // Together they hold all that is not transparent. Software rendering pays for every pixel, so only these are drawn.
    std::vector<Part> parts;
};

// Keeps the pixels of the pictures that are drawn, each at about the resolution at which it shows. Graphics owns it.
//
// The pixels live on the device alone: a picture is made into a bitmap, handed to its texture and the bitmap let go,
// for nothing in the game reads a picture's pixels back (a picture that is saved is made again from its file). The
// textures have a budget in bytes, for a screen the size of the game's own or smaller and in proportion for larger
// ones; over it, those drawn longest ago go first, and are made again should they show once more.
//
// When live, it never holds a frame up for long: large pictures are made by worker threads and appear when ready, and a
// picture whose size on screen changes is stretched until that size settles. Otherwise, as for a screenshot, every
// picture is made on the spot.
class PictureStore {
public:
    static constexpr std::size_t kBudgetBytesAtFullSize = 64 << 20;

    PictureStore(RenderDevice& device, const PictureDevice& pictures, bool live,
                 std::size_t budgetBytesAtFullSize = kBudgetBytesAtFullSize);
    ~PictureStore();

    // Takes in what the workers have finished, and lets go of what is no longer needed.
    void BeginFrame();

    // `scale` is device pixels to one of the picture's units. None when there is nothing to show yet.
    //
    // `settled` is the size in pixels at which a picture that has stopped moving shows whole, upright; none for one
    // that moves. Such a picture is worth a resolution of exactly that size, which the drawer puts texel for pixel in
    // place of filtering it at every pixel; while it is made, the picture shows as it did.
    const Raster* Get(Picture& picture, float scale, bool greyscale = false, Vec2 settled = {0, 0});
    // How far a resolution's size may be from the size it shows at and still go texel for pixel, in pixels.
    static constexpr float kTexelForPixel = 0.6F;
    // A sliced picture that has settled at `settled` pixels, its borders at `borderScale` pixels to one of its units:
    // once `sliced`, the resolution that its slices are drawn from, has been drawn frame after frame, a resolution of
    // just that size is made in the background, the borders laid out and the middle stretched as the slices lay them,
    // to be drawn whole and texel for pixel. None until it is made: the slices are drawn as they were.
    const Raster* SlicedWhole(Picture& picture, const Raster& sliced, bool greyscale, Vec2 settled, float borderScale);
    // Tells it that a picture was drawn in this frame, where something over or under it changed. Only a picture drawn
    // again frame after frame is worth a resolution of its own size: the one made for a picture that is drawn once
    // and then left on the screen would save nothing.
    void Drawn(const DeviceTexture& texture);
    // Where a camera draws, or none if the device refuses.
    Raster* Target(Picture& picture);

    // Of the last answer of Get or SlicedWhole: whether it is given again to the same question for as long as Answers()
    // stays the same, nothing having been begun, made or let go of in giving it; and the resolution that it counted as
    // drawn. A painter that asks again as before may then take the answer as given, and Reuse the resolution.
    struct Answer {
        bool holds = false;
        const Raster* used = nullptr;
    };
    Answer LastAnswer() const { return lastAnswer; }
    // Stands for all that the answers that hold depend on; none while a picture that ended in this frame may have left
    // its address to another, when no answer holds from one question to the next.
    std::optional<std::uint64_t> Answers() const;
    // Counts the resolution of an answer that held as drawn in this frame, as the same question asked again would.
    void Reuse(const Raster& used);

    void Preload(Picture& picture);
    bool IsLoading(const Picture& picture) const;
    bool AnyLoading() const;
    std::size_t BytesInUse() const { return bytesInUse; }
    // How many pictures it has made on the spot, each of which held up the frame that wanted it.
    long MadeOnTheSpot() const { return madeOnTheSpot; }

private:
    struct Prepared {
        Bitmap bitmap;
        bool failed = false;
        bool opaque = false;
        std::vector<Raster::Part> parts;
        DeviceTexture::Solid solid;
    };
    struct Version : Raster {
        float scale = 1;
        // Of a sliced picture laid out whole, its size and its borders' pixels to one of its units; none otherwise.
        glm::ivec2 whole{0, 0};
        float borderScale = 0;
        bool greyscale = false;
        bool made = false;
        std::future<Prepared> pending;
        // Set by whoever begins making the pending pixels, a worker or the frame that cannot wait for one: the other
        // then leaves them alone, so that a picture is never made twice over.
        std::shared_ptr<std::atomic<bool>> begun;
        long lastUsed = 0, wantedSince = 0; // frames
    };
    struct Entry {
        std::weak_ptr<Picture> owner;
        std::list<Version> versions;
        bool watched = false; // listed in `watched`
        long lastWatched = 0; // the frame in which it was last looked at there
        bool coming = false;  // listed in `coming`
        long lastLookedComing = 0;
    };

    static Prepared Prepare(Bitmap bitmap, int width, int height, bool greyscale);
    static Bitmap LaidOutWhole(const Bitmap& pixels, const Borders& slice, Vec2 units, glm::ivec2 whole,
                               float borderScale);

    Entry& EntryOf(Picture& picture);
    Version& VersionOf(const Picture& picture, Entry& entry, float scale, bool greyscale, glm::ivec2 whole = {0, 0},
                       float borderScale = 0);
    // Has BeginFrame look at the entry until it has nothing to take in or let go of.
    void Watch(const Picture& picture, Entry& entry);
    static bool NeedsWatching(const Picture& picture, const Entry& entry);
    // Whether a resolution of the entry is still to be made or taken in.
    static bool IsComing(const Picture& picture, const Entry& entry);
    const Raster* GetScalable(Picture& picture, float scale, bool greyscale, Vec2 settled);
    const Raster* GivenLast(const Picture& picture, float scale, bool greyscale, Vec2 settled);
    Version* NearestMade(Entry& entry, bool greyscale, float step, Version*& coming);
    const Raster* MakeAtStep(Picture& picture, Entry& entry, float step, bool greyscale, Version* nearest,
                             Version* coming);
    // The resolution that shows texel for pixel at `settled`, made or coming, if there is one.
    Version* ExactFor(const Picture& picture, Entry& entry, bool greyscale, Vec2 settled) const;
    const Raster* GetStream(Picture& picture);
    float StepFor(const Picture& picture, float scale) const;
    std::size_t BudgetBytes() const;
    void Make(const Picture& picture, Version& version);
    void MakeInBackground(const Picture& picture, Entry& entry, Version& version);
    void Install(const Picture& picture, Version& version, Prepared prepared);
    void LetGoOfIdle(const Picture& picture, Entry& entry);
    void Evict();
    // When the picture's most recently drawn resolution was drawn, in frames.
    static long NewestUse(const Entry& entry);

    RenderDevice& device;
    const PictureDevice& pictures;
    bool live;
    std::size_t budgetBytesAtFullSize;
    float displayScale = 1;
    long frame = 0;
    // Kept up to date as each texture comes and goes.
    std::size_t bytesInUse = 0;
    // Of pictures, when the store last let go of those that are no more.
    long destroyedSeen = -1;
    long madeOnTheSpot = 0;
    std::unordered_map<const Picture*, Entry> entries;
    // The entries of pictures looked up lately, by address: each picture drawn is looked up each frame, and this costs
    // less than the map. An entry stays where it is in the map until it is erased, and then these are forgotten.
    //
    // Beside it, the resolution last given for the picture, and for what: at rest every picture is drawn as it was
    // on the frame before, and the same answer is then found without a visit to the entry and its resolutions, each
    // a wait on memory. It holds while none of the store's resolutions has come or gone and no picture has ended.
    struct Recent {
        const Picture* picture = nullptr;
        Entry* entry = nullptr;
        Version* given = nullptr;
        float scale = 0;
        bool greyscale = false;
        Vec2 size{0, 0}, settled{0, 0};
        std::uint64_t changes = 0;
    };
    Recent& RecentOf(const Picture& picture);
    std::array<Recent, 512> recent{};
    // Bumped whenever a resolution comes, is made or goes, the display's scale changes, or a texture that an answer
    // awaits comes to be drawn frame after frame.
    std::uint64_t versionChanges = 0;
    void Changed();
    Answer lastAnswer;
    // Of each texture drawn lately, since when it has been drawn in every few frames, and when last.
    struct Streak {
        long since = 0, last = 0;
        bool lasting = false;
    };
    std::unordered_map<const DeviceTexture*, Streak> drawn;
    // Whether the raster's texture is drawn frame after frame. An answer given because it is not yet holds only until
    // it is: the texture is then awaited.
    bool DrawnFrameAfterFrame(const Raster& raster);
    // The textures whose streak some answer given since the last change waits on. A change undoes every answer, and
    // those given again ask again.
    std::unordered_set<const DeviceTexture*> awaited;
    // The entries that may have a resolution coming or one to let go of, perhaps some twice and some no longer kept.
    // Most pictures have just the one, made, and need no look from one frame to the next.
    std::vector<const Picture*> watched;
    // Of those, the entries that may have a resolution still to be made or taken in.
    std::vector<const Picture*> coming;
    // The first frame at which a resolution of an entry watched could have been idle long enough to go.
    long nextIdleLook = 0;
    std::unique_ptr<WorkerPool> workers;
};

} // namespace Tumbo
