// Whatever the text, a level is either refused, or it can be written, read again and played.

#include <cstdlib>

#include "board/rules/Move.h"
#include "board/rules/Powerups.h"
#include "engine/core/Log.h"
#include "support/board/Bot.h"

using namespace Tumbo;

namespace {

constexpr int kMoves = 3;

void Play(std::shared_ptr<LevelData> level, std::uint64_t seed) {
    Testing::HeadlessGame game(std::move(level), seed);
    Testing::Bot bot(Testing::Bot::Style::Random, seed);
    Rules::ExecuteBooster(game.board, static_cast<BoosterType>(seed % 3));

    // The raven needs no legal move, so it gets every board going.
    if (!game.board.Tiles().IsTileInvalid(Pos2D::zero))
        Rules::ExecuteRaven(game.board, Pos2D::zero);
    for (int i = 0; i < kMoves && !game.IsWon() && !game.IsStuck(); ++i)
        if (const auto move = bot.ChooseMove(game.board))
            game.Play(*move);

    if (game.IsWon()) {
        game.board.gameEnded = true;
        Rules::BlowAllRemainingAdvancedTiles(game.board);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetTerminalLevel(LogLevel::Fault);
    const auto level = LevelData::ConvertFromJson({reinterpret_cast<const char*>(data), size});
    if (!level)
        return 0;

    const auto again = LevelData::ConvertFromJson(level->ConvertToJson());
    if (!again || again->tileMap != level->tileMap || again->jellyMap != level->jellyMap ||
        again->spawnLocations != level->spawnLocations)
        std::abort();

    Play(level, size);
    return 0;
}
