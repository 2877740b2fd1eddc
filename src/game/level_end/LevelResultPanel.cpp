#include "game/level_end/LevelResultPanel.h"

#include "board/TileMap.h"
#include "shared/flow/LevelFlow.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"

namespace Tumbo {
namespace {

constexpr float kFirstCheckSeconds = 0.25F, kCheckIntervalSeconds = 1;

} // namespace

void LevelResultPanel::OnShowStarted() {
    GameData::VoucherPoints->OnModified.Add(this, &LevelResultPanel::SetVoucherPoints);
    ReportLevelEnd();
    CallEvery(kFirstCheckSeconds, kCheckIntervalSeconds, [this] { CheckVouchers(); });
    LevelFlow::OpenTopBar();
}

void LevelResultPanel::OnDisable() {
    GameData::VoucherPoints->OnModified.RemoveAll(this);
    CancelCalls();
}

void LevelResultPanel::ReportLevelEnd() {
    // Away from a level there is nothing to report, and no board is no fault.
    const auto board = TileMap::Find();
    if (!board)
        return;
    // The record that the player was shown, where there is one, rather than what the board has come to since.
    if (ps && ps->GameState) {
        if (std::exchange(reported, ps) != ps)
            BackendAdapter::Instance()->CompleteGame(*ps->GameState);
    } else {
        board->EndLevel();
    }
}

void LevelResultPanel::SetVoucherPoints(int current, int diff) {
    totalVouchers = current;
    vouchersEarned = diff;
}

void LevelResultPanel::CheckVouchers() {
    BackendAdapter::Instance()->GetVoucherPoints();
}

void LevelResultPanel::ShowNextLevelWindow() {
    LevelFlow::ShowNextLevelWindow();
}

} // namespace Tumbo
