#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "state/ItemPictureLoader.h"

namespace Tumbo {
struct HttpResponse;
}

namespace Tumbo::TeaTable {

/// Where one version of one item's picture is kept on this device. The pictures of the built-in catalogue ship with
/// the game, under their cache names in art/aliases.txt, and count as cached.
class CachedPicture {
public:
    CachedPicture(const std::string& itemId, const std::string& version);

    std::filesystem::path Path() const;
    /// An empty file counts as none, and is deleted.
    bool Exists() const;
    /// None when it does not decode. The file is then deleted, so that a later visit downloads it again.
    Sprite Load() const;
    /// False when the folder cannot be made.
    bool Store(const Texture& texture) const;

private:
    std::string name;
};

/// The picture in a reply; or none, and the reason in the log.
Sprite DecodeDownload(const HttpResponse& response);

/// Loads the picture of a level's reward item, one at a time. The game data owns it for the run.
class TTSpriteLoader : public ItemPictureLoader {
public:
    using Callback = std::function<void(bool loaded)>;

    TTSpriteLoader();
    ~TTSpriteLoader() override;

    /// Offline and without a cached picture it does nothing, and does not call back.
    void GetSprite(const std::string& id, const Callback& callback = {});
    void LoadItemPicture(const std::string& teaItemID) override { GetSprite(teaItemID); }

private:
    Routine LoadFileFromLocalStorage(CachedPicture cached, Callback callback);
    Routine LoadFileFromCloudStorage(std::string url, CachedPicture cached, Callback callback);
    void Finish(const Sprite& picture, const Callback& callback);

    /// Runs the loads, across scene changes.
    Ref<Component> runner;
};

} // namespace Tumbo::TeaTable
