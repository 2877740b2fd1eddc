#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tumbo::Backend {

/// A rule's rejection of a game event, such as "notEnoughDiamonds". A rule raises it before it changes anything, and
/// VTBackend::SendEvent catches it.
class VTException : public std::runtime_error {
public:
    VTException() : VTException("") {}
    explicit VTException(const std::string& message) : std::runtime_error(message) {}
    VTException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

} // namespace Tumbo::Backend
