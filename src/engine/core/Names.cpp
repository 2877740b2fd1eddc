/*
 * Demangles a type's name for reading; when demangling fails and gives null, the raw name is
 * returned instead.
 */
#include "engine/core/Names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Tumbo {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace Tumbo
