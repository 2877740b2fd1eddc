#pragma once

#include "engine/physics/Trigger.h"
#include "engine/ui/Image.h"
#include "tea_table/catalogue/ShopDataManage.h"

namespace Tumbo::TeaTable {

/// The tags of the scene's triggers.
namespace Tags {
inline constexpr const char* kTrashCan = "TrashCan";
inline constexpr const char* kInvalidArea = "InvalidArea";
inline constexpr const char* kShop = "Shop";
inline constexpr const char* kTableItem = "TableItem";
} // namespace Tags

/// A decoration, whose pivot is where it stands. It starts disabled, while a tile of the drawer moves it; once the
/// table has taken it over it is enabled and can be dragged by itself. It hears its trigger in both states.
class TeaTableItem : public IDynamicImage {
public:
    /// Gives it the outline of that item, too.
    void SetItemId(const std::string& id);
    void SetPolyColliderData(std::vector<Vec2> outline) { polyCollider->outline = std::move(outline); }
    void SetAnchoredPosition(Vec2 position) { GetObject().position = position; }
    void SetSprite(const Sprite& picture);
    void UpdateImage(const Sprite& picture) override;
    void UpdateSize(Vec2 size) override { GetObject().size = size; }

    void DragStartEvent();
    void DragEndEvent();
    /// Sets the flags from where it is now. The trigger's events are a frame behind the pointer, and an item that first
    /// shows clear of the drawer is never told that it has left it.
    void SenseSurroundings();
    void StopDragging();

    std::string itemId;
    Ref<Image> image, noimage;
    Ref<Trigger> polyCollider;
    bool isOnTrashCan = false, isOnInvalidArea = false, isOnOtherItem = false, isOnShop = false;
    bool isDragging = false;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnTouch(const std::string& tag, bool began);

    int overlappingCount = 0;
    Vec2 pickupPosition{0, 0};
};

} // namespace Tumbo::TeaTable
