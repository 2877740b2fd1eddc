/*
 * Tells listeners what changed in the player record, with one notification per part of it that
 * carries the new and the old value. After an event is applied, ComparePlayers gets the live
 * record and a copy taken before the rules ran, and raises the parts that differ; the lives can
 * also go out unchanged. UpdatePlayer compares nothing and raises the parts with the current
 * record on both sides, as after the reset on a device conflict. Both paths share the same Raise
 * helpers, and so the payload form that convJson builds.
 */
#include "backend/EventNames.h"
#include "backend/JsonTree.h"
#include "backend/VTBackend.h"
#include "backend/VTSettings.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Tumbo::Backend {
namespace {

/// After these the lives counter takes the record's count; after the others it goes on with its own. A grant of the
/// game backend is among them: the counter has no other way to hear of it.
constexpr std::string_view kEventsThatSetLives[] = {Evt::kLose,    Evt::kQuitLevel,  Evt::kSkipLevel,
                                                    Evt::kBuyLife, Evt::kBuyMaxLife, Evt::kAddLives};

// The listener keeps the pointer and not the text, so the name has to outlive the notification, as
// a string literal does.
void LogChanges(NotificationEvent& notification, const char* what) {
    notification.Add([what](const Json& change) {
        Log::Info("<color=#AAFFAA>{} changed. From: {} to: {}</color>", what, ToText(Member(change, "oldValue")),
                  ToText(Member(change, "newValue")));
    });
}

// With diamonds going from 50 to 40, the payload is {"newValue": 40, "oldValue": 50}.
void RaiseCount(const NotificationEvent& notification, const Json& player, const Json& oldPlayer, const char* name) {
    notification(VTBackend::convJson(IntAt(player, name), IntAt(oldPlayer, name)));
}

void RaiseTable(const NotificationEvent& notification, const Json& player, const Json& oldPlayer, const char* name) {
    notification(VTBackend::convJson(Member(player, name), Member(oldPlayer, name)));
}

} // namespace

VTBackend::VTBackend() {
    LogChanges(lifeFormulaDelegate, "lives");
    LogChanges(diamondsDelegate, "diamonds");
    LogChanges(vpDelegate, "vp");
    LogChanges(boostersDelegate, "Boosters");
    LogChanges(powerupDelegate, "Powerup");
    LogChanges(progressionDelegate, "Progression");
}

bool VTBackend::IsReadyFor(std::string_view operation) const {
    if (!ready)
        Log::Error("{}() Plugin not initialised!", operation);
    return ready;
}

// The call is logged even when it is then refused because the backend is not ready.
bool VTBackend::MayUnregister() const {
    Log::Info("Calling unregistercallback");
    return IsReadyFor("UnregisterCallback");
}

// The pointer is not the caller's to delete: it leads to a member of this backend or, for the
// sign-in state, to an object of VTSettings. An unknown id gives null, so the result needs a check
// before use.
NotificationEvent* VTBackend::FindNotification(std::string_view callbackId) {
    const std::pair<std::string_view, NotificationEvent*> notifications[] = {
        {Notification::kUpdate, &UpdateRecieved},
        {Notification::kAuthChanged, &VTSettings::AUTHChanged()},
        {Notification::kLifeFormulaChanged, &lifeFormulaDelegate},
        {Notification::kDiamondsChanged, &diamondsDelegate},
        {Notification::kVPChanged, &vpDelegate},
        {Notification::kBoostersChanged, &boostersDelegate},
        {Notification::kPowerupChanged, &powerupDelegate},
        {Notification::kProgressionChanged, &progressionDelegate},
    };
    for (const auto& [name, notification] : notifications)
        if (name == callbackId)
            return notification;
    return nullptr;
}

void VTBackend::ComparePlayers(const Json& player, const Json& oldPlayer, const Json& game,
                               std::string_view eventTitle) {
    const auto countDiffers = [&](const char* name) { return DoubleAt(player, name) != DoubleAt(oldPlayer, name); };
    // Objects keep their order, so this is as strict as comparing their texts.
    const auto tableDiffers = [&](const char* name) { return Member(player, name) != Member(oldPlayer, name); };

    // These events raise the lives even when no number differs: a grant that leaves 5 lives at 5
    // still goes out, with updateLives true. Another event that changes just livesUnlimTill goes
    // out with updateLives false.
    const bool setsLives = std::ranges::count(kEventsThatSetLives, eventTitle) > 0;
    if (setsLives || countDiffers("lives") || countDiffers("firstLifeLost") || countDiffers("livesUnlimTill"))
        RaiseLifeFormula(player, oldPlayer, game, setsLives);
    if (countDiffers("diamonds"))
        RaiseCount(diamondsDelegate, player, oldPlayer, "diamonds");
    if (countDiffers("vp"))
        RaiseCount(vpDelegate, player, oldPlayer, "vp");
    if (tableDiffers("boosters"))
        RaiseTable(boostersDelegate, player, oldPlayer, "boosters");
    if (tableDiffers("powerups"))
        RaiseTable(powerupDelegate, player, oldPlayer, "powerups");
    if (tableDiffers("progression"))
        RaiseTable(progressionDelegate, player, oldPlayer, "progression");
}

void VTBackend::UpdatePlayer() {
    UpdateLifeFormulaOnStartup();
    const Json& player = Member(document, "player");
    RaiseCount(diamondsDelegate, player, player, "diamonds");
    RaiseCount(vpDelegate, player, player, "vp");
    RaiseTable(boostersDelegate, player, player, "boosters");
    RaiseTable(powerupDelegate, player, player, "powerups");
    RaiseTable(progressionDelegate, player, player, "progression");
    VTSettings::RaiseAUTHChanged();
}

void VTBackend::UpdateLifeFormulaOnStartup() {
    const Json& player = Member(document, "player");
    // No event title exists here to decide by, so updateLives is set outright and the counter
    // takes the record's count.
    RaiseLifeFormula(player, player, Member(document, "gameSettings"), true);
}

// Each value goes in as a new and old pair. The first six arguments are all ints, so the compiler
// would not notice two that changed places.
void VTBackend::RaiseLifeFormula(const Json& player, const Json& oldPlayer, const Json& game, bool updateLives) {
    lifeFormulaDelegate(convLifeFormula(IntAt(player, "lives"), IntAt(oldPlayer, "lives"),
                                        IntAt(player, "livesUnlimTill"), IntAt(oldPlayer, "livesUnlimTill"),
                                        IntAt(player, "firstLifeLost"), IntAt(oldPlayer, "firstLifeLost"),
                                        FloatAt(game, "lifePerSecond"), IntAt(game, "maxLives"), updateLives));
}

// The old side has just the three values from the player; the two settings and the flag describe
// the present. Listeners find the rate under "lifePrSec", although the setting is read as
// "lifePerSecond".
Json VTBackend::convLifeFormula(int newLives, int oldLives, int newLivesUnlim, int oldLivesUnlim, int newFirstLifeLost,
                                int oldFirstLifeLost, float lifePrSec, int maxLives, bool updateLives) {
    return convJson({{"lives", newLives},
                     {"livesUnlimTill", newLivesUnlim},
                     {"firstLifeLost", newFirstLifeLost},
                     {"lifePrSec", lifePrSec},
                     {"maxLives", maxLives},
                     {"updateLives", updateLives}},
                    {{"lives", oldLives}, {"livesUnlimTill", oldLivesUnlim}, {"firstLifeLost", oldFirstLifeLost}});
}

Json VTBackend::convJson(Json newValue, Json oldValue) {
    // It has to be an object before the next line, since get_ref throws on a null value.
    Json change = Json::object();
    change.get_ref<Json::object_t&>().reserve(2); // Growing would copy the first value, which can be large.
    change["newValue"] = std::move(newValue);
    change["oldValue"] = std::move(oldValue);
    return change;
}

} // namespace Tumbo::Backend
