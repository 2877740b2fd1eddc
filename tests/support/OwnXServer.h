#pragma once

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace Tumbo::Testing {

// A test that needs an X server of its own (a real browser's window, or a window that must not land on a developer's
// desktop) runs here when `marker` is in the environment, as its CTest entry under xvfb-run sets it, and returns false.
// Started any other way, it runs itself again in a process of its own under xvfb-run, with `settings` added to that
// process's environment, expects that run to pass and returns true: the test then has nothing left to do here.
inline bool RanInOwnXServer(const char* marker, const std::vector<std::string>& settings = {}) {
    if (std::getenv(marker))
        return false;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string program(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", program.data(), program.size() - 1);
    EXPECT_GT(length, 0) << "the test cannot find its own program";
    if (length <= 0)
        return true;
    program.resize(static_cast<std::size_t>(length));
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::vector<std::string> arguments{"xvfb-run", "-a", "-s", "-noreset -screen 0 1280x1424x24", program, filter};
    std::vector<std::string> environment(settings);
    for (char** setting = environ; *setting; ++setting)
        environment.emplace_back(*setting);
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& string : strings)
            result.push_back(string.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<char*> argv = pointers(arguments), envp = pointers(environment);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "xvfb-run", nullptr, nullptr, argv.data(), envp.data());
    EXPECT_EQ(spawned, 0) << "xvfb-run cannot be started";
    if (spawned != 0)
        return true;
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << test.name() << " failed in an X server of its own (status " << status << ")";
    return true;
}

} // namespace Tumbo::Testing
