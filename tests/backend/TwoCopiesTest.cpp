#include "backend/BackendFixture.h"
#include "engine/core/Random.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <map>
#include <thread>

namespace Tumbo::Testing {
namespace {

/// What the copies tell the test, in memory that outlives them.
struct Shared {
    std::atomic<bool> playing;
    std::atomic<int> returned; ///< The number after that of the last event whose SendEvent has returned.
    std::atomic<int> secondFoundTheFirst;
    std::atomic<int> secondChanged; ///< Files of the folder that the second copy changed.
};

class TwoCopies : public BackendFixture {
protected:
    TwoCopies() {
        void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::runtime_error("No shared memory");
        shared = new (memory) Shared{};
    }
    ~TwoCopies() override { munmap(shared, sizeof(Shared)); }

    /// Runs the body in a process of its own, which never returns into the test runner.
    template <class Body>
    static pid_t InAProcess(Body body) {
        const pid_t child = fork();
        if (child == 0) {
            [&]() noexcept { body(); }();
            _exit(0);
        }
        return child;
    }

    void Play(int number) { Send("EvtChallenge", fmt::format("'challenge':{}", number)); }

    Shared* shared = nullptr;
};

// Each run: the first copy plays, a second starts on its folder, and the first is killed at some moment; the next
// start must find the folder free and every event that the first was told was logged.
TEST_F(TwoCopies, TheSecondLeavesTheFolderToTheFirstAndAKilledFirstStopsNoStart) {
    constexpr int kRuns = 24;
    constexpr int kLongestLifeMicroseconds = 20'000;
    StartClient();
    Shutdown();
    RandomGenerator random(Random::Entropy());
    std::set<int> logged;
    int runs = 0;
    int accepted = 0; // Events whose SendEvent returned.
    int owed = -1;    // The last of them, which the player must show.
    for (; runs < kRuns && !HasFailure(); ++runs) {
        const int run = runs;
        const int first = shared->returned + 1; // The one between may or may not have been logged.
        shared->returned = first;
        shared->playing = false;
        const pid_t firstCopy = InAProcess([&] {
            StartClient();
            if (Application::DataFolderInUse())
                _exit(1);
            for (shared->playing = true;; ++shared->returned) {
                Step();
                Play(shared->returned);
            }
        });
        ASSERT_GT(firstCopy, 0);
        int status = 0;
        while (!shared->playing)
            ASSERT_EQ(waitpid(firstCopy, &status, WNOHANG), 0) << "the first copy ended";

        const pid_t secondCopy = InAProcess([&] {
            Files::InjectFaults([&](Files::Operation operation, const Files::Path& file) {
                shared->secondChanged += operation != Files::Operation::Read && file.parent_path() == config.dataFolder;
                return false;
            });
            Restart();
            shared->secondFoundTheFirst += Application::DataFolderInUse();
            Shutdown();
        });
        ASSERT_EQ(waitpid(secondCopy, &status, 0), secondCopy);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(shared->secondFoundTheFirst, run + 1);

        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kLongestLifeMicroseconds)));
        kill(firstCopy, SIGKILL);
        waitpid(firstCopy, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        StartClient();
        EXPECT_FALSE(Application::DataFolderInUse()) << "a killed copy still holds the folder";
        std::map<int, int> times;
        for (const Json& event : LoggedEvents())
            ++times[event.at("challenge").get<int>()];
        for (const auto& [number, count] : times) {
            EXPECT_EQ(count, 1) << "event " << number << " is in the log " << count << " times";
            logged.insert(number);
        }
        // Killed before its first event returned, a copy owes nothing of its own.
        accepted += shared->returned - first;
        for (int number = first; number < shared->returned; ++number)
            EXPECT_TRUE(logged.contains(number)) << "event " << number << " was lost";
        if (shared->returned > first)
            owed = shared->returned - 1;
        EXPECT_GE(Player().value("challenge", -1), owed);
        Shutdown();
    }
    EXPECT_EQ(shared->secondChanged, 0) << "the second copy wrote in the first's folder";
    RecordProperty("runs", runs);
    RecordProperty("accepted", accepted);
    RecordProperty("logged", static_cast<int>(logged.size()));
    std::printf("%d runs of two copies, %d events accepted, %zu logged, none lost or doubled\n", runs, accepted,
                logged.size());
}

} // namespace
} // namespace Tumbo::Testing
