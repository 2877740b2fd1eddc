/*
 * Fills the challenge list and runs the panel that follows from it. When the list begins to show,
 * it makes an entry for each hub that has a pack and destroys them once it has hidden. An entry
 * passes its pack on in a setup object; the start panel draws the progress from that and then
 * either offers a level or opens the reward panel.
 */
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"
#include "framekeep/utilities/ListExtension.h"
#include "meta/challenges/UI_ChallengeStart.h"
#include "meta/challenges/UI_Challenges.h"
#include "meta/hub/OfferLevel.h"
#include "meta/rewards/UI_RewardChallenge.h"
#include "state/GameData.h"
#include "state/LevelManager.h"

namespace Tumbo {

void UI_Challenges::OnShowStarted() {
    for (const HubPtr& hub : LevelManager::GetAllHubs()) {
        const ChallengePackPtr pack = LevelManager::Instance()->GetHubChallenge(hub->HubIdentifierString);
        // Hubs without a pack get no entry, so the list can end up empty and emptyNote takes its
        // place.
        if (!pack)
            continue;
        const auto graphic = std::ranges::find(Graphics, hub->HubIdentifierString, &ChallengeGraphic::Hub);
        const Ref<ChallengeUIEntry> entry = entryParent->AddChild("Pack", EntryTemplate).Get<ChallengeUIEntry>();
        // A hub that has no picture listed passes a blank ChallengeGraphic, which still leaves a
        // usable entry.
        entry->SetChallengeHub(pack, graphic != Graphics.end() ? *graphic : ChallengeGraphic{});
        _entryInstances.push_back(entry);
    }
    emptyNote->SetActive(_entryInstances.empty());
}

void UI_Challenges::OnHideComplete() {
    // Waits for the hide to finish, so the rows stay in view until then. Without this, the next
    // show would add a second set beside the first.
    ListExtension::DestroyObjectsAndClear(_entryInstances);
}

void UI_Challenges::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

void ChallengeUIEntry::SetChallengeHub(ChallengePackPtr levelPack,
                                       const UI_Challenges::ChallengeGraphic& challengeGraphic) {
    _levels = std::move(levelPack);
    // When no such sprite is found, the entry keeps the trophy that its template gave it.
    if (const Sprite picture = Sprite::Find(challengeGraphic.Sprite))
        Graphic->sprite = picture;
    if (GameData::Areas->Value().empty())
        return;

    const std::vector<HubPtr> hubs = LevelManager::GetAllHubs();
    const auto hub = std::ranges::find(hubs, _levels->HubIdentifier, &Hub::HubIdentifierString);
    const std::string title = hub != hubs.end() ? (*hub)->HubName : "Your First Challenge";
    ChallengeLevelTitle->SetText(title);
    ChallengeLevelTitleDisabled->SetText(title);
    CompletedText->SetActive(_levels->Complete);
    StartText->SetActive(!_levels->Complete);
    SetLocked(false);
    // Each new entry moves to the front, so hubs A, B, C are listed as C, B, A, while
    // _entryInstances keeps the order A, B, C.
    GetObject().SetAsFirstSibling();
    StartButton->onClick.Add(this, &ChallengeUIEntry::StartChallengeLevel);
}

// Swaps the button and its title for the lock and the other title. Both titles carry the same
// text, so only the look changes.
void ChallengeUIEntry::SetLocked(bool locked) {
    DisabledButtonOverlay->SetActive(locked);
    ChallengeLevelTitleDisabled->GetObject().SetActive(locked);
    StartButton->GetObject().SetActive(!locked);
    ChallengeLevelTitle->GetObject().SetActive(!locked);
}

void ChallengeUIEntry::StartChallengeLevel() {
    const auto setup = std::make_shared<UI_ChallengeStart::PanelSetup>();
    setup->Pack = _levels;
    setup->Replaying = _levels->Complete;
    CanvasController::OpenPanel(Panels::Menu::StartChallenge, setup, {}, true);
}

void UI_ChallengeStart::SetupPanel(const SetupPtr& panelData) {
    // A setup of another type leaves _ps null, and StartChallenge then does no more than close the
    // panel.
    _ps = std::dynamic_pointer_cast<PanelSetup>(panelData);
    if (!_ps)
        return;
    _levels = _ps->Pack;
    _challengeLevelNumber = _ps->LevelNumber;

    int won = _challengeLevelNumber;
    // Counts down as it goes: with level number 2 the tests are 2 > 0, 1 > 0 and 0 > 0, so the
    // first two marks light up. A replay lights them all.
    for (const auto& mark : levelComplete)
        mark->SetActive(_ps->Replaying || won-- > 0);
    const bool justFinished = _levels->Complete && !_ps->Replaying;
    const char* body = justFinished ? "ChallengeBodyComplete" : "ChallengeBody";
    BodyText->SetText(_ps->Replaying ? "ChallengeBodyReplay" : body, TextType::Table, {});
    ButtonText->SetText(justFinished ? "ChallengeCompleteButton" : "ChallengeStart", TextType::Table, {});
    if (justFinished)
        LevelManager::Instance()->SetHubChallenge(_levels);
}

void UI_ChallengeStart::StartChallenge() {
    if (!_ps) {
        CloseButton();
    } else if (_ps->Pack->Complete) {
        const auto setup = std::make_shared<UI_RewardChallenge::PanelSetup>();
        setup->challenge = _levels;
        CanvasController::OpenPanel(Panels::Reward::ChallengeReward, setup, {}, false);
    } else {
        *LevelManager::CurrentChallengePack = _ps;
        // The number counts from zero, so 1 means one level won and picks the second level. at()
        // throws if the number lies past the pack's end.
        OfferLevel(_levels->Levels.at(static_cast<std::size_t>(_challengeLevelNumber)));
    }
}

void UI_ChallengeStart::CloseButton() {
    CanvasController::ReturnToPreviousPanel();
}

} // namespace Tumbo
