/*
 * Shows what is left of one goal, or how much of it is collected, with a tick once it is reached.
 * Both forms of SetCount write the label and GetCount reads the number back from there, so
 * whatever changes the text changes the count too. AddGoalCounter builds the parts, and ShareRoom
 * then fits them to the number of counters in the bar.
 */
#include "game/goals/QuestObjectiveUI.h"

#include "theme/Theme.h"

#include <charconv>

namespace Tumbo {

using namespace Theme;

namespace {

struct Arrangement {
    float width;
    Vec2 pictureAt;
    float pictureSize;
    Vec2 textAt;
    float textWidth, fontSize;
};

/// For one, two and three counters.
constexpr std::array<Arrangement, 3> kArrangements{{
    {332, {-76, 0}, 84, {52, -2}, 160, 46},
    {163, {-46, 0}, 68, {34, -2}, 88, 30},
    {107, {0, 14}, 62, {0, -30}, 100, 26},
}};
constexpr float kCounterHeight = 92;

} // namespace

void QuestObjectiveUI::SetCount(int amountRemaining) {
    isCompletedBadge->SetActive(amountRemaining == 0);
    text->SetText(std::to_string(amountRemaining));
}

void QuestObjectiveUI::SetCount(int collected, int total) {
    isCompletedBadge->SetActive(collected >= total);
    text->SetText(fmt::format("{}/{}", collected, total));
}

int QuestObjectiveUI::GetCount() const {
    const std::string& shown = text->Text();
    int count = 0;
    // Parsing stops at the first character that is no digit, so "7/12" gives 7. A text that does
    // not begin with a number leaves the 0.
    std::from_chars(shown.data(), shown.data() + shown.size(), count);
    return count;
}

void QuestObjectiveUI::Animate() {
    animator->SetTrigger("GotObjective");
}

void QuestObjectiveUI::ShareRoom(int counters) {
    // Takes 1 to 3 counters. With 0 the index wraps round to a huge number, and `at` throws for it
    // as it does for 4.
    const Arrangement& room = kArrangements.at(static_cast<std::size_t>(counters - 1));
    const Font font = kNumber.Sized(room.fontSize);
    GetObject().Sized(room.width, kCounterHeight);
    // Moves the holder and not the picture, so the tick, which hangs on the holder too, goes
    // along.
    image->GetObject().Parent()->At(room.pictureAt).Sized(room.pictureSize, room.pictureSize);
    text->GetObject().At(room.textAt).Sized(room.textWidth, font.LineHeight());
    text->style = font.Style();
    // Has to follow the assignment of the whole style, which would overwrite it.
    text->style.wrap = false;
}

Widget<QuestObjectiveUI> AddGoalCounter(Object& parent, std::string name) {
    Object& box = AddInset(parent, std::move(name), kCounterHeight);
    auto& counter = box.Add<QuestObjectiveUI>();
    Object& holder = box.AddChild("Holder");
    counter.image = AddRawImage(holder, "Picture").Stretched().ClickThrough();
    counter.text = AddValue(box, "Count", "0");
    // Hidden although the text starts at "0": the first SetCount settles both.
    counter.isCompletedBadge = AddIcon(holder, "Done", "icons/tick", 40).Anchored({0.88F, 0.34F}).Hidden();
    Theme::Animate(*counter.isCompletedBadge, PopIn());
    counter.animator = Theme::Animate(box);
    // The path is made of the child names given above and must change with them.
    counter.animator->AddTriggered("GotObjective", Bounce("Holder/Picture")).Then("Idle");
    return counter;
}

} // namespace Tumbo
