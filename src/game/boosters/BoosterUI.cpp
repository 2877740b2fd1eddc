/*
 * Shows one booster's stock on a slot and turns a click into a change of the choice, or into a
 * visit to the shop when the stock is used up. A click does not touch the pictures itself:
 * SetActivated and SetCount draw them from the shared GameData, once when the slot is enabled and
 * then on its events. OnEnable and OnDisable bracket those subscriptions. AddBoosterSlot must fill
 * the references first, because the other methods use them without a check.
 */
#include "game/boosters/BoosterUI.h"

#include "shared/flow/LevelFlow.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "theme/Theme.h"

namespace Tumbo {

using namespace Theme;

namespace {

Container& Stock(BoosterType type) {
    return GameData::Boosters->at(type);
}

} // namespace

void BoosterUI::OnCreate() {
    // Starts from the stock already owned. Left at 0, it would make the first enable take any
    // stock for a rise and play the animation.
    oldCount = Stock(Type).Value();
}

void BoosterUI::OnEnable() {
    const int stock = Stock(Type).Value();
    BoosterCount->SetText(std::to_string(stock));
    if (oldCount < stock)
        TriggerAnimation();
    // The events only tell of changes, so the present choice is read once by hand.
    SetActivated(GameData::ActivatedBoosters());
    Stock(Type).OnModified.Add(this, &BoosterUI::SetCount);
    GameData::ActivatedBoostersModified->Add(this, &BoosterUI::SetActivated);
    SetActive();
}

void BoosterUI::OnDisable() {
    Stock(Type).OnModified.RemoveAll(this);
    GameData::ActivatedBoostersModified->RemoveAll(this);
    // Notes the stock at the moment of hiding: with 2 here and 5 at the next OnEnable, the slot
    // plays its animation.
    oldCount = Stock(Type).Value();
}

void BoosterUI::SetActivated(const std::vector<BoosterType>& boosters) {
    const bool selected = std::ranges::count(boosters, Type) > 0;
    SelectedGraphic->SetActive(selected);
    BigImage->SetActive(selected);
    // The badge is the opposite of the big picture, so just one of the two is switched on.
    Count->SetActive(!selected);
}

void BoosterUI::SetActive() {
    // Without a current level the lock stays as it was.
    if (const LevelPtr level = LevelManager::CurrentLevel()) {
        const std::string& id = level->LoadIdentifier;
        SetLocked(id == ResourceInfo::LevelOne || id == ResourceInfo::LevelTwo || id == ResourceInfo::LevelThree);
    }
}

void BoosterUI::SetLocked(bool locked) {
    BoosterButton->SetActive(!locked);
    LockObject->SetActive(locked);
}

void BoosterUI::OnBoosterClick() {
    if (Stock(Type).Value() > 0)
        GameData::ToggleBooster(Type);
    else
        LevelFlow::OpenBoosterShop();
}

void BoosterUI::SetCount(int value, int /*difference*/) {
    // The slot listens only while it is shown; a rise that it misses is greeted when it is next enabled.
    if (value > oldCount)
        TriggerAnimation();
    Log::Debug("Setting count");
    BoosterCount->SetText(std::to_string(value));
    oldCount = value;
}

void BoosterUI::TriggerAnimation() {
    animator->SetTrigger("Push");
}

Widget<BoosterUI> AddBoosterSlot(Object& parent, BoosterType type) {
    const std::string name(EnumName(type)), icon = "icons/" + name;
    Object& box = parent.AddChild(name, [&](Object& object) {
        auto& slot = object.Sized(140, 148).Add<BoosterUI>(type);
        slot.animator = Animate(object);
        // "Push" is the trigger that TriggerAnimation sets, and "Choose" is the name of the button
        // added below. Renaming either in one place only would break the animation.
        slot.animator->AddTriggered("Push", Bounce("Choose")).Then("Idle");

        const auto button = AddPictureButton(
            object, "Choose", "ui/slot", [&slot] { slot.OnBoosterClick(); }, icon);
        Object& face = FaceOf(button);
        slot.BoosterButton = button;
        slot.SelectedGraphic = AddImage(face, "Chosen", "ui/slot_selected").ClickThrough();
        AddRays(*slot.SelectedGraphic, "Rays", 130);
        slot.BigImage = AddIcon(face, "Big", icon, 122).At(0, 10);
        Animate(*slot.BigImage, Clip().Scale("", {{0, 0.8F}, {0.3F, 1, Ease::OutBack}}));
        AddIcon(*slot.BigImage, "Tick", "icons/tick", 52).At(54, -66);

        const auto badge = AddBadge(face, "Stock", Anchor::kBottomRight);
        slot.Count = badge;
        slot.BoosterCount = badge->label;

        // Hangs on the slot and not on the button's face, because SetLocked hides the button when
        // it shows this.
        slot.LockObject = AddImage(object, "Locked", "ui/slot_locked");
        AddIcon(*slot.LockObject, "Lock", "icons/lock", 76).At(0, 6);
    });
    return *box.Get<BoosterUI>();
}

} // namespace Tumbo
