#pragma once

#include <string>

#include "engine/io/JsonFwd.h"
#include "support/driver/Command.h"

// What the commands on the player's record share with those on the stand-in's copy of it.

namespace Tumbo::Testing {

/// The running game's player, or the one that the game would start with.
Json CurrentPlayer();

/// A JSON value; "now" and "now-60" are Unix times; a quoted word, or any other, is a text.
Json ValueOf(const Arguments& arguments, std::size_t index);

/// An event from the arguments NAME and [MEMBERS].
Json EventOf(const Arguments& arguments);

/// Says how the member at the JSON pointer differs from the value, or nothing when it does not.
std::string Mismatch(const Json& record, const std::string& pointer, const Json& expected);

} // namespace Tumbo::Testing
