#pragma once

/// The names under which VTBackend::RegisterCallback takes a listener. Unless said otherwise, the payload is
/// {"newValue": ..., "oldValue": ...}.
namespace Tumbo::Backend::Notification {

/// Accepted, and never raised.
inline constexpr char kUpdate[] = "UPDATE";
/// {"logged_in": bool}
inline constexpr char kAuthChanged[] = "AUTHCHANGED";
/// Both values hold "lives", "livesUnlimTill" and "firstLifeLost"; the new one also "lifePrSec", "maxLives" and
/// "updateLives".
inline constexpr char kLifeFormulaChanged[] = "LIFEFORMULACHANGED";
inline constexpr char kDiamondsChanged[] = "DIAMONDSCHANGED";
inline constexpr char kVPChanged[] = "VPCHANGED";
inline constexpr char kBoostersChanged[] = "BOOSTERSCHANGED";
inline constexpr char kPowerupChanged[] = "POWERUPCHANGED";
inline constexpr char kProgressionChanged[] = "PROGRESSIONCHANGED";

} // namespace Tumbo::Backend::Notification
