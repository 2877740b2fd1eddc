#pragma once

#include "engine/io/JsonFwd.h"

/// The economy rules, as plain functions over the backend document. The game backend applies the same rules to the
/// same events after an upload, so a change here is a change of protocol.
namespace Tumbo::Backend::Rules {

/// Applies one game event to the document's "player" and "level". Returns false, having changed nothing, when no event
/// has that name. Throws VTException, before any change, when the rule rejects the event.
bool ApplyGameEvent(Json& document, const Json& event);

/// Applies one of the game backend's grants to the document's "player". Returns false for an unknown name.
bool ApplyServerEvent(Json& document, const Json& event);

} // namespace Tumbo::Backend::Rules
