/*
 * Turns the player's levels into the journey panel's cards and totals each time the panel is
 * shown. OnShowStarted indexes the hub pictures, walks the levels once to add cards and sum the
 * totals, then writes the three labels. The cards live until OnHideComplete destroys them. A click
 * on a card makes its level's area and hub current before the level is offered.
 */
#include "meta/journey/UI_Journey.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/utilities/ListExtension.h"
#include "meta/hub/OfferLevel.h"
#include "state/LevelManager.h"

namespace Tumbo {

void HolderEntry::OnStart() {
    Object& holder = GetObject();
    auto& image = holder.GetOrAdd<Image>();
    image.sprite = Sprite::Load(graphic);
    image.SetNativeSize();
    holder.At(Random::cosmetic.Pick(relativeRectPositions));
    // Mirrors about half of the holders by flipping the sign of the horizontal scale, which keeps
    // its size.
    if (Random::cosmetic.Value() < 0.5F)
        holder.scale.x = -holder.scale.x;
}

void JourneyEntry::SetLevel(LevelPtr level) {
    _level = std::move(level);
    const bool complete = _level->Complete();
    // This object has to be set, whereas the locked one is optional and is tested first.
    LevelButtonObject->SetActive(complete);
    if (LevelLockedObject)
        LevelLockedObject->SetActive(!complete);
    SetLevelNumber();
    SetStars();
    LevelName->SetText(_level->Name);
}

void JourneyEntry::SetLevelNumber() {
    // Both discs get the number, whichever is on show, and an unset label is skipped. Index counts
    // from 0, so 4 reads "5".
    for (const auto& label : {LockedLevelNumber, LevelNumber})
        if (label)
            label->SetText(std::to_string(_level->Index + 1));
}

void JourneyEntry::SetStars() {
    // Counts down once for each star: 2 stars compare 2, 1 and 0 with zero, which lights the first
    // two and turns the third off.
    int left = _level->Stars;
    for (const auto& star : stars)
        star->SetActive(left-- > 0);
}

void JourneyEntry::SetGraphic(std::string_view hubPicture, std::string_view tumboPicture, Vec2 position) {
    // The service may name a hub that this version has no picture of.
    HubGraphic->sprite = Sprite::Find(hubPicture);
    TumboGraphic->sprite = Sprite::Load(tumboPicture);
    TumboGraphic->GetObject().At(position);
}

void JourneyEntry::JourneyLevelClicked() const {
    // The hub comes from the level itself, as the cards mix levels of many hubs. Area and hub are
    // both set before the offer is made.
    const std::string hub = _level->CompleteHub();
    LevelManager::SetCurrentArea(LevelManager::GetAreaFromHubIdentifier(hub));
    LevelManager::SetCurrentHub(LevelManager::GetHubFromIdentifier(hub));
    OfferLevel(_level);
}

void UI_Journey::OnShowStarted() {
    // The index outlives a hide, so later shows meet the same keys again; try_emplace keeps the
    // first picture stored for a hub.
    for (const JourneyHubImage& image : HubImages)
        (image.Golden ? _hubGoldenImages : _hubImages).try_emplace(image.Hub, image);

    // Completed levels come first, and the cards are added in that same order.
    std::vector<LevelPtr> levels = LevelManager::Instance()->GetCompletedLevels();
    std::ranges::copy(LevelManager::Instance()->GetNotCompletedLevels(), std::back_inserter(levels));
    int completeLevelCount = 0, starCount = 0;
    for (const LevelPtr& level : levels) {
        // A level without a hub here gets no card, yet it still counts in the totals.
        if (const std::string hub = level->CompleteHub(); !hub.empty())
            AddEntry(level, hub);
        if (level->Complete()) {
            ++completeLevelCount;
            starCount += level->Stars;
        }
    }
    emptyNote->SetActive(_entries.empty());
    SetJourneyInfo(static_cast<int>(levels.size()), completeLevelCount, starCount);
}

void UI_Journey::AddEntry(const LevelPtr& level, const std::string& hub) {
    RandomGenerator& random = Random::cosmetic;
    const JourneyTumboImage& tumbo = random.Pick(TumboImages);
    Object& card = entryParent->AddChild("Card", level->IsGolden ? GoldenLevelEntryTemplate : LevelEntryTemplate);
    const Ref<JourneyEntry> entry = card.Get<JourneyEntry>();
    const auto& images = level->IsGolden ? _hubGoldenImages : _hubImages;
    // A hub with no listed picture leaves the card without either picture, but the card is still
    // added.
    if (const auto found = images.find(hub); found != images.end())
        entry->SetGraphic(found->second.Image, tumbo.Image, tumbo.position);
    card.AddChild("Holder", random.Pick(holders));
    card.Rotated(random.Range(-randomRotation, randomRotation));
    entry->SetLevel(level);
    _entries.push_back(entry);
}

void UI_Journey::SetJourneyInfo(int levelCount, int completeLevelCount, int starCount) {
    const auto catalogue = LevelManager::Instance();
    const float percent = levelCount > 0 ? float(completeLevelCount) * 100 / float(levelCount) : 0;
    // Rounds to one decimal, and the format drops a trailing zero: 1 of 3 levels gives "33.3%", 1
    // of 2 gives "50%". With no levels at all the percentage is 0, which avoids a division by
    // zero.
    CompletedLevelCount->SetText(fmt::format("{:g}%", std::nearbyint(percent * 10) / 10));
    EarnedStars->SetText(fmt::format("{} / {}", starCount, catalogue->TotalNumberOfStarsPossible()));
    EarnedRewards->SetText(fmt::format("{} / {}",
                                       std::ranges::count_if(catalogue->GetAllGoldenLevels(), &Level::Complete),
                                       catalogue->GetNumberOfGoldenLevels()));
}

void UI_Journey::OnHideComplete() {
    // OnShowStarted only appends, so the list has to be empty again before the next show, or old
    // cards would stay beside the new ones.
    ListExtension::DestroyObjectsAndClear(_entries);
}

void UI_Journey::ButtonCloseClick() {
    CanvasController::ReturnToPreviousPanel();
}

} // namespace Tumbo
