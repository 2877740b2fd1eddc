#include <csignal>
#include <thread>

#include <fcntl.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "backend/VTSettings.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/driver/Driver.h"
#include "support/driver/commands/PlayerCommands.h"

// The stand-in is a process of its own, so that it outlasts a restart of the game. It is steered past the engine's
// HTTP client, and so also while the game's network is off.

namespace Tumbo::Testing {
namespace {

using namespace std::chrono_literals;
using Backend::VTSettings;

constexpr char kUrlNote[] = "standin.url";
/// The second stand-in, to which the first sends requests on.
constexpr char kElsewhereNote[] = "standin.elsewhere.url";
constexpr char kAccountNote[] = "standin.account";
constexpr auto kLaunchLimit = 30s;

const std::string& Note(const Driver& driver, const char* name, const char* command) {
    const auto found = driver.state.notes.find(name);
    if (found == driver.state.notes.end())
        throw JourneyFailure(fmt::format("`{}` must come first", command));
    return found->second;
}

httplib::Client Connect(const Driver& driver, const char* which = kUrlNote) {
    return httplib::Client(Note(driver, which, which == kUrlNote ? "standin start" : "standin redirect"));
}

const std::string& Email(const Driver& driver) {
    return Note(driver, kAccountNote, "standin account");
}

Json Reply(const httplib::Result& result) {
    if (!result || result->status != 200)
        throw JourneyFailure("the stand-in refused: " + (result ? result->body : to_string(result.error())));
    return ParseJson(result->body).value_or(Json());
}

Json Post(const Driver& driver, const char* path, const Json& body) {
    return Reply(Connect(driver).Post(path, ToText(body), "application/json"));
}

Json ChangeAccount(const Driver& driver, Json change) {
    change["email"] = Email(driver);
    return Post(driver, "/standin/account", change);
}

Json Account(const Driver& driver) {
    return Reply(Connect(driver).Get("/standin/account", {{"email", Email(driver)}}, httplib::Headers()));
}

/// Gives the game's settings once it listens. It ends when the driver does, however that ends.
Json Launch(const Files::Path& settingsFile) {
    if (fork() == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execl(TUMBO_STANDIN, TUMBO_STANDIN, "--write-settings", settingsFile.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    const auto limit = std::chrono::steady_clock::now() + kLaunchLimit;
    for (; !Files::Exists(settingsFile); std::this_thread::sleep_for(5ms))
        if (std::chrono::steady_clock::now() > limit)
            throw JourneyFailure("the stand-in did not start");
    return Json::parse(Files::Read(settingsFile).value());
}

void Start(Driver& driver, const Arguments&) {
    if (driver.state.notes.contains(kUrlNote))
        throw JourneyFailure("it has started already");
    // A stand-in that outlives the driver, for runs that are killed: one started with --write-settings FILE.
    const char* shared = std::getenv("TUMBO_DRIVE_STANDIN");
    const Json settings =
        shared ? Json::parse(Files::Read(shared).value_or("null")) : Launch(driver.ScratchFolder() / "standin.json");
    for (const auto& [section, members] : settings.items())
        for (const auto& [name, value] : members.items())
            driver.SetSetting(section + "." + name, ToText(value));
    driver.state.notes[kUrlNote] = VTSettings::vtGameBackendBaseURL();
    Post(driver, "/standin/clock", {{"time", Clock::UnixSeconds()}});
}

void ChooseAccount(Driver& driver, const Arguments& arguments) {
    driver.state.notes[kAccountNote] = arguments[0];
    ChangeAccount(driver, arguments.Count() > 1 ? Json{{"password", arguments[1]}} : Json::object());
}

/// Leaves both sides as a sign-up on this device would have.
void SignIn(Driver& driver, const Arguments& email) {
    driver.state.notes[kAccountNote] = email[0];
    VTSettings::EnsureInstallID();
    Json player = CurrentPlayer();
    player.erase("playerID");
    // The record travels as a merge patch, in which null would take the member away.
    if (Json& table = player.at("teaTable"); table.at("tableClothId").is_null())
        table.erase("tableClothId");
    const Json reply = ChangeAccount(driver, {{"player", player}, {"installId", VTSettings::vtInstallID().value()}});
    VTSettings::vtDeviceRegistered(true);
    VTSettings::vtAuthToken(reply.at("JWT").get<std::string>());
}

void SetPlayer(Driver& driver, const Arguments& arguments) {
    Json patch;
    Json* member = &patch["player"];
    // Not through a JSON pointer, which would take an item's identifier such as "37" for a place in an array.
    for (const std::string& name : Split(std::string_view(arguments[0]).substr(1), '/'))
        member = &(*member)[name];
    *member = ValueOf(arguments, 1);
    ChangeAccount(driver, patch);
}

void AddFault(Driver& driver, const Arguments& arguments) {
    Json fault = {{"answer", ValueOf(arguments, 0)}};
    if (arguments.Count() > 1)
        fault["path"] = arguments[1];
    if (arguments.Count() > 2)
        fault["times"] = arguments.Int(2);
    Post(driver, "/standin/faults", fault);
}

/// Starts a second stand-in, as another host would be, and has the first answer the requests whose path begins so by
/// sending them on to the same path there.
void Redirect(Driver& driver, const Arguments& arguments) {
    if (!driver.state.notes.contains(kElsewhereNote)) {
        const Json settings = Launch(driver.ScratchFolder() / "elsewhere.json");
        driver.state.notes[kElsewhereNote] = settings.at("backend").at("gameUrl").get<std::string>();
    }
    Json fault = {{"answer", "redirect"}, {"path", arguments[0]}, {"to", driver.state.notes.at(kElsewhereNote)}};
    if (arguments.Count() > 1)
        fault["status"] = arguments.Int(1);
    Post(driver, "/standin/faults", fault);
}

void Grant(Driver& driver, const Arguments& arguments) {
    Post(driver, "/standin/grant", {{"email", Email(driver)}, {"event", EventOf(arguments)}});
}

void ExpectMember(Driver& driver, const Arguments& arguments) {
    driver.WaitUntilClear([&] { return Mismatch(Account(driver), arguments[0], ValueOf(arguments, 1)); });
}

void ExpectEvents(Driver& driver, const Arguments& arguments) {
    driver.WaitUntilClear([&] {
        const auto count = std::ranges::count(Account(driver).at("events"), Json(arguments[1]),
                                              [](const Json& event) { return event.at("evt"); });
        return count == arguments.Int(0) ? "" : fmt::format("it has received {}", count);
    });
}

void ExpectServed(Driver& driver, const Arguments& arguments, const char* which) {
    driver.WaitUntilClear([&] {
        const Json reply =
            Reply(Connect(driver, which).Get("/standin/requests", {{"path", arguments[1]}}, httplib::Headers()));
        const int count = reply.at("count");
        return count == arguments.Int(0) ? "" : fmt::format("it has served {}", count);
    });
}

const Commands kCommands{
    {"standin start", Start},
    {"standin account EMAIL [PASSWORD]", ChooseAccount},
    {"standin sign in EMAIL", SignIn},
    {"standin sign in elsewhere",
     [](Driver& driver, const Arguments&) {
         ChangeAccount(driver, {{"installId", "another device"}});
     }},
    {"standin set player POINTER VALUE", SetPlayer},
    {"standin grant NAME [MEMBERS]", Grant},
    {"standin answer ANSWER [PATH] [TIMES]", AddFault},
    {"standin recover", [](Driver& driver, const Arguments&) { Reply(Connect(driver).Delete("/standin/faults")); }},
    {"standin clock",
     [](Driver& driver, const Arguments&) {
         Post(driver, "/standin/clock", {{"time", Clock::UnixSeconds()}});
     }},
    {"expect standin POINTER VALUE", ExpectMember},
    {"expect standin received COUNT EVENT", ExpectEvents},
    {"expect standin served COUNT PATH",
     [](Driver& driver, const Arguments& arguments) { ExpectServed(driver, arguments, kUrlNote); }},
    {"standin redirect PATH [STATUS]", Redirect},
    {"expect standin elsewhere served COUNT PATH",
     [](Driver& driver, const Arguments& arguments) { ExpectServed(driver, arguments, kElsewhereNote); }},
};

} // namespace
} // namespace Tumbo::Testing
