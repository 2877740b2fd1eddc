#pragma once

#include <optional>
#include <string>

namespace Tumbo {

/// The system's store for secrets, a device. Each call may block, and each fails on a machine where no keyring answers.
class Keyring {
public:
    virtual ~Keyring() = default;

    virtual std::optional<std::string> Find(const std::string& name) = 0;
    /// Replaces an earlier secret of that name. `label` is what the user sees in the keyring's own window.
    virtual bool Store(const std::string& name, const std::string& label, const std::string& secret) = 0;
    virtual void Erase(const std::string& name) = 0;
};

} // namespace Tumbo
