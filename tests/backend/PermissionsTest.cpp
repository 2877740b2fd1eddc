#include "backend/BackendFixture.h"

#include <cerrno>

namespace Tumbo::Testing {
namespace {

/// The refusals come from the file layer, as the system would give them: the administrator, who runs the checks, may
/// read and write any file whatever its mode.
class Permissions : public BackendFixture {
protected:
    ~Permissions() override { Files::InjectErrors(nullptr); }

    /// The file's bytes, read past the refusal.
    static std::optional<std::string> Bytes(const Files::Path& file) {
        Files::InjectErrors(nullptr);
        return Files::Read(file);
    }
};

TEST_F(Permissions, APlayerThatMayNotBeReadIsNeitherSetAsideNorReplacedAndThePlayMeanwhileIsKept) {
    constexpr int kGemsASpin = 5;
    StartClient();
    Send("EvtBuyLuckySpin");
    const int gems = Player()["diamonds"];
    const Files::Path player = VTStorage::PathOf("VTPlugin.cache.player");
    const std::optional<std::string> saved = Bytes(player);
    ASSERT_TRUE(saved);

    const std::pair<int, const char*> refusals[] = {{EACCES, "Permission denied"}, {EPERM, "Operation not permitted"}};
    for (const auto& [error, cause] : refusals) {
        SCOPED_TRACE(cause);
        ClearLog();
        Files::InjectErrors(
            [&, error = error](Files::Operation, const Files::Path& file) { return file == player ? error : 0; });
        StartClient();
        Send("EvtBuyLuckySpin");
        EXPECT_TRUE(Logged(fmt::format("Could not read {}: {}. It is left as it is", player.string(), cause)));
        EXPECT_FALSE(Logged("No space"));
        EXPECT_TRUE(Logged("Could not save the play"));
        EXPECT_EQ(Bytes(player), saved);
        EXPECT_FALSE(VTStorage::HasKey("VTPlugin.cache.player.unreadable"));
    }

    // Allowed again, the player is the one saved, with the play in between caught up from the log.
    StartClient();
    EXPECT_EQ(Player()["diamonds"], gems - 2 * kGemsASpin);
    EXPECT_NE(Bytes(player), saved);
}

TEST_F(Permissions, AFolderThatMayNotBeWrittenIsNotCalledFull) {
    StartClient();
    const Files::Path folder = config.dataFolder;
    Files::InjectErrors([folder](Files::Operation operation, const Files::Path& file) {
        return operation != Files::Operation::Read && file.parent_path() == folder ? EROFS : 0;
    });
    std::vector<std::string> refused;
    const auto listening =
        Files::Refused().Add([&](const Files::Path& file) { refused.push_back(file.filename().string()); });
    Send("EvtBuyLuckySpin");
    // The client saves once more as it shuts down, after this body's locals are gone: the listener must go first.
    Files::Refused().Remove(listening);
    EXPECT_TRUE(Logged(": Read-only file system"));
    EXPECT_FALSE(Logged("No space"));
    EXPECT_THAT(refused, testing::Contains(testing::StartsWith("VTPlugin.events.")));
    TakeFaults();
}

} // namespace
} // namespace Tumbo::Testing
