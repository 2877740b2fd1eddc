#pragma once

#include "engine/core/Object.h"
#include "state/content/ContentFwd.h"

namespace Tumbo {

class ChestButton;
class Image;
class InfoPointButton;
class Label;
struct Story;

/// The signpost of an area or a hub: its name, and a bar of its completed levels that grows into place. Its object owns
/// it, and has its `Button`.
class MapLinkButton : public Component {
public:
    using Click = std::function<void(const std::string& id)>;

    static constexpr float WIDTH = 351;
    static constexpr float ANIMATION_SPEED = 1.5F;
    static constexpr float DELAY = 1;

    void Initialize(int totalLevels, int levelsCompleted, std::string name, std::string linkId, bool notify,
                    Click callback);
    void LevelsCompleted(int level);
    void LinkClick();

    Ref<Label> LevelNumber, Name;
    Ref<Image> ProgressBar;
    /// Says that there is something new behind the button.
    Ref<Object> Notification;

protected:
    void OnCreate() override;
    void OnStart() override { RestartAnimation(); }

private:
    void RestartAnimation();
    Routine Animate();

    int levelTotal = 30;
    std::string id;
    Click click;
    Vec2 finalDimensions{0, 0};
    RoutineHandle growth;
};

/// What stands on the world's map or an area's: it makes the buttons from its templates, as children of its own object,
/// whose origin is the middle of the map. That object owns it.
class ScrollableMap : public Component {
public:
    /// A link without levels is grey, and is never marked.
    void SetMapButton(int totalLevels, int levelsCompleted, std::string linkName, const std::string& id, bool notify,
                      Vec2 position, bool left, MapLinkButton::Click callback);
    void SetChest(const ChestPtr& chest);
    void SetInfoPoint(const Story& story);

    void ClearMap();
    void ClearButtons();
    void ClearChests();
    void ClearInfoPoints();

    Template LinkButtonTemplateRight, LinkButtonTemplateLeft;
    Template LinkButtonTemplateRightGrey, LinkButtonTemplateLeftGrey;
    Template ChestButtonTemplate, InfoPointTemplate;

private:
    std::vector<Ref<MapLinkButton>> buttons;
    std::vector<Ref<ChestButton>> chests;
    std::vector<Ref<InfoPointButton>> infoPoints;
};

} // namespace Tumbo
