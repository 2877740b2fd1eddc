#pragma once

#include "engine/ui/Widget.h"

namespace Tumbo {

class Animator;
class Label;
class RawImage;

/// One goal counter of the top bar, which owns it. Its text is also its memory of what has been shown.
class QuestObjectiveUI : public Component {
public:
    void SetCount(int amountRemaining);
    void SetCount(int collected, int total);
    /// The first number of its text.
    int GetCount() const;
    /// A collected tile has arrived.
    void Animate();
    /// Takes its share of the bar's card: with room to spare, the amount stands beside the picture and not below it.
    void ShareRoom(int counters);

    Ref<RawImage> image;
    Ref<Label> text;
    Ref<Object> isCompletedBadge;
    Ref<Animator> animator;
};

Widget<QuestObjectiveUI> AddGoalCounter(Object& parent, std::string name);

} // namespace Tumbo
