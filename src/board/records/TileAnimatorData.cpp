/*
 * Writes moves as debug text and supplies an amount that is either fixed or taken from a quest.
 */
#include "board/records/TileAnimatorData.h"

#include "board/level/QuestObjective.h"

namespace Tumbo {

std::string TileSwapMove::ToString() const {
    return "TileSwapMove " + moveFrom.ToString() + ", " + moveTo.ToString();
}

std::string TileGravityMove::ToString() const {
    return "gm " + moveFrom.ToString() + ", " + moveTo.ToString();
}

TutorialAmount TutorialAmount::LeftOfFirstObjective(std::shared_ptr<const QuestObjective> quest) {
    TutorialAmount amount;
    amount.quest = std::move(quest);
    return amount;
}

int TutorialAmount::Current() const {
    // Read anew at each call, so the amount follows the quest; without objectives the fixed value
    // stands in.
    return quest && !quest->objectives.empty() ? quest->objectives.front().GetAmountLeft() : fixed;
}

} // namespace Tumbo
