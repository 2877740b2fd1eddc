#pragma once

namespace Tumbo {

class Object;

/// What an area's scenery template has after the area's resource name.
inline constexpr const char* kScenerySuffix = "_scenery";

/// Registers a background template for each area's scenery.
void RegisterAreaScenery();
/// For an object in the middle of the world's picture.
void BuildWorldScenery(Object& root);

} // namespace Tumbo
