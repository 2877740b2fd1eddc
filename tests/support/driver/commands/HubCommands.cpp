#include "backend/JsonTree.h"
#include "framekeep/panels/CanvasController.h"
#include "meta/wheel/SpinPanelHandler.h"
#include "meta/wheel/UI_SpinTheWheel.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "state/content/Friend.h"
#include "support/driver/Driver.h"

namespace Tumbo::Testing {
namespace {

/// The game's data has no challenge packs, so a journey makes one of the catalogue's levels.
void AddChallenge(Driver&, const Arguments& arguments) {
    const auto catalogue = LevelManager::Instance();
    const auto added = std::make_shared<ChallengeLevelPack>();
    added->HubIdentifier = arguments[0];
    for (std::size_t i = 1; i < arguments.Count(); ++i) {
        const LevelPtr level = catalogue->GetLevelFromIdentifier(arguments[i]);
        if (!level)
            throw JourneyFailure("there is no level " + arguments[i]);
        added->Levels.push_back(std::make_shared<Level>(*level));
        added->Levels.back()->IsChallenge = true;
    }
    std::vector packs{added};
    for (const HubPtr& hub : LevelManager::GetAllHubs())
        if (const ChallengePackPtr pack = catalogue->GetHubChallenge(hub->HubIdentifierString))
            packs.push_back(pack);
    catalogue->SetChallengePacks(std::move(packs));
}

/// Nothing in the game fills the friends list, so a journey hands it friends, each with this many lives sent.
void AddFriend(Driver&, const Arguments& arguments) {
    static std::int64_t lastMessageId = 0;
    auto added = std::make_shared<Friend>();
    added->Name = arguments[0];
    added->ID = "friend-" + arguments[0];
    for (int i = 0; i < arguments.Int(1); ++i) {
        auto message = std::make_shared<FriendMessage>();
        message->MessageId = ++lastMessageId;
        message->Friend = added;
        added->Messages.push_back(std::move(message));
    }
    auto friends = GameData::Friends->Value();
    friends.push_back(std::move(added));
    GameData::Friends->SetValue(std::move(friends));
}

Ref<SpinPanelHandler> OpenWheel() {
    const auto panel = CanvasController::GetPanel<UI_SpinTheWheel>();
    if (!panel || !panel->spinPanelHandler)
        throw JourneyFailure("the wheel is not open");
    return panel->spinPanelHandler;
}

/// Lets the wheel stop, and taps the spin button again after each extra spin, until it has stopped on a prize.
void SpinToPrize(Driver& driver, const Arguments&) {
    constexpr int kMostTries = 10;
    for (int tries = 0; tries < kMostTries; ++tries) {
        // The prize shows a moment after the wheel has stopped.
        driver.WaitUntilClear([] {
            const auto wheel = OpenWheel();
            return wheel->IsSpinning() ||
                           !(wheel->animatedPanelWin->GetObject().IsActiveSelf() || wheel->SpinButton->IsInteractable())
                       ? "the wheel is turning"
                       : "";
        });
        if (OpenWheel()->animatedPanelWin->GetObject().IsActiveSelf())
            return;
        driver.hand.Tap(OpenWheel()->SpinButton->GetObject());
        if (!OpenWheel()->IsSpinning())
            throw JourneyFailure("the spin button did not turn the wheel");
    }
    throw JourneyFailure("the wheel gave an extra spin every time");
}

/// The player's boosters, power-ups and gems are exactly what the field that the wheel stopped on grants: the journey
/// sets them to 0 first.
void ExpectWheelGranted(Driver& driver, const Arguments&) {
    driver.WaitUntilClear([]() -> std::string {
        const SpinPanelHandler& wheel = *OpenWheel();
        if (wheel.IsSpinning())
            return "the wheel is turning";
        if (wheel.Field() == SpinPanelHandler::kExtraSpinField)
            return "the wheel stopped on the extra spin";
        const WheelElement& prize = wheel.wheelElements.at(static_cast<std::size_t>(wheel.Field()));
        const Json& player = BackendAdapter::Instance()->Player();
        std::string wrong;
        const auto check = [&](const Json& counts, const std::string& name, bool granted) {
            const int expected = granted ? 1 : 0;
            if (const int count = Backend::IntAt(counts, name); count != expected)
                wrong += fmt::format("{} is {}, not {}; ", name, count, expected);
        };
        for (const BoosterType type : {BoosterType::guard, BoosterType::corgi, BoosterType::black_cab})
            check(Member(player, "boosters"), std::string(EnumName(type)),
                  prize.isJackpot || prize.boosterType == type);
        for (const PowerupType type : {PowerupType::beefeater, PowerupType::raven, PowerupType::doubleDecker})
            check(Member(player, "powerups"), std::string(EnumName(type)), prize.powerups == type);
        if (const int gems = Backend::IntAt(player, "diamonds"); gems != (prize.isJackpot ? 5 : 0))
            wrong += fmt::format("diamonds are {}; ", gems);
        return wrong.empty() ? "" : fmt::format("field {}: {}", wheel.Field(), wrong);
    });
}

const Commands kCommands{
    {"add friend NAME LIVES", AddFriend},
    {"spin the wheel to a prize", SpinToPrize},
    {"expect wheel granted", ExpectWheelGranted},
    {"add challenge HUB FIRST SECOND THIRD", AddChallenge},
};

} // namespace
} // namespace Tumbo::Testing
