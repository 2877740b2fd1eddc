#pragma once

#include <string>
#include <typeinfo>

namespace Tumbo::inline Framekeep {

/// Namespaces and class joined with dots, without the namespace that everything shares: "Framekeep.SoundManager".
std::string DottedTypeName(const std::type_info& type);
/// The last part of that: "SoundManager".
std::string ClassName(const std::type_info& type);

} // namespace Tumbo::inline Framekeep
