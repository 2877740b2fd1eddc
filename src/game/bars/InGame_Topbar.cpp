/*
 * Keeps the display above the board in step with the game by listening to events between OnEnable
 * and OnDisable. OnStart runs several of the same handlers once by hand, to fill in the starting
 * values. A collected tile is sent off as a separate flying object that nudges its counter on
 * arrival, while a change of gravity turns the arrow in a routine on the bar itself. The arrow's
 * present angle is stored at each step, so that a new turn can take over from an unfinished one.
 */
#include "game/bars/InGame_Topbar.h"

#include "board/TileMap.h"
#include "board_view/TileAnimator.h"
#include "board_view/TileResources.h"
#include "board_view/effects/FlyToObjectiveTileObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framekeep/audio/AudioDataType.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/effects/RenderTargets.h"
#include "framekeep/text/TextLocalizer.h"
#include "game/goals/GoalUI.h"
#include "game/goals/QuestObjectiveUI.h"
#include "services/video/MediaDisplays.h"

namespace Tumbo {
namespace {

// A quarter turn takes half a second, a half turn one second.
constexpr float kArrowDegreesPerSecond = 180;
constexpr float kFlyingTileScale = 1000;

int AngleOf(GravityDirection gravity) {
    // The enum's values 0 to 3 give -90, 0, 90 and 180.
    return static_cast<int>(gravity) * 90 - 90;
}

/// Above -180, and up to 180.
float ShortestTurn(float from, float to) {
    // The remainder lies between -180 and 180: from 180 to -90 the difference is -270, which
    // becomes a turn of 90. Exactly -180 is made 180, so a half turn counts as clockwise and is
    // animated.
    const float turn = std::remainder(to - from, 360.F);
    return turn <= -180 ? turn + 360 : turn;
}

/// Not from the level's own generator: what the board deals must not depend on how long the player thinks.
float RandomSeconds(int least, int most) {
    return static_cast<float>(Random::cosmetic.Range(least, most + 1));
}

} // namespace

void InGame_Topbar::OnEnable() {
    // Kept so that OnDisable unsubscribes from this same quest, even if another has become the
    // current one by then.
    followedQuest = QuestObjective::GetCurrentQuest();
    followedQuest->questObjectiveChanged.Add(this, &InGame_Topbar::UpdateQuestObjective);
    TileMap::onScoreChanged->Add(this, &InGame_Topbar::UpdatePoints);
    TileMap::goalActionsChanged->Add(this, &InGame_Topbar::GoalActionsChanged);
    TileMap::gravDirChanged->Add(this, &InGame_Topbar::GravDirChanged);
    TileAnimator::onCharMoved->Add(this, &InGame_Topbar::PlayTopBarCharAnim);
    GameEventManager::Instance()->IngameInteractionEvent.Add(this, &InGame_Topbar::OnInteractionEvent);
    timeBeforeSigh = RandomSeconds(16, 24);
    BoosterPowerupFullImage->GetObject().SetActive(true);
}

void InGame_Topbar::OnDisable() {
    followedQuest->questObjectiveChanged.RemoveAll(this);
    TileMap::onScoreChanged->RemoveAll(this);
    TileMap::goalActionsChanged->RemoveAll(this);
    TileMap::gravDirChanged->RemoveAll(this);
    TileAnimator::onCharMoved->RemoveAll(this);
    // The manager may already be gone when the scene is taken down, so it is asked for only if it
    // still exists.
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->IngameInteractionEvent.RemoveAll(this);
}

void InGame_Topbar::OnStart() {
    levelLoadTime = Time::Now();
    SetBoosterPowerupCam();
    UpdatePoints(0);
    UpdateQuestObjective(*followedQuest, nullptr, Pos2D::zero);
    if (!TileMap::Instance()->HasLevel())
        return;
    const LevelGoalType goalType = TileMap::GetLevelGoalType();
    GoalActionsChanged(goalType, 0);
    movesLeftText->SetText(goalType == LevelGoalType::Time ? "InGameTimeLeft" : "InGameMovesLeft", TextType::Table, {});
    // Set directly rather than through GravDirChanged, so the arrow starts in place without a turn
    // or a sound.
    SetGravityRotationOnObject(static_cast<float>(AngleOf(TileMap::Instance()->GravDir())));
}

void InGame_Topbar::Update() {
    const float now = Time::Now() - levelLoadTime;
    // Both values are seconds since OnStart, and timeSinceLastInteraction holds a moment, not a
    // span. With the last interaction at 5 and a wait of 12, the test passes once `now` is above
    // 17.
    if (timeSinceLastInteraction < now - timeBeforeSigh) {
        timeSinceLastInteraction = now;
        timeBeforeSigh = RandomSeconds(10, 17);
    }
}

void InGame_Topbar::SetBoosterPowerupCam() {
    const Ref<BoosterCameraFull> camera = BoosterCameraFull::Find();
    if (!camera)
        return;
    const Vec2 size = glm::floor(BoosterPowerupFullImage->GetObject().SetActive(true).RectSize());
    // An image without room gets no texture, since a render target needs at least one pixel each
    // way.
    if (size.x < 1 || size.y < 1)
        return;
    // Image and camera must share this one texture: StageCurtain finds the image to switch off by
    // comparing it with the camera's target.
    BoosterPowerupFullImage->texture = Texture::RenderTarget(size);
    camera->SetTargetTexture(BoosterPowerupFullImage->texture);
}

void InGame_Topbar::UpdatePoints(int points) {
    pointScore->SetText(std::to_string(points));
}

// The amount is ignored. The number shown is read from the board, so it is right even if an event
// was missed.
void InGame_Topbar::GoalActionsChanged(LevelGoalType goalType, int /*amount*/) {
    const TileMap& board = *TileMap::Instance();
    movesLeftCount->SetText(
        std::to_string(goalType == LevelGoalType::Time ? board.GetTimeRemaining() : board.GetTurnsRemaining()));
    if (characterVideoWindow)
        characterVideoWindow->PlayGreat();
}

void InGame_Topbar::PlayTopBarCharAnim(CharAnimType reaction) {
    if (characterVideoWindow)
        characterVideoWindow->PlayClip(reaction);
}

void InGame_Topbar::OnInteractionEvent(GameEventManager::Sender /*sender*/,
                                       const GameEventManager::InteractionEvent& e) {
    timeSinceLastInteraction = Time::Now() - levelLoadTime;
    const InteractionType type = e.Interact.Type;
    // The portrait clears for the performer of the same event. ShowTumboIngame reports the end of
    // the performance.
    if (characterVideoWindow && (type == InteractionType::UsePowerup || type == InteractionType::UseBooster))
        characterVideoWindow->HideForBoosterAnimation();
}

// The goal counters.

/// `look` is an element or a texture.
void InGame_Topbar::SendFlyingTile(const auto& look, Pos2D cell, QuestObjectiveUI& counter) {
    const Vec2 start = TileResources::ConvertTilePosToUIPos(TileMap::TileToWorldPos(cell));
    auto& flyer = TileResources::CreateTemplate<FlyToObjectiveTileObject>(
        TileResources::Instance()->flyToObjectiveTileObjectTemplate, start, counter.GetObject().WorldZ(), GetObject());
    // The callback refers to the counter without owning it, so it is tied to the counter's life:
    // the tile may still be in the air when the counter goes.
    flyer.Setup(look, WhileAlive(&counter, [&counter] { counter.Animate(); }));
    // Follows the board's zoom: half the orthographic size doubles the flying tile.
    const float scale = static_cast<float>(TileMap::Instance()->tileSize) /
                        TileAnimator::Instance()->cam->orthographicSize * kFlyingTileScale;
    // The routine belongs to the flyer, not to the bar, because SetGravityRotation stops all the
    // bar's routines and would leave the tile hanging in the air.
    flyer.StartRoutine(flyer.Play(counter.image->GetObject(), {scale, scale}));
}

void InGame_Topbar::UpdateQuestObjective(const QuestObjective& quest, const TileElement* element, Pos2D cell) {
    const bool jelly = quest.questType == QuestObjectiveType::Remove_Jelly;
    // Never more than there are objectives or counters: five objectives show three counters, and
    // an empty quest hides them all. This also keeps the index into `objectives` within range
    // below.
    const std::size_t shown = std::min(quest.objectives.size(), jelly ? 1 : questObjectives.size());
    for (std::size_t i = 0; i < questObjectives.size(); ++i) {
        QuestObjectiveUI& counter = *questObjectives[i];
        counter.GetObject().SetActive(i < shown);
        if (i >= shown)
            continue;
        counter.ShareRoom(static_cast<int>(shown));
        if (jelly)
            UpdateJellyCounter(quest.objectives[i], cell);
        else
            UpdateCounter(counter, quest.objectives[i], element, cell);
    }
}

void InGame_Topbar::UpdateJellyCounter(const Objective& objective, Pos2D cell) {
    QuestObjectiveUI& counter = *questObjectives.front();
    counter.image->texture = TileResources::GetJellyTexture(1);
    counter.SetCount(objective.amountCollected, objective.amountGoal);
    Log::Debug("Flying jelly tile spawned!");
    SendFlyingTile(TileResources::GetJellyTexture(0), cell, counter);
}

void InGame_Topbar::UpdateCounter(QuestObjectiveUI& counter, const Objective& objective, const TileElement* element,
                                  Pos2D cell) {
    // The counter still holds the count from before this event, so the comparison tells whether
    // this objective was the one raised. With 4 shown and 5 collected a tile flies; an objective
    // that stayed at 5 sends none. SetCount must therefore come after this test.
    if (element && counter.GetCount() < objective.amountCollected) {
        Log::Debug("Flying tile spawned!");
        SendFlyingTile(*element, cell, counter);
    } else {
        Log::Debug("Didn't spawn tile! Current objective count: {}, changed to: {}", counter.GetCount(),
                   objective.amountCollected);
    }
    counter.SetCount(objective.amountCollected, objective.amountGoal);
    counter.image->texture = PictureOf(objective);
}

// The gravity arrow.

void InGame_Topbar::GravDirChanged(GravityDirection gravity) {
    const int angle = AngleOf(gravity);
    // The new angle is stored and compared in one step, so a repeated direction makes no sound.
    if (std::exchange(lastGravityDir, angle) != angle)
        SoundManager::PlaySingleFire(AudioDataType::Ingame::GravityArrow);
    SetGravityRotation(static_cast<float>(angle));
}

void InGame_Topbar::SetGravityRotation(float angle) {
    // Two turns at once would fight over the angle. The new one starts from wherever the stopped
    // one had brought the arrow.
    StopAllRoutines();
    StartRoutine(RotateGravityDirection(angle));
}

/// Only a clockwise turn of the arrow is animated.
Routine InGame_Topbar::RotateGravityDirection(float rotation) {
    const float start = Time::Now(), from = gravityArrowRotation;
    // The duration has the sign of the turn. From 0 to 90 it is 0.5 seconds; from 0 to -90 it is
    // -0.5, so the loop is skipped and the arrow jumps. A turn of 0 skips it too, which avoids
    // dividing by zero.
    const float turn = ShortestTurn(from, rotation), duration = turn / kArrowDegreesPerSecond;
    while (Time::Now() < start + duration) {
        SetGravityRotationOnObject(from + turn * (Time::Now() - start) / duration);
        co_yield NextFrame{};
    }
    // Ends on the exact angle whatever the frame times, and brings it back into range: a turn from
    // 180 to -90 runs up to 270 and is then stored as -90.
    SetGravityRotationOnObject(rotation);
}

void InGame_Topbar::SetGravityRotationOnObject(float angle) {
    gravityArrowRotation = angle;
    // The picture's rotation falls as the angle grows, which makes a growing angle turn it
    // clockwise. Angle 0 gives a rotation of 180, and angle 180 gives 0, the way the picture was
    // drawn.
    gravityDirection->rotation = gravityShadowDirection->rotation = 180 - angle;
}

} // namespace Tumbo
