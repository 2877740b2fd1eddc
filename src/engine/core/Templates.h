#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

/// Templates by resource path, for the places that choose one by name at run time. Where the template is known when
/// the code is written, call `Object::Build` with the function itself.
namespace Tumbo::Templates {

/// Replaces an earlier template of that path. Lasts until the application ends.
void Register(std::string path, Template build);

/// Null, silently, when there is none.
const Template* Find(std::string_view path);

/// The new object is named after the last part of the path. A missing template is reported and gives null.
Object* Instantiate(std::string_view path, Object* parent = nullptr);

} // namespace Tumbo::Templates
