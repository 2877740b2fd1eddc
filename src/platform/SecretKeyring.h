#pragma once

#include <memory>

#include "engine/io/Keyring.h"

namespace Tumbo::Platform {

/// The desktop's keyring, through libsecret. Nothing is contacted before the first call.
std::shared_ptr<Keyring> MakeSecretKeyring();

} // namespace Tumbo::Platform
