#pragma once

#include "board/model/BoardEnums.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace Tumbo {

class Animator;
class Label;

/// A booster's slot on the level start panel, which owns it. It shows the stock, chooses the booster for the coming
/// level or takes the choice back, and leads to the shop when there is none left.
class BoosterUI : public Component {
public:
    explicit BoosterUI(BoosterType type) : Type(type) {}

    void SetActivated(const std::vector<BoosterType>& boosters);
    /// Locks the slot on the first three levels, and unlocks it on any other.
    void SetActive();
    void SetLocked(bool locked);
    bool GetLocked() const { return LockObject->IsActiveSelf(); }
    void OnBoosterClick();
    void TriggerAnimation();

    const BoosterType Type;
    Ref<Label> BoosterCount;
    Ref<Object> SelectedGraphic;
    Ref<Object> BoosterButton;
    Ref<Object> LockObject;
    /// Shown while the booster is chosen, when the badge `Count` is not.
    Ref<Object> BigImage;
    Ref<Object> Count;
    Ref<Animator> animator;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetCount(int value, int difference);

    int oldCount = 0;
};

/// 140 by 148, and named after the booster: "guard", "corgi" or "black_cab".
Widget<BoosterUI> AddBoosterSlot(Object& parent, BoosterType type);

} // namespace Tumbo
