#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tumbo {

/// One variable of the environment, or null when it is not set: `std::getenv` will do.
using EnvironmentReader = std::function<const char*(const char* name)>;

/// The languages in which the user wants to be spoken to, most wanted first, as lower-case language codes ("da"),
/// found as gettext finds them. The locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is set and not
/// empty. Unless that locale is C or POSIX, or none is set, the colon-separated list in LANGUAGE comes before it.
std::vector<std::string> SystemLanguages(const EnvironmentReader& variable);

} // namespace Tumbo
