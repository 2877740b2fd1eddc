#pragma once

#include <string>

namespace Tumbo::Backend {

/// Whether the whole text is an e-mail address, in any case: a local part of letters, digits and the usual signs (or a
/// quoted one), an at sign, and a domain name or a bracketed IPv4 address.
bool IsEmailAddress(const std::string& text);

} // namespace Tumbo::Backend
