/*
 * Hands out light handles to shared pictures, either loaded by path or made from a function that
 * yields pixels. A library keeps one picture for each path, and lets go of those nobody else holds
 * when a scene has loaded, memory is low or a release is asked for. Without graphics the handles
 * still have names and sizes, but there is no store to load pixels. An empty handle answers every
 * query with a default.
 */
#include "engine/graphics/Texture.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PictureFiles.h"
#include "engine/graphics/PictureStore.h"
#include "engine/io/Resources.h"

#include <map>
#include <sstream>

namespace Tumbo {
namespace {

constexpr Vec2 kStandInSize{64, 64};

PictureStore* Store() {
    return Graphics::Current() ? Graphics::Current()->Store() : nullptr;
}

// The pictures loaded by path in this run.
class Library {
public:
    Library() {
        std::istringstream lines(Resources::TryRead("art/aliases.txt").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // Splits at the last space, so an alias may itself contain spaces, and padding before
            // the path is trimmed.
            const std::size_t space = line.rfind(' ');
            if (!line.starts_with('#') && space != std::string::npos)
                aliases[line.substr(0, line.find_last_not_of(' ', space) + 1)] = line.substr(space + 1);
        }
        Application::ReleaseUnusedAssets().Add(Texture::ReleaseUnused);
        Application::LowMemory().Add(Texture::ReleaseUnused);
        Scenes::Loaded().Add([](int) { Texture::ReleaseUnused(); });
        // Counts as one piece of work however many pictures are loading.
        Scenes::WaitForBackgroundWork([] { return Texture::AnyLoading() ? 1 : 0; });
    }

    std::shared_ptr<Picture> Find(std::string_view path) {
        // Followed one step only: an alias that leads to another alias is not resolved further.
        if (const auto alias = aliases.find(path); alias != aliases.end())
            path = alias->second;
        if (const auto found = pictures.find(path); found != pictures.end())
            return found->second;

        const std::string file = "art/" + std::string(path);
        std::shared_ptr<Picture> picture;
        // An SVG wins over a PNG of the same path, and a malformed one does not fall back to it.
        if (auto svg = Resources::TryRead(file + ".svg"))
            picture = PictureFromSvg(std::move(*svg));
        else if (auto png = Resources::TryRead(file + ".png"))
            picture = PictureFromPng(std::move(*png));
        // Failures are not remembered, so the next request reads the files again.
        if (!picture)
            return nullptr;
        picture->name = path;
        if (PictureStore* store = Store())
            store->Preload(*picture);
        // The key is the path after aliasing, so an alias and its target share one picture.
        return pictures[picture->name] = picture;
    }

    void ReleaseUnused() {
        // A count of 1 means that the library is the last owner.
        std::erase_if(pictures, [](const auto& item) { return item.second.use_count() == 1; });
    }

private:
    std::map<std::string, std::string, std::less<>> aliases;
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures;
};

PerRun<Library> library;

Texture Made(Picture::Kind kind, Vec2 size, Picture::Rasteriser rasterise = {}) {
    // Each side is at least 1, so that no size divides by zero.
    return Texture(
        std::make_shared<Picture>(kind, Vec2(std::max(1.F, size.x), std::max(1.F, size.y)), std::move(rasterise)));
}

} // namespace

Texture::Texture(std::shared_ptr<Picture> picture) : picture(std::move(picture)) {}

Texture Texture::Load(std::string_view path) {
    if (Texture found = Find(path); found || path.empty())
        return found;
    Log::Missing("The picture '{}' is missing or malformed", path);
    Texture standIn = Made(Picture::Kind::Fixed, kStandInSize, [](const PictureDevice&, int width, int height) {
        return MissingPictureBitmap(width, height);
    });
    standIn.SetName(std::string(path));
    return standIn;
}

Texture Texture::Find(std::string_view path) {
    return path.empty() ? Texture() : Texture(library->Find(path));
}

Texture Texture::FromPng(std::string_view bytes) {
    Texture texture(PictureFromPng(std::string(bytes)));
    // These bytes come from outside, and the caller must learn now if there is less to them than their header.
    if (texture && Graphics::Current() && !Graphics::Current()->Pictures().DecodePng(bytes))
        return {};
    return texture;
}

Texture Texture::Solid(Color color, Vec2 size) {
    // Colours are multiplied by alpha, as the pixel format is premultiplied ARGB: red at alpha 0.2
    // becomes 0x33330000.
    const auto channel = [&](float value, int shift) {
        return static_cast<std::uint32_t>(RoundToInt(Clamp01(value) * Clamp01(color.a) * 255)) << shift;
    };
    const std::uint32_t pixel = channel(1, 24) | channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0);
    // One pixel is enough for any size, as it is stretched over the whole picture.
    return Made(Picture::Kind::Fixed, size, [pixel](const PictureDevice&, int, int) { return Bitmap(1, 1, pixel); });
}

Texture Texture::RenderTarget(Vec2 size) {
    return Made(Picture::Kind::Target, size);
}

Texture Texture::Stream(Vec2 size, std::function<const Bitmap*()> nextPixels) {
    Texture texture = Made(Picture::Kind::Stream, size);
    texture.picture->nextPixels = std::move(nextPixels);
    return texture;
}

void Texture::ReleaseUnused() {
    library->ReleaseUnused();
}

bool Texture::AnyLoading() {
    return Store() && Store()->AnyLoading();
}

const std::string& Texture::Name() const {
    // Static, because a reference to it is returned.
    static const std::string kNone;
    return picture ? picture->name : kNone;
}

void Texture::SetName(std::string name) {
    // The name belongs to the picture, so every handle to it sees the change; the library's key
    // stays as it was.
    if (picture)
        picture->name = std::move(name);
}

Vec2 Texture::Size() const {
    return picture ? picture->size : Vec2(0, 0);
}

Vec2 Texture::Pivot() const {
    return picture ? picture->pivot : Vec2(0.5F, 0.5F);
}

Borders Texture::Slice() const {
    return picture ? picture->slice : Borders();
}

bool Texture::IsReady() const {
    // An empty handle or a missing store counts as ready, so that nobody waits for a load that
    // will not happen.
    return !picture || !Store() || !Store()->IsLoading(*picture);
}

std::string Texture::EncodePng() const {
    // A picture that still has its PNG bytes returns them unchanged, which works without graphics
    // too.
    if (picture && picture->png)
        return *picture->png;
    // Render targets and streams have no function to make pixels, so they give an empty string.
    if (!picture || !picture->rasterise || !Graphics::Current())
        return {};
    const PictureDevice& device = Graphics::Current()->Pictures();
    return device.EncodePng(picture->rasterise(device, CeilToInt(picture->size.x), CeilToInt(picture->size.y)));
}

} // namespace Tumbo
