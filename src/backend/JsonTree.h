#pragma once

#include "engine/io/Json.h"

#include <string>
#include <string_view>

/// How the game reads the values of the backend document. The services are loose about types: a number may come as a
/// text of digits, a flag as 0 or "true", and nothing as null. A value that cannot be read as asked throws
/// std::invalid_argument; an absent member throws as `Member` does.
namespace Tumbo::Backend {

/// Drops the fraction, and stops at the ends of the 32-bit range.
int TruncateToInt(double number);

/// Null reads as 0.
double AsDouble(const Json& value);
int AsInt(const Json& value);
bool AsBool(const Json& value);
/// A text as it is, null as the empty text, anything else as its JSON text.
std::string AsText(const Json& value);

double DoubleAt(const Json& object, std::string_view name);
float FloatAt(const Json& object, std::string_view name);
int IntAt(const Json& object, std::string_view name);
bool BoolAt(const Json& object, std::string_view name);
std::string TextAt(const Json& object, std::string_view name);

} // namespace Tumbo::Backend
