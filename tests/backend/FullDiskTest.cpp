#include "backend/BackendFixture.h"

namespace Tumbo::Testing {
namespace {

/// A disk that fills up: an event is accepted, in memory, and told once, and its save waits for the room to come back.
class FullDisk : public BackendFixture {
protected:
    FullDisk() {
        StartClient();
        VTBackend::progressNotSaved->Add([this] { ++told; });
    }
    ~FullDisk() override { Files::InjectFaults(nullptr); }

    /// Fails whatever the test names, in the data folder.
    void Fail(std::function<bool(Files::Operation, const std::string& name)> fails) {
        Files::InjectFaults([this, fails = std::move(fails)](Files::Operation operation, const Files::Path& file) {
            return file.parent_path() == config.dataFolder && fails(operation, file.filename().string());
        });
    }

    bool Buy(int number) {
        Json event = Object(fmt::format("'boosterType':'guard','number':{}", number));
        event["evt"] = "EvtBuyBooster";
        event["time"] = VTSettings::getTime();
        return client->SendEvent(event);
    }

    /// How many boosters the events in the log bought.
    int LoggedGuards() {
        int guards = 0;
        for (const Json& event : LoggedEvents())
            guards += event.value("number", 0);
        return guards;
    }

    int told = 0;
};

TEST_F(FullDisk, AnEventIsAcceptedWhereverTheDiskFailsAndSavedOnceThereIsRoom) {
    using enum Files::Operation;
    const int guards = Player()["boosters"].value("guard", 0), diamonds = Player().value("diamonds", 0);
    struct Case {
        const char* what;
        std::function<bool(Files::Operation, const std::string&)> fails;
    };
    const Case cases[] = {
        {"a full disk", [](Files::Operation op, const std::string&) { return op == Write || op == Append; }},
        // As on a real disk: the short append fits in its block, the player's new file does not.
        {"no room for a new file", [](Files::Operation op, const std::string&) { return op == Write; }},
        {"no room for the player",
         [](Files::Operation op, const std::string& name) { return op == Write && name.ends_with("player"); }},
    };
    int bought = 0;
    for (const auto& [what, fails] : cases) {
        SCOPED_TRACE(what);
        told = 0;
        Fail(fails);
        // Accepted, shown, and said once, however often the save fails again.
        EXPECT_TRUE(Buy(1));
        EXPECT_TRUE(Buy(2));
        bought += 3;
        EXPECT_EQ(Player()["boosters"]["guard"], guards + bought);
        EXPECT_EQ(told, 1);
        EXPECT_LT(CachedPlayer()["boosters"].value("guard", 0), guards + bought);

        // The next write that finds room saves what waited, the events in their order before the player.
        Files::InjectFaults(nullptr);
        EXPECT_TRUE(Buy(0));
        EXPECT_EQ(CachedPlayer()["boosters"]["guard"], guards + bought);
        EXPECT_EQ(LoggedGuards(), bought);
        EXPECT_EQ(told, 1);
    }
    EXPECT_LT(CachedPlayer().value("diamonds", 0), diamonds);
}

TEST_F(FullDisk, AStampThatCannotBeWrittenRefusesNothing) {
    Fail([](Files::Operation op, const std::string& name) {
        return op == Files::Operation::Write && name.starts_with("VTPlugin.timestamp.");
    });
    const int guards = Player()["boosters"].value("guard", 0);
    EXPECT_TRUE(Buy(2));
    EXPECT_EQ(CachedPlayer()["boosters"]["guard"], guards + 2);
    EXPECT_EQ(LoggedGuards(), 2);
    EXPECT_EQ(told, 0);
}

TEST_F(FullDisk, WhatWaitsIsSavedAtTheNextUploadAndAtTheEnd) {
    Fail([](Files::Operation op, const std::string&) { return op == Files::Operation::Write; });
    EXPECT_TRUE(Buy(1));
    Files::InjectFaults(nullptr);
    Upload();
    EXPECT_EQ(CachedPlayer()["boosters"]["guard"], Player()["boosters"]["guard"]);

    Fail([](Files::Operation op, const std::string&) { return op != Files::Operation::Read; });
    EXPECT_TRUE(Buy(4));
    const Json inMemory = Player();
    Files::InjectFaults(nullptr);
    StartClient();
    EXPECT_EQ(Player()["boosters"], inMemory["boosters"]);
    EXPECT_EQ(LoggedGuards(), 5);
}

} // namespace
} // namespace Tumbo::Testing
