#pragma once

#include "board/level/QuestObjective.h"
#include "state/GameEventManager.h"

#include <array>

namespace Tumbo {

class Label;
class MediaDisplayInGame;
class QuestObjectiveUI;
class RawImage;
class Texture;
inline namespace Framekeep {
class TextLocalizer;
}

/// The bar above the board: the moves or seconds left, the goal counters, the score, the gravity arrow and Mr Tumbo's
/// portrait. It follows the board's events, so the board must be created before it. The game scene owns it.
class InGame_Topbar : public Component {
public:
    /// The middle of the portrait, on the screen.
    static constexpr Vec2 kPortraitAt{628, 1182};
    static constexpr float kPortraitSize = 192;

    static void BuildTemplate(Object& root);

    void UpdatePoints(int points);
    void GoalActionsChanged(LevelGoalType goalType, int amount);
    /// `element` was collected in that cell, and flies to the counter that it has raised. It may be null.
    void UpdateQuestObjective(const QuestObjective& quest, const TileElement* element, Pos2D cell);
    void GravDirChanged(GravityDirection gravity);
    void PlayTopBarCharAnim(CharAnimType reaction);

    /// Both point to the right when not turned.
    Ref<Object> gravityDirection, gravityShadowDirection;
    Ref<TextLocalizer> movesLeftText;
    Ref<Label> movesLeftCount;
    Ref<Label> pointScore;
    /// May be absent.
    Ref<MediaDisplayInGame> characterVideoWindow;
    std::array<Ref<QuestObjectiveUI>, 3> questObjectives;
    Ref<RawImage> BoosterPowerupFullImage;

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    void SetBoosterPowerupCam();
    void OnInteractionEvent(GameEventManager::Sender sender, const GameEventManager::InteractionEvent& e);

    void UpdateJellyCounter(const Objective& objective, Pos2D cell);
    void UpdateCounter(QuestObjectiveUI& counter, const Objective& objective, const TileElement* element, Pos2D cell);
    void SendFlyingTile(const auto& look, Pos2D cell, QuestObjectiveUI& counter);

    void SetGravityRotation(float angle);
    Routine RotateGravityDirection(float rotation);
    void SetGravityRotationOnObject(float angle);

    /// The one whose event the bar is listening to: a retry replaces the current quest while this scene still lives.
    std::shared_ptr<QuestObjective> followedQuest;
    float gravityArrowRotation = 0;
    int lastGravityDir = 0;
    float levelLoadTime = 0;
    float timeSinceLastInteraction = 0;
    float timeBeforeSigh = 0;
};

} // namespace Tumbo
