#pragma once

#include <stdexcept>
#include <string>

namespace Tumbo::inline Framekeep {

/// Thrown by an operation that a subclass had to provide.
class NotImplemented : public std::logic_error {
public:
    explicit NotImplemented(const std::string& operation)
        : std::logic_error("You must implement " + operation + " in the child class!") {}
};

} // namespace Tumbo::inline Framekeep
