/*
 * Lets a test run a TileMap without the rest of the game. Questions are answered from public
 * fields that the test sets beforehand, and calls that report something are appended to lists that
 * it reads afterwards. Nothing here clears those lists, so they grow over the life of the object,
 * in the order of the calls.
 */
#pragma once

#include <map>

#include <fmt/format.h>

#include "board/BoardHost.h"
#include "engine/io/Json.h"

namespace Tumbo::Testing {

/// Stands in for the game around a TileMap. It answers from its fields and writes down what it is told.
struct FakeBoardHost final : BoardHost {
    std::string loadIdentifier = "Test_0001";
    std::shared_ptr<LevelData> level;
    std::vector<BoosterType> boosters;
    // Filled by `StoreInt` and read by `HasStoredKey`, so a test can set a key in advance or check
    // what was stored. Storing a key again replaces its value.
    std::map<std::string, int> keyStore;
    bool isPanelOpen = false;

    // True after `AddTouchEvents` until `RemoveTouchEvents`. It is a flag and not a count, so one
    // removal undoes several additions.
    bool sendsTouches = false;
    std::vector<std::string> pictures;
    std::vector<std::string> sounds; ///< "NAME PITCH"
    std::vector<std::string> events; ///< "NAME {MEMBERS}"
    std::vector<std::string> interactions;
    // Results passed to `GameCompleted`. Those passed to `CompleteGame` go to `reported`, so a
    // test can tell the two calls apart.
    std::vector<LevelResult> completed;
    std::vector<LevelResult> reported;

    std::string CurrentLoadIdentifier() override { return loadIdentifier; }
    std::shared_ptr<LevelData> CurrentLevelData() override { return level; }
    void SetCurrentLevelData(std::shared_ptr<LevelData> data) override { level = std::move(data); }
    void PreloadRewardPicture(const std::string& teaItemID) override { pictures.push_back(teaItemID); }

    std::vector<BoosterType> ActivatedBoosters() override { return boosters; }
    int DoubleDeckerMoves() override { return 5; }
    int DoubleDeckerTime() override { return 30; }
    bool HasStoredKey(const std::string& key) override { return keyStore.contains(key); }
    void StoreInt(const std::string& key, int value) override { keyStore[key] = value; }

    void AddTouchEvents(TileMap&) override { sendsTouches = true; }
    void RemoveTouchEvents(TileMap&) override { sendsTouches = false; }
    bool IsPanelOpen() override { return isPanelOpen; }
    void PlaySound(const std::string& name, float pitch) override {
        // A pitch of 1.5 for "Pop" gives "Pop 1.5".
        sounds.push_back(fmt::format("{} {}", name, pitch));
    }

    void SendEvent(const std::string& name, const Json& members) override {
        events.push_back(name + " " + ToText(members));
    }
    void CompleteGame(const LevelResult& result) override { reported.push_back(result); }

    void TilesSwapped(Pos2D a, Pos2D b) override { Note("swap", {a, b}); }
    void ExecuteAdvanced(Pos2D p, ElementType type) override { Note(EnumName(type), {p}); }
    void ExecuteHyperAdvanced(Pos2D a, Pos2D b, HyperAdvanced type) override { Note(EnumName(type), {a, b}); }
    void UsePowerup(PowerupType type, const std::vector<Pos2D>& clicks) override { Note(EnumName(type), clicks); }
    void PauseGame(bool paused) override { Note(paused ? "pause" : "unpause", {}); }
    void GameCompleted(TileMap&, const LevelResult& result) override { completed.push_back(result); }
    void ResumePlay() override { Note("resume", {}); }

private:
    // Makes one entry per call, however many cells it names: the word, then each cell after a
    // space. With no cells the word stands alone, as in "pause".
    void Note(std::string what, const std::vector<Pos2D>& cells) {
        for (const Pos2D cell : cells)
            what += " " + cell.ToString();
        interactions.push_back(std::move(what));
    }
};

} // namespace Tumbo::Testing
