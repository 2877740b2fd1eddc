/*
 * Turns a type's full C++ name into a dotted one, and cuts that down to the class.
 */
#include "framekeep/utilities/TypeNames.h"

#include "engine/core/Names.h"
#include "engine/core/Text.h"

namespace Tumbo::inline Framekeep {

std::string DottedTypeName(const std::type_info& type) {
    return ReplaceAll(ReplaceAll(FullTypeName(type), "Tumbo::", ""), "::", ".");
}

std::string ClassName(const std::type_info& type) {
    const std::string name = DottedTypeName(type);
    // Searching back from the '<' ignores dots inside template arguments: "A.B<C.D>" gives
    // "B<C.D>". Without a '<' the whole name is searched, and without a dot npos + 1 is 0, which
    // keeps all of it.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

} // namespace Tumbo::inline Framekeep
