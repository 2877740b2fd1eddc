#pragma once

#include "engine/core/Object.h"

namespace Tumbo::TeaTable {

/// Fills an object of the canvas with the drawer, shut.
void BuildDrawer(Object& drawer);

/// A decoration, disabled and without a picture of its own.
void BuildTeaTableItem(Object& root);

} // namespace Tumbo::TeaTable
