/*
 * Reports a followed empty or dead reference as a logic_error naming its pointer type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Names.h"

namespace Tumbo {

void ThrowAbsentReference(const std::type_info& pointerType) {
    throw std::logic_error("Followed an empty or destroyed reference: " + FullTypeName(pointerType));
}

} // namespace Tumbo
