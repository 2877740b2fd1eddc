#pragma once

#include <array>

#include "engine/graphics/Camera.h"
#include "tea_table/table/TeaTableItem.h"

namespace Tumbo {
class ScrollView;
}

namespace Tumbo::TeaTable {

/// In the store once the player has put a first thing on the table. The hub waits for it.
inline constexpr const char* kLessonDoneKey = "Game.TeaTable";

/// The long table: its cloth, the things on it, its scrolling, and the first-visit lesson. It sits on the scene's
/// canvas and starts disabled. Enabling it loads the saved layout, and disabling it saves.
class TeaTableItemController : public Component {
public:
    /// World units for each unit that the finger moves, and each second of frame time.
    static constexpr float kDragGain = 0.45F;

    static inline PerRun<Ref<TeaTableItemController>> Instance;

    /// From the canvas's bottom left corner.
    static Vec2 ScreenToCanvasSpace(Vec2 screenPosition);

    void AddItem(TeaTableItem& item);
    void RemoveItem(TeaTableItem& item);
    void RemoveAllItems();
    void UpdateCloth(const std::string& clothId, const Sprite& picture);
    void TutorialDone();
    void Save() const;

    void StartDrag();
    void Draging(float movement);
    void EndDrag();
    /// Lets the table scroll well past an item at this position.
    void UpdateMinMax(Vec2 position);
    /// Draws the nearer things in front.
    void SortItems();

    Ref<Object> tableHolder;
    /// The share of the glide's speed that is left after each frame.
    float deacceleration = 0.94F;
    Template teaTableItemTemplate;
    std::vector<Ref<Image>> clothImages;
    /// The folds and the lace, which show once there is a cloth.
    Ref<Object> clothTrim;
    Ref<Camera> teaTableCamera;
    Ref<Object> tutorialOverlay;
    Ref<ScrollView> itemScrollRect;

protected:
    void OnCreate() override;
    void OnEnable() override { GetTableDataCallback(); }
    void OnDisable() override { Save(); }
    void Update() override;

private:
    Routine Tutorial();
    void GetTableDataCallback();
    void SetTableClothCallback(const ShopItemPtr& record);
    void Gliding();
    void Walk();
    void MoveTable(float worldDistance);
    Vec2 ClampTable(Vec2 position);
    void StopallMotionAndPlayIdle();

    std::vector<Ref<TeaTableItem>> allItems;
    /// Saved items that this catalogue lacks. They are not shown, but are kept for a catalogue that has them.
    std::vector<TeaTableItemData> unknownItems;
    std::optional<std::string> currentClothId;
    float tableMinPos = -500, tableMaxPos = 500;
    /// The older first.
    std::array<float, 2> previousTouchDeltas{};
    float dragVelosity = 0;
    bool isGliding = false, isWalking = false;
};

/// Follows the table sideways, but jumps back by its own width, so that its pictures repeat without end.
class TilableMove : public Component {
public:
    explicit TilableMove(Ref<Object> toFollow) : toFollow(std::move(toFollow)) {}

protected:
    void LateUpdate() override;

private:
    Ref<Object> toFollow;
};

} // namespace Tumbo::TeaTable
