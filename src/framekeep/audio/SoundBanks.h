#pragma once

#include <string_view>

#include "framekeep/audio/AudioData.h"

/// The banks of "audio/catalogue.json". Each belongs to all scenes, to some scenes, or has a path to be loaded by.
namespace Tumbo::inline Framekeep::SoundBanks {

/// Puts the banks into the scenes' resource lists. Once, before the first scene loads.
void Register();

/// Null when no bank has that path.
std::shared_ptr<const AudioCategory> Find(std::string_view path);

} // namespace Tumbo::inline Framekeep::SoundBanks
