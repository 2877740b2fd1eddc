#include "backend/BackendFixture.h"
#include "backend/RecordingBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "support/standin/Credentials.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

namespace Tumbo::Testing {
namespace {

/// Each event has a number, which it also leaves in the player.
class Durability : public BackendFixture {
protected:
    Durability() {
        config.devices.Set<HttpClient>(std::make_shared<RecordingBackend>(record));
        Files::Write(config.settingsFile, R"({"backend": {"gameUrl": "https://backend.invalid"}})");
    }

    void SignInOnAFreshDevice() {
        std::filesystem::remove_all(config.dataFolder);
        std::filesystem::remove(record);
        Restart();
        VTSettings::vtAuthToken(MakeJwt(Object("'id':'1','role':'player','iat':2e9,'exp':2e9"), "key"));
        VTSettings::vtDeviceRegistered(true);
        seen.clear();
    }

    void Play(int number) { Send("EvtChallenge", fmt::format("'challenge':{},'tail':[{{'a':'}},'}},1]", number)); }

    /// Starts offline and checks that the events are in the logs or with the backend, in order, and in the player.
    void ExpectSurvivors(const std::vector<int>& numbers) {
        online = false;
        StartClient();
        online = true;
        std::vector<std::string> uploads = Split(Files::Read(record).value_or(""), '\n');
        uploads.back() = LoggedEvents().dump(); // In place of a line that was never finished.
        std::filesystem::remove(record);
        for (const std::string& upload : uploads) {
            for (const Json& event : Json::parse(upload)) {
                const int number = event.at("challenge");
                // An upload may be repeated, but an event that is new must be the newest.
                if (seen.insert(number).second) {
                    EXPECT_EQ(number, *seen.rbegin());
                }
            }
        }
        for (const int number : numbers)
            EXPECT_TRUE(seen.contains(number)) << number;
        if (!numbers.empty()) {
            EXPECT_GE(Player().value("challenge", -1), numbers.back());
        }
        ClearLog();
    }

    Files::Path record = folder.Path() / "uploads";
    std::set<int> seen;
};

TEST_F(Durability, ALogTornAtAnyByteKeepsItsWholeEvents) {
    SignInOnAFreshDevice();
    StartClient();
    Play(0);
    const std::size_t firstEnds = VTStorage::GetString("VTPlugin.events.log.1").size();
    Play(1);
    const std::string whole = VTStorage::GetString("VTPlugin.events.log.1");

    const Files::Path aside = config.dataFolder / "VTPlugin.events.log.1.unreadable";
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(whole.substr(0, length));
        const std::size_t wholeEvents = length >= firstEnds ? 1 : 0;
        const auto tear = [&] {
            client->EventsDrop();
            Files::Remove(aside);
            VTStorage::SetString("VTPlugin.events.log.1", whole.substr(0, length));
            return EventLog();
        };
        tear().Append("{}");
        EXPECT_EQ(LoggedEvents().size(), wholeEvents + 1);
        // What was cut off is kept, in case it is more than a torn event.
        const std::size_t kept = wholeEvents > 0 ? firstEnds : 0;
        EXPECT_EQ(Files::Read(aside).value_or(""), whole.substr(kept, length - kept));
        EXPECT_EQ(Json::parse(tear().BeginUpload()).size(), wholeEvents);
    }
}

TEST_F(Durability, FailingEachFileOperationInTurnLosesNoEvent) {
    for (int doomed = 0, operations = 1; doomed < operations && !HasFailure(); ++doomed) {
        SCOPED_TRACE(fmt::format("operation {}", doomed));
        SignInOnAFreshDevice();
        operations = 0;
        Files::InjectFaults([&](Files::Operation, const Files::Path& file) {
            return file.parent_path() == config.dataFolder && operations++ == doomed;
        });

        std::vector<int> sent;
        int next = 0;
        const auto play = [&] {
            try {
                Play(next++);
                sent.push_back(next - 1);
            } catch (const StorageError&) {
                // The sender has been told, so this one is not owed.
            }
        };
        online = true;
        for (int run = 0; run < 3; ++run) {
            StartClient();
            Step(3);
            play();
            client->EventsTrySend(nullptr);
            play();
            // The other runs end with an upload in flight and events in both logs.
            Step(run == 1 ? 6 : 0);
            play();
        }

        Files::InjectFaults(nullptr);
        EXPECT_GE(sent.size(), 8u);
        ExpectSurvivors(sent);
        RecordProperty("operations", operations);
    }
}

// The disk stops at each change in turn, as it does for a game that is killed there.
TEST_F(Durability, StoppingAtEachFileChangeLeavesThePlayerHoldingEachLoggedEventOnce) {
    constexpr int kPurchases = 5;
    constexpr int kGemsEach = 5;
    for (int doomed = 0, changes = 1; doomed < changes && !HasFailure(); ++doomed) {
        SCOPED_TRACE(fmt::format("change {}", doomed));
        SignInOnAFreshDevice();
        changes = 0;
        Files::InjectFaults([&](Files::Operation operation, const Files::Path& file) {
            return operation != Files::Operation::Read && file.parent_path() == config.dataFolder &&
                   changes++ >= doomed;
        });
        online = true;
        StartClient();
        const int gemsBefore = Player()["diamonds"];
        for (int turn = 0; turn < kPurchases; ++turn) {
            try {
                Send("EvtBuyLuckySpin", fmt::format("'turn':{}", turn));
            } catch (const StorageError&) {
                // The sender was told: what counts is what the disk holds.
            }
            if (turn == 2)
                client->EventsTrySend(nullptr);
            Step(2);
        }
        Files::InjectFaults(nullptr);

        online = false;
        std::set<int> turns;
        for (const std::string& upload : Split(Files::Read(record).value_or(""), '\n'))
            for (const Json& event : ParseJson(upload).value_or(Json::array()))
                turns.insert(event.at("turn").get<int>());
        for (int start = 0; start < 2; ++start) {
            StartClient();
            for (const Json& event : LoggedEvents())
                turns.insert(event.at("turn").get<int>());
            EXPECT_EQ(Player()["diamonds"], gemsBefore - kGemsEach * static_cast<int>(turns.size()));
            EXPECT_EQ(CachedPlayer(), Player());
        }
    }
}

// A level whose moves leave the player as it was, with pauses long and short, and a purchase and an upload inside it.
// Stopped at any change, the disk holds the play's first events, and a start gives the player and the level's state
// that those events give: no more, no less.
TEST_F(Durability, StoppingAtEachFileChangeOfALevelGivesThePlayerThatTheLoggedEventsGive) {
    struct Turn {
        double pause;
        const char* event; ///< None for an upload.
        const char* fields = "";
    };
    constexpr Turn kPlay[] = {
        {0, "EvtStartLevel", "'levelName':'moves'"},
        {3, "EvtMakeMove"},
        {30, "EvtMakeMove"},
        {1, "EvtBuyLuckySpin"},
        {4, "EvtMakeMove"},
        {0, nullptr},
        {2, "EvtMakeMove"},
        {7, "EvtWin", "'score':500,'stars':2"},
    };
    // The player and the level's state after each number of events.
    std::vector<std::pair<Json, Json>> states;
    const double begins = Clock();
    const auto playThrough = [&](const std::function<void()>& stopTheDisk) {
        SetClock(begins);
        SignInOnAFreshDevice();
        online = true;
        StartClient();
        stopTheDisk();
        states = {{Player(), client->DOM()["level"]}};
        for (const Turn& step : kPlay) {
            AdvanceClock(step.pause);
            try {
                if (step.event)
                    Send(step.event, step.fields);
                else
                    client->EventsTrySend(nullptr);
            } catch (const StorageError&) {
                // The sender was told: what counts is what the disk holds.
            }
            Step(2);
            if (step.event)
                states.emplace_back(Player(), client->DOM()["level"]);
        }
        // Killed: the game has no chance to save at its end what the disk turned away.
        Shutdown();
        Files::InjectFaults(nullptr);
    };
    playThrough([] {});
    const std::vector<std::pair<Json, Json>> whole = states;
    ASSERT_GT(whole.back().first["vp"], whole.front().first["vp"]);

    int kills = 0;
    for (int doomed = 0, changes = 1; doomed < changes && !HasFailure(); ++doomed, ++kills) {
        SCOPED_TRACE(fmt::format("change {}", doomed));
        changes = 0;
        playThrough([&] {
            Files::InjectFaults([&](Files::Operation operation, const Files::Path& file) {
                return operation != Files::Operation::Read && file.parent_path() == config.dataFolder &&
                       changes++ >= doomed;
            });
        });
        online = false;
        // An upload may have been sent more than once.
        std::set<std::string> held;
        for (const std::string& upload : Split(Files::Read(record).value_or(""), '\n'))
            for (const Json& event : ParseJson(upload).value_or(Json::array()))
                held.insert(event.dump());
        StartClient();
        for (const Json& event : LoggedEvents())
            held.insert(event.dump());
        ASSERT_LT(held.size(), whole.size());
        EXPECT_EQ(Player(), whole[held.size()].first);
        EXPECT_EQ(client->DOM()["level"], whole[held.size()].second);
        EXPECT_EQ(CachedPlayer(), Player());
    }
    RecordProperty("kills", kills);
}

TEST_F(Durability, AChangedByteCostsOnlyTheEventThatItIsIn) {
    SignInOnAFreshDevice();
    StartClient();
    for (int number = 0; number < 4; ++number)
        Play(number);
    const std::string whole = VTStorage::GetString("VTPlugin.events.log.1");
    const Json events = LoggedEvents();

    const std::pair<const char*, char (*)(char)> changes[] = {
        {"a bit flipped", [](char c) { return static_cast<char>(c ^ 0x20); }},
        {"a zero", [](char) { return '\0'; }},
    };
    for (const auto& [how, change] : changes) {
        for (std::size_t at = 0; at < whole.size(); ++at) {
            SCOPED_TRACE(fmt::format("{} at {}: {}", how, at, whole.substr(0, at + 1)));
            std::string damaged = whole;
            damaged[at] = change(damaged[at]);
            client->EventsDrop();
            RemoveSetAsideFiles();
            VTStorage::SetString("VTPlugin.events.log.1", damaged);
            ClearLog();

            const Json kept = Json::parse(EventLog().BeginUpload());
            const auto intact = std::ranges::count_if(
                events, [&](const Json& event) { return std::ranges::find(kept, event) != kept.end(); });
            EXPECT_GE(intact, std::ssize(events) - 1);
            EXPECT_LE(kept.size(), events.size());
            if (intact < std::ssize(events) && kept.size() < events.size()) {
                EXPECT_TRUE(Logged("Could not read")) << "the damage is not named";
                EXPECT_TRUE(VTStorage::HasKey("VTPlugin.events.log.1.unreadable"));
            }
        }
    }
}

TEST_F(Durability, ALogWithoutItsOpeningOrWithAnythingButEventsStillUploadsAList) {
    SignInOnAFreshDevice();
    StartClient();
    const std::string event = R"({"evt":"EvtA","n":1})";
    // Each log, and how many of its events are kept.
    const std::pair<std::string, std::size_t> logs[] = {
        {event + ",", 1},                                        // The opening bracket was lost.
        {"780000000," + event + ",", 1},                         // A bare value before the event,
        {"[1," + event + ",", 1},                                // or after the bracket.
        {"[" + event + event + ",", 2},                          // The comma between two events was lost.
        {"[" + event + std::string("\0x}", 3) + event + ",", 1}, // A zero byte spoilt an event.
        {R"("x",)", 0},                                          // Nothing but a value.
        {R"(780000000,"number":1},)" + event.substr(0, 9), 0},   // Rubbish and a torn event.
    };
    for (const auto& [text, kept] : logs) {
        SCOPED_TRACE(text);
        client->EventsDrop();
        VTStorage::SetString("VTPlugin.events.log.1", text);
        EventLog log;
        log.Append(R"({"evt":"EvtLast"})");
        const Json upload = Json::parse(log.BeginUpload());
        ASSERT_TRUE(upload.is_array());
        EXPECT_EQ(upload.back(), Json::parse(R"({"evt":"EvtLast"})"));
        EXPECT_EQ(upload.size(), kept + 1);
    }
}

// A lost number of the active log is found from the files: new play goes to an empty one whenever there is one, and of
// two that wait, to the newer, which the saved player names, or failing that the clock.
TEST_F(Durability, ALostNumberOfTheActiveLogIsFoundFromTheFiles) {
    SignInOnAFreshDevice();
    constexpr char kNumberKey[] = "VTPlugin.events.vtEventsActiveLogFile";
    struct Case {
        const char* what;
        std::vector<int> times1, times2; ///< Of the events in each file.
        int placeIn;                     ///< The file that the saved player names; 0 for none.
        int active;
    };
    const Case cases[] = {
        {"neither waits", {}, {}, 0, 1},
        {"1 waits", {5, 6}, {}, 0, 2},
        {"2 waits", {}, {5}, 1, 1},
        {"2 is the newer by the clock", {5, 6}, {6, 7}, 0, 2},
        {"1 is the newer by the clock", {7}, {5, 6}, 0, 1},
        {"the player names 2, the clock put back", {9}, {5}, 2, 2},
        {"the player names 1", {5}, {9}, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::optional<EventLog::Position> place;
        for (const int number : {1, 2}) {
            const std::string log = "VTPlugin.events.log." + std::to_string(number);
            VTStorage::DeleteKey(log);
            std::string text = "[";
            for (const int time : number == 1 ? test.times1 : test.times2)
                text += fmt::format(R"({{"evt":"EvtA","time":{}}},)", time);
            if (text.size() > 1)
                VTStorage::SetString(log, text);
            const std::string id = Random::NewGuid();
            VTStorage::SetString("VTPlugin.events.id." + std::to_string(number), id);
            if (number == test.placeIn)
                place = EventLog::Position{id, text.size()};
        }
        VTStorage::DeleteKey(kNumberKey);
        EventLog log([&place] { return place; });
        EXPECT_EQ(log.ActiveNumber(), test.active);
        // Written again, so that the next start need not look.
        EXPECT_EQ(VTStorage::GetInt(kNumberKey, 0), test.times1.empty() && test.times2.empty() ? 0 : test.active);
    }
}

// The random identifier of a file that an older game began is kept, and once lost cannot be found again: a saved place
// that may have been in it is taken to hold all of its events. A drawn one is found again as it was.
TEST_F(Durability, OnlyADrawnIdentifierIsFoundAgain) {
    SignInOnAFreshDevice();
    constexpr char kIdKey[] = "VTPlugin.events.id.1";
    for (const bool isOlder : {false, true}) {
        SCOPED_TRACE(isOlder ? "random" : "drawn");
        VTStorage::DeleteKey("VTPlugin.events.log.1");
        EventLog().Append(R"({"evt":"EvtA"})");
        if (isOlder)
            VTStorage::SetString(kIdKey, Random::NewGuid());
        const EventLog::Position first = EventLog().End();
        EventLog().Append(R"({"evt":"EvtB"})");
        VTStorage::DeleteKey(kIdKey);
        EventLog log;
        EXPECT_EQ(log.EventsAfter(first).size(), isOlder ? 0u : 1u);
        EXPECT_EQ(log.End().file == first.file, !isOlder);
    }
}

TEST_F(Durability, BeingKilledAtRandomMomentsLosesNoEvent) {
    constexpr int kRuns = 200;
    constexpr int kLongestLifeMicroseconds = 20'000;
    struct Progress {
        std::atomic<bool> playing;
        std::atomic<int> returned; ///< The number after that of the last event whose SendEvent has returned.
    };
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Progress& progress = *new (shared) Progress{};

    SignInOnAFreshDevice();
    online = true;
    RandomGenerator random(Random::Entropy());
    for (int run = 0; run < kRuns && !HasFailure(); ++run) {
        const int first = progress.returned + 1; // The one between may or may not have been logged.
        progress.returned = first;
        progress.playing = false;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Whatever happens here, the child must not return into the test runner.
            [&]() noexcept {
                StartClient();
                for (progress.playing = true;; ++progress.returned) {
                    if (progress.returned % 5 == 0)
                        client->EventsTrySend(nullptr);
                    Step();
                    Play(progress.returned);
                }
            }();
        }

        // A quarter of the runs may die during the start-up; the others are given the time to play.
        int status = 0;
        while (run % 4 != 0 && !progress.playing)
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kLongestLifeMicroseconds)));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const auto numbers = std::views::iota(first, progress.returned.load());
        ExpectSurvivors({numbers.begin(), numbers.end()});
    }
    EXPECT_THAT(seen, testing::Not(testing::IsEmpty()));
    RecordProperty("events", static_cast<int>(seen.size()));
    munmap(shared, sizeof(Progress));
}

} // namespace
} // namespace Tumbo::Testing
