#include "backend/BackendFixture.h"
#include "backend/RecordingBackend.h"
#include "support/standin/Credentials.h"

#include <fstream>
#include <map>

namespace Tumbo::Testing {
namespace {

namespace fs = std::filesystem;
using Kind = Files::Change::Kind;

/// What a power cut may leave of the data folder, worked out from the changes that the game made to it, as a checker
/// of crash consistency does. A file's bytes last once the file is synced; a name made, renamed or removed once the
/// folder is. Of what was not synced before the cut, any part may have reached the disk and the rest not, in any
/// order: the states are the synced changes with each choice of the others. An unsynced write may also be torn: only
/// its front reached the disk, or the file grew to its length with nothing in it yet.
class PowerCuts {
public:
    /// The folder as it stands when recording starts counts as synced.
    explicit PowerCuts(fs::path folder) : folder(std::move(folder)) {
        for (const Files::Path& file : Files::List(this->folder))
            names[file.filename().string()] = NewFile(Files::Read(file).value_or(""));
        initialNames = names;
        initialBytes = bytes;
        Files::RecordChanges([this](const Files::Change& change) { Record(change); });
    }
    ~PowerCuts() { Files::RecordChanges(nullptr); }
    PowerCuts(const PowerCuts&) = delete;
    PowerCuts& operator=(const PowerCuts&) = delete;

    std::size_t Count() const { return steps.size(); }

    /// The most of the unsynced changes that any cut leaves to chance.
    std::size_t MostUnsynced() const { return mostUnsynced; }

    /// Every state in which a cut just before step `cut` may leave the folder: the name of each file and its bytes.
    std::vector<std::map<std::string, std::string>> StatesAt(std::size_t cut) {
        std::vector<std::size_t> open;
        std::vector<bool> lasting(cut, false);
        for (std::size_t i = 0; i < cut; ++i) {
            lasting[i] = std::ranges::any_of(std::views::iota(i + 1, cut), [&](std::size_t later) {
                return steps[later].syncs && steps[later].syncs == steps[i].lastsBy;
            });
            if (!lasting[i] && Matters(i, cut))
                open.push_back(i);
        }
        mostUnsynced = std::max(mostUnsynced, open.size());
        std::vector<std::vector<bool>> choices;
        if (open.size() <= kEveryChoiceUpTo) {
            for (std::size_t mask = 0; mask < (std::size_t{1} << open.size()); ++mask) {
                std::vector<bool> kept(open.size());
                for (std::size_t bit = 0; bit < open.size(); ++bit)
                    kept[bit] = (mask >> bit) & 1;
                choices.push_back(kept);
            }
        } else {
            // Too many for every choice: each prefix in order, and each one lost or kept alone.
            for (std::size_t length = 0; length <= open.size(); ++length) {
                std::vector<bool> kept(open.size(), false);
                std::fill_n(kept.begin(), length, true);
                choices.push_back(kept);
            }
            for (std::size_t bit = 0; bit < open.size(); ++bit) {
                std::vector<bool> kept(open.size(), true);
                kept[bit] = false;
                choices.push_back(kept);
                std::vector<bool> alone(open.size(), false);
                alone[bit] = true;
                choices.push_back(alone);
            }
        }
        std::vector<std::vector<Kept>> applications;
        for (const std::vector<bool>& kept : choices) {
            std::vector<Kept> applied(cut, Kept::None);
            for (std::size_t i = 0; i < cut; ++i)
                applied[i] = lasting[i] ? Kept::Whole : Kept::None;
            for (std::size_t bit = 0; bit < open.size(); ++bit)
                applied[open[bit]] = kept[bit] ? Kept::Whole : Kept::None;
            applications.push_back(std::move(applied));
        }
        // Each unsynced write torn, with the rest of what was not synced all lost or all kept.
        const std::vector<Kept> allLost = applications.front();
        std::vector<Kept> allKept = allLost;
        for (const std::size_t step : open)
            allKept[step] = Kept::Whole;
        for (const std::size_t step : open) {
            if (steps[step].change.kind != Kind::Write)
                continue;
            for (const Kept torn : {Kept::Front, Kept::Hole}) {
                for (std::vector<Kept> applied : {allLost, allKept}) {
                    applied[step] = torn;
                    applications.push_back(std::move(applied));
                }
            }
        }
        std::vector<std::map<std::string, std::string>> states;
        for (const std::vector<Kept>& applied : applications)
            states.push_back(Replay(applied));
        return states;
    }

private:
    static constexpr std::size_t kEveryChoiceUpTo = 10;

    /// How much of a change a cut left on the disk.
    enum class Kept { None, Whole, Front, Hole };

    /// A change, with the file (by number, as a name may move) or the folder that it waits on to last.
    struct Step {
        Files::Change change;
        int file = 0;  ///< The file whose bytes or name this changes.
        int other = 0; ///< The other file of an exchange, or the one that a rename put out of its name.
        /// What syncs this: a file's number, or -1 for the folder. 0 when it syncs nothing.
        int syncs = 0;
        int lastsBy = 0; ///< What this waits on: a file's number, or -1 for the folder.
    };

    int NewFile(std::string content = {}) {
        bytes.push_back(std::move(content));
        return static_cast<int>(bytes.size()) - 1 + 1;
    }

    /// The file that the name leads to; one made outside the recording counts as a new, empty one.
    int FileAt(const std::string& name) {
        const auto found = names.find(name);
        return found != names.end() ? found->second : names[name] = NewFile();
    }

    void Record(const Files::Change& change) {
        if (change.path.parent_path() != folder && change.path != folder)
            return;
        const std::string name = change.path.filename().string();
        const std::string other = change.other.filename().string();
        Step step{change};
        switch (change.kind) {
        case Kind::Create:
            step.file = names[name] = NewFile();
            step.lastsBy = -1;
            break;
        case Kind::Write:
        case Kind::Truncate: step.file = step.lastsBy = FileAt(name); break;
        case Kind::Sync: step.syncs = FileAt(name); break;
        case Kind::Rename:
            step.file = FileAt(name);
            step.other = names.contains(other) ? names[other] : 0;
            names[other] = step.file;
            names.erase(name);
            step.lastsBy = -1;
            break;
        case Kind::Exchange:
            step.file = FileAt(name);
            step.other = FileAt(other);
            std::swap(names[name], names[other]);
            step.lastsBy = -1;
            break;
        case Kind::Remove:
            step.file = FileAt(name);
            names.erase(name);
            step.lastsBy = -1;
            break;
        case Kind::SyncFolder: step.syncs = -1; break;
        case Kind::CreateFolder: return;
        }
        steps.push_back(std::move(step));
    }

    /// A write to a file that no name can lead to any more changes nothing that a start could find.
    bool Matters(std::size_t step, std::size_t cut) const {
        const Step& s = steps[step];
        if (s.lastsBy != s.file || s.file == 0)
            return s.syncs == 0;
        for (std::size_t later = step + 1; later < cut; ++later) {
            const Step& next = steps[later];
            if ((next.change.kind == Kind::Remove && next.file == s.file) ||
                (next.change.kind == Kind::Rename && next.other == s.file)) {
                // Gone for good once the folder that no longer names it has been synced.
                for (std::size_t after = later + 1; after < cut; ++after)
                    if (steps[after].syncs == -1)
                        return false;
            }
        }
        return true;
    }

    std::map<std::string, std::string> Replay(const std::vector<Kept>& applied) const {
        std::map<std::string, int> at = initialNames;
        std::vector<std::string> content = initialBytes;
        content.resize(bytes.size());
        for (std::size_t i = 0; i < applied.size(); ++i) {
            if (applied[i] == Kept::None)
                continue;
            const Step& s = steps[i];
            const std::string name = s.change.path.filename().string();
            const std::string other = s.change.other.filename().string();
            const auto data = [&]() -> std::string& { return content[static_cast<std::size_t>(s.file - 1)]; };
            switch (s.change.kind) {
            case Kind::Create: at[name] = s.file; break;
            case Kind::Write: {
                const std::string& written = s.change.bytes;
                const std::string landed = applied[i] == Kept::Whole  ? written
                                           : applied[i] == Kept::Hole ? std::string(written.size(), '\0')
                                                                      : written.substr(0, written.size() / 2);
                if (data().size() < s.change.offset + landed.size())
                    data().resize(s.change.offset + landed.size());
                data().replace(s.change.offset, landed.size(), landed);
                break;
            }
            case Kind::Truncate: data().resize(s.change.offset); break;
            case Kind::Rename:
                // The rename takes the file that it took then, whatever the name holds now.
                if (at.contains(name) && at[name] == s.file)
                    at.erase(name);
                at[other] = s.file;
                break;
            case Kind::Exchange:
                at[other] = s.file;
                at[name] = s.other;
                break;
            case Kind::Remove:
                if (at.contains(name) && at[name] == s.file)
                    at.erase(name);
                break;
            default: break;
            }
        }
        std::map<std::string, std::string> state;
        for (const auto& [name, file] : at)
            state[name] = content[static_cast<std::size_t>(file - 1)];
        return state;
    }

    fs::path folder;
    std::map<std::string, int> names;
    std::map<std::string, int> initialNames;
    std::vector<std::string> bytes;
    std::vector<std::string> initialBytes;
    std::vector<Step> steps;
    std::size_t mostUnsynced = 0;
};

class PowerCut : public BackendFixture {
protected:
    void Play(int number) { Send("EvtChallenge", fmt::format("'challenge':{}", number)); }

    void Lay(const std::map<std::string, std::string>& state) const {
        fs::remove_all(config.dataFolder);
        fs::create_directories(config.dataFolder);
        for (const auto& [name, content] : state)
            std::ofstream(config.dataFolder / name, std::ios::binary) << content;
    }

    /// Plays an event, and notes how many changes it had taken when the game reported it logged.
    void PlayAndNote(PowerCuts& cuts) {
        Play(static_cast<int>(loggedBy.size()));
        loggedBy.push_back(cuts.Count());
        Step(2);
    }

    /// Starts the game on every state that a cut before each recorded change can leave. Each must start, and hold each
    /// event reported as logged before the cut: in the log, or, once delivered and taken out of it, in the player.
    void StartOnEveryState(PowerCuts& cuts, bool mayBeDelivered) {
        const std::size_t changes = cuts.Count();
        Files::RecordChanges(nullptr);
        std::set<std::map<std::string, std::string>> tried;
        int states = 0;
        for (std::size_t cut = 0; cut <= changes && !HasFailure(); ++cut) {
            for (const auto& state : cuts.StatesAt(cut)) {
                ++states;
                if (!tried.insert(state).second)
                    continue;
                SCOPED_TRACE(fmt::format("a cut before change {} of {}, state {}", cut, changes, tried.size()));
                Lay(state);
                ASSERT_NO_THROW(StartClient());
                std::set<int> held;
                for (const Json& event : LoggedEvents())
                    if (event.contains("challenge"))
                        held.insert(event["challenge"].get<int>());
                const int shown = Player().value("challenge", -1);
                int owed = -1;
                for (std::size_t number = 0; number < loggedBy.size(); ++number) {
                    if (loggedBy[number] <= cut) {
                        const bool kept = held.contains(static_cast<int>(number)) ||
                                          (mayBeDelivered && static_cast<int>(number) <= shown);
                        EXPECT_TRUE(kept) << "event " << number << " was lost";
                        owed = static_cast<int>(number);
                    }
                }
                EXPECT_GE(shown, owed);
                Shutdown();
                RemoveSetAsideFiles();
                TakeFaults();
            }
        }
        RecordProperty("changes", static_cast<int>(changes));
        RecordProperty("states", static_cast<int>(tried.size()));
        std::printf("%zu changes recorded, %d states of a power cut, %zu of them different, all started; at most %zu "
                    "changes unsynced at once\n",
                    changes, states, tried.size(), cuts.MostUnsynced());
    }

    std::vector<std::size_t> loggedBy; ///< For each event, the count of changes when its SendEvent had returned.
};

// A guest plays offline: a start, events that each change the player, an upload that fails, a restart and more play.
// A cut at each change, with each choice of what had not been synced, must leave a folder on which the game starts
// and holds every event that it had reported as logged.
TEST_F(PowerCut, EveryStateThatACutCanLeaveStartsAndKeepsEveryEventThatWasLogged) {
    constexpr int kEvents = 6;
    StartClient();
    Send("EvtBuyLuckySpin");
    Shutdown();

    PowerCuts cuts(config.dataFolder);
    for (int run = 0; run < 2; ++run) {
        StartClient();
        for (int turn = 0; turn < kEvents / 2; ++turn)
            PlayAndNote(cuts);
        Shutdown();
    }
    StartOnEveryState(cuts, false);
}

// Signed in, the play is delivered and its log file removed: then the saved player is all that the device holds of it,
// and a cut must not take it back. Each state starts offline.
TEST_F(PowerCut, WhatWasDeliveredAndTakenOutOfTheLogStaysInThePlayer) {
    constexpr int kEvents = 3;
    config.devices.Set<HttpClient>(std::make_shared<RecordingBackend>(folder.Path() / "uploads"));
    Files::Write(config.settingsFile, R"({"backend": {"gameUrl": "https://backend.invalid"}})");
    Restart();
    VTSettings::vtAuthToken(MakeJwt(Object("'id':'1','role':'player','iat':2e9,'exp':2e9"), "key"));
    VTSettings::vtDeviceRegistered(true);
    online = true;
    StartClient();
    Shutdown();

    PowerCuts cuts(config.dataFolder);
    StartClient();
    for (int turn = 0; turn < kEvents; ++turn)
        PlayAndNote(cuts);
    ASSERT_EQ(Upload(), EventsSendErrorID::OK);
    PlayAndNote(cuts);
    Shutdown();
    online = false;
    StartOnEveryState(cuts, true);
}

} // namespace
} // namespace Tumbo::Testing
