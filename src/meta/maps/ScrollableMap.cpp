/*
 * Puts signposts, chests and info points on a map as children of the map's object, and keeps a
 * list for each kind so that each can be cleared by itself. A signpost stores its target and its
 * level count first and then lets its bar grow; a click hands the stored id to the callback it was
 * given.
 */
#include "meta/maps/ScrollableMap.h"

#include "engine/core/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framekeep/utilities/ListExtension.h"
#include "meta/chests/ChestButton.h"
#include "meta/maps/UI_InfoPoint.h"
#include "state/content/Area.h"
#include "state/content/Chest.h"

namespace Tumbo {

void MapLinkButton::OnCreate() {
    // The bar starts empty, so that the template's own width does not show before the growth
    // begins.
    ProgressBar->GetObject().size.x = 0;
}

void MapLinkButton::Initialize(int totalLevels, int levelsCompleted, std::string name, std::string linkId, bool notify,
                               Click callback) {
    // The total must be stored before LevelsCompleted runs, which prints it and divides by it.
    levelTotal = totalLevels;
    LevelsCompleted(levelsCompleted);
    Name->SetText(std::move(name));
    id = std::move(linkId);
    click = std::move(callback);
    GetObject().Get<Button>()->onClick.Add(this, &MapLinkButton::LinkClick);
    Notification->SetActive(notify);
}

void MapLinkButton::LevelsCompleted(int level) {
    LevelNumber->SetText(fmt::format("{}/{}", level, levelTotal));
    // With 12 of 30 levels the share is 0.4 and the bar ends 140.4 wide. A total of zero gives an
    // empty bar instead of a division by zero, and a count above the total stops at the full
    // width.
    const float share = levelTotal > 0 ? Clamp01(static_cast<float>(level) / static_cast<float>(levelTotal)) : 0;
    finalDimensions = {WIDTH * share, ProgressBar->GetObject().size.y};
    RestartAnimation();
}

void MapLinkButton::LinkClick() {
    if (click)
        click(id);
}

void MapLinkButton::RestartAnimation() {
    // The running growth is stopped first, since two routines would both write the bar's width. A
    // button that is not active yet starts nothing here; OnStart calls this again.
    growth.Stop();
    if (IsActiveAndEnabled())
        growth = StartRoutine(Animate());
}

Routine MapLinkButton::Animate() {
    ProgressBar->GetObject().size.x = 0;
    co_yield Seconds{DELAY};
    // At a speed of 1.5 the growth takes about two thirds of a second, after the delay of one
    // second.
    for (float t = 0; t <= 1;) {
        t += Time::Delta() * ANIMATION_SPEED;
        ProgressBar->GetObject().Sized(Lerp(0.F, finalDimensions.x, t), finalDimensions.y);
        co_yield NextFrame{};
    }
}

void ScrollableMap::SetMapButton(int totalLevels, int levelsCompleted, std::string linkName, const std::string& id,
                                 bool notify, Vec2 position, bool left, MapLinkButton::Click callback) {
    const bool hasLevels = totalLevels > 0;
    const Template& right = hasLevels ? LinkButtonTemplateRight : LinkButtonTemplateRightGrey;
    const Template& turned = hasLevels ? LinkButtonTemplateLeft : LinkButtonTemplateLeftGrey;
    const Ref button = *GetObject().AddChild(id, left ? turned : right).At(position).Get<MapLinkButton>();
    button->Initialize(totalLevels, levelsCompleted, std::move(linkName), id, notify && hasLevels, std::move(callback));
    buttons.push_back(button);
}

void ScrollableMap::SetChest(const ChestPtr& chest) {
    chests.emplace_back(
        GetObject().AddChild("Chest", ChestButtonTemplate).At(chest->Position.GetPosition()).Get<ChestButton>());
    chests.back()->Initialize(chest);
}

void ScrollableMap::SetInfoPoint(const Story& story) {
    infoPoints.emplace_back(
        GetObject().AddChild("Info", InfoPointTemplate).At(story.Position.GetPosition()).Get<InfoPointButton>());
    infoPoints.back()->Initialize(story.Content);
}

void ScrollableMap::ClearMap() {
    ClearButtons();
    ClearChests();
    ClearInfoPoints();
}

void ScrollableMap::ClearButtons() {
    ListExtension::DestroyObjectsAndClear(buttons);
}

void ScrollableMap::ClearChests() {
    ListExtension::DestroyObjectsAndClear(chests);
}

void ScrollableMap::ClearInfoPoints() {
    ListExtension::DestroyObjectsAndClear(infoPoints);
}

} // namespace Tumbo
