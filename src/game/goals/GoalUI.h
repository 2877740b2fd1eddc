#pragma once

#include "engine/ui/Widget.h"

#include <memory>
#include <vector>

namespace Tumbo {

struct LevelData;
class Texture;
inline namespace Framekeep {
class TextLocalizer;
}

struct Objective;

/// A blocker is shown with its last layer, the one that counts: a new one's picture may be nowhere on the board.
Texture PictureOf(const Objective& objective);

/// The goal box of the windows round a level: a sentence for the kind of quest, and a picture with an amount for each
/// objective. Its object owns it.
class GoalUI : public Component {
public:
    /// Before a level (`startLevel`) the amounts are those to reach; otherwise they show how far the player got.
    void Initialize(std::shared_ptr<LevelData> data, bool startLevel);
    void Reset();

    /// May be absent.
    Ref<TextLocalizer> GoalTypeText;
    /// The row that takes the pictures.
    Ref<Object> graphics;
    /// Keeps the pictures when the box is disabled or set up again.
    bool NeverDisable = false;

private:
    void OnDisable() override;

    void SetGoalText();
    void SetGoalGraphic(bool startLevel);
    void AddGraphic(Texture picture, int collected, int goal, bool startLevel);

    std::shared_ptr<LevelData> levelData;
    std::vector<Ref<Object>> graphicInstances;
};

/// As wide as a window's content; 220 high with the sentence and 170 without.
Widget<GoalUI> AddGoalBox(Object& parent, std::string name, bool withSentence = true);

} // namespace Tumbo
