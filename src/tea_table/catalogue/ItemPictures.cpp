/*
 * Fetches the pictures of tea-table items and keeps them on the device as PNG files, one per item
 * and version. A load looks first among the pictures shipped with the game, then in the cache
 * folder, and only then on the network; a download that decodes is stored for the next time.
 * TTSpriteLoader follows this path from an item id, which it looks up in the backend document
 * itself, and its loads end in Finish.
 */
#include "tea_table/catalogue/ItemPictures.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "state/BackendAdapter.h"

namespace Tumbo::TeaTable {
namespace {

Sprite Shipped(const std::string& name) {
    return Sprite::Find("shopItems/" + name);
}

} // namespace

// Both come from the content store, so they are escaped: a slash in one must not lead out of the folder.
CachedPicture::CachedPicture(const std::string& itemId, const std::string& version)
    : name("shopItem" + Http::Escape(itemId) + "_Ver" + Http::Escape(version)) {}

// Item 37 in version 2 gives shopItem37_Ver2.png, so a raised version misses the old file and is
// downloaded anew.
std::filesystem::path CachedPicture::Path() const {
    return Application::CacheFolder() / "shopItems" / (name + ".png");
}

bool CachedPicture::Exists() const {
    if (Shipped(name))
        return true;
    const auto size = Files::Size(Path());
    if (size == 0U)
        Files::Remove(Path());
    return size > 0U;
}

Sprite CachedPicture::Load() const {
    if (Sprite shipped = Shipped(name))
        return shipped;
    const auto bytes = Files::Read(Path());
    if (Sprite picture = bytes ? Sprite::FromPng(*bytes) : Sprite()) {
        picture.SetName("set");
        return picture;
    }
    Log::Info(bytes ? "The file is not a PNG picture" : "The file cannot be read");
    Files::Remove(Path());
    return {};
}

bool CachedPicture::Store(const Texture& texture) const {
    if (!Files::CreateFolder(Path().parent_path()))
        return false;
    Files::Write(Path(), texture.EncodePng(), Files::Worth::Expendable);
    return true;
}

// Callers need to test only the picture: a failed request, an error status and a body that is no
// PNG all come back as an empty sprite.
Sprite DecodeDownload(const HttpResponse& response) {
    if (!response.IsOk()) {
        Log::Info(response.IsNetworkError() ? response.error : "HTTP status " + std::to_string(response.status));
        return {};
    }
    Sprite picture = Sprite::FromPng(response.body);
    if (!picture)
        Log::Info("The reply is not a PNG picture");
    picture.SetName("set");
    return picture;
}

TTSpriteLoader::TTSpriteLoader() : runner(Object::Create("TTSpriteLoader").Add<Component>()) {
    runner->GetObject().KeepAcrossScenes();
}

// The routines use this loader when they resume, so they must stop before it goes. The test covers
// a runner that is gone already.
TTSpriteLoader::~TTSpriteLoader() {
    if (runner)
        runner->StopAllRoutines();
}

void TTSpriteLoader::GetSprite(const std::string& id, const Callback& callback) {
    const Json* catalogue = FindMember(BackendAdapter::Instance()->DOM(), "teaTableShopItems");
    const Json* entry = catalogue ? FindMember(*catalogue, id) : nullptr;
    // Calls back with false before GetSprite returns, whereas a cached file answers a frame later
    // at the earliest.
    if (!entry)
        return Finish({}, callback);

    // An entry without a version is cached under 0: item 12 becomes shopItem12_Ver0.
    const Json* version = FindMember(*entry, "version");
    const CachedPicture cached(id, version ? ToText(*version) : "0");
    if (cached.Exists()) {
        runner->StartRoutine(LoadFileFromLocalStorage(cached, callback));
    } else if (Network::IsReachable()) {
        const Json* url = FindMember(*entry, "spriteUrl");
        if (!url || !url->is_string())
            return Finish({}, callback);
        runner->StartRoutine(LoadFileFromCloudStorage(url->get<std::string>(), cached, callback));
    }
}

// The arguments are taken by value because the routine goes on after GetSprite has returned and
// its locals are gone.
Routine TTSpriteLoader::LoadFileFromLocalStorage(CachedPicture cached, Callback callback) {
    co_yield NextFrame{};
    const Sprite picture = cached.Load();
    if (!picture)
        Log::Info("Error Retriving Local File : file://{}", cached.Path().string());
    Finish(picture, callback);
}

Routine TTSpriteLoader::LoadFileFromCloudStorage(std::string url, CachedPicture cached, Callback callback) {
    HttpRequest request;
    request.url = url;
    auto call = Http::Send(request);
    co_yield call;
    const Sprite picture = DecodeDownload(call.Response());
    if (picture)
        cached.Store(picture);
    else
        Log::Info("Error retriving from url: {}", url);
    Finish(picture, callback);
}

// A failed load leaves the previous picture in sprite, so the caller has to go by the flag.
void TTSpriteLoader::Finish(const Sprite& picture, const Callback& callback) {
    if (picture)
        sprite = picture;
    if (callback)
        callback(bool(picture));
}

} // namespace Tumbo::TeaTable
