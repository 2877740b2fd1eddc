#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Tumbo {

/// Objects keep the order of their members, which carries meaning in the game's documents.
using Json = nlohmann::ordered_json;

} // namespace Tumbo
