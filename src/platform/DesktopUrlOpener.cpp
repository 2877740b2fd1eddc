/*
 * Checks the kind of an address and starts a desktop program on it in a child process. The result
 * tells only whether the program was started, not whether anything opened.
 */
#include "platform/DesktopUrlOpener.h"

#include <array>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Tumbo::Platform {
namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        // Anything else could name a local file or program, or be read as an option.
        if (!Http::IsWebAddress(url) && !url.starts_with("mailto:") && !url.starts_with("market://")) {
            Log::Warning("There is no web address to open");
            return false;
        }
        // The argument list needs writable characters, hence the local copies.
        std::string program = "xdg-open", address = url;
        const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
            Log::Error("Could not run xdg-open to open an address");
            return false;
        }
        // An ended child stays a zombie until it is waited for; the detached thread does that
        // without holding up the caller.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }
};

} // namespace

std::shared_ptr<UrlOpener> MakeDesktopUrlOpener() {
    return std::make_shared<DesktopUrlOpener>();
}

} // namespace Tumbo::Platform
