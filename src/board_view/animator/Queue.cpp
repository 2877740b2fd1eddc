/*
 * Plays the queued animation records as one run. ExecuteQueue pops them in order and hands each to
 * the Execute overload for its kind, whose result says whether to go on at once or to leave, in
 * which case the work just started must call ExecuteQueue again. A reaction record has an inner
 * queue, currentSequence, which drains before the outer one goes on. When no record is left,
 * EndRun brings the views in line with the board and reports completion.
 */
#include "board_view/TileAnimator.h"

#include "board/TileMap.h"
#include "board_view/effects/FlyToObjectiveTileObject.h"
#include "board_view/tutorial/TutorialFade.h"
#include "board_view/tutorial/TutorialOverlays.h"
#include "state/BackendAdapter.h"
#include "state/GameData.h"
#include "state/LevelManager.h"
#include "state/content/Level.h"

namespace Tumbo {

void TileAnimator::Initialize() {
    // The flag goes up before any work because CreateAllTiles leads through RefreshAllTiles back
    // to this method, which must then return at once.
    if (std::exchange(init, true))
        return;
    animating = false;
    EnableUIBlocker(false);
    CreateAllTiles();
}

void TileAnimator::OnDestroy() {
    if (uiBlocker)
        uiBlocker->Destroy();
}

void TileAnimator::EnableUIBlocker(bool on) {
    if (uiBlocker)
        uiBlocker->SetActive(on);
}

void TileAnimator::ResetPitch() {
    matchPitch = 0.F;
    FlyToObjectiveTileObject::ResetPitch();
}

Routine TileAnimator::DelayedCall(Action callback, float delay) {
    co_yield Seconds{delay};
    callback();
}

Routine TileAnimator::DelayedCallGravDir(std::function<void(GravityDirection)> callback, float delay) {
    co_yield Seconds{delay};
    // Read after the wait, so the callback gets the direction in force when it runs, not the one
    // at the time of the request.
    callback(gravDir);
}

// The run.

void TileAnimator::ExecuteQueue(GravityDirection direction) {
    animating = true;
    EnableUIBlocker(true);
    // Kept for the whole run, as the routines pass it back in when they resume the queue.
    gravDir = direction;
    while (!data.empty()) {
        // By value: playing it may come back here, and add to the queue.
        TileAnimatorData record = std::move(data.front());
        data.pop_front();
        if (!std::visit([this](auto& kind) { return Execute(kind); }, record))
            return;
    }
    EndRun();
}

void TileAnimator::EndRun() {
    // The board is told last, once the views match it and animating is down. If the game has
    // ended, the blocker stays on.
    RefreshAllTiles(true);
    animating = false;
    if (!TileMap::Instance()->IsGameEnded())
        EnableUIBlocker(false);
    ResetPitch();
    TileMap::Instance()->AnimationCompleted();
}

bool TileAnimator::Execute(SwapData& swap) {
    std::vector moves{swap.swapMove};
    // A swap queued straight behind this one is taken as its undoing. Both are consumed here and
    // played by one routine, so the second is not met again as a record of its own.
    if (const SwapData* undoing = data.empty() ? nullptr : std::get_if<SwapData>(&data.front())) {
        moves.push_back(undoing->swapMove);
        data.pop_front();
    }
    StartRoutine(DoSwapMove(std::move(moves)));
    return false;
}

bool TileAnimator::Execute(ReactionData& reaction) {
    ExecuteReaction(std::move(reaction.sequences));
    return false;
}

bool TileAnimator::Execute(GravityData& gravity) {
    StartRoutine(ExecuteGravityMoves(BuildChains(std::move(gravity.sequences), gravDir)));
    return false;
}

bool TileAnimator::Execute(TutorialData& tutorial) {
    TutorialFade::ShowTutorial(tutorial);
    return tutorial.addFadeAndFinger;
}

bool TileAnimator::Execute(HintData& hint) {
    if (!TileMap::IsGameOver()) {
        // The old hint is stopped first, so that two hint loops do not run together. The new one
        // plays beside the queue, which is why the run need not wait for it.
        prevHintMove.Stop();
        isHinting = true;
        prevHintMove = StartRoutine(DoHintMove(std::move(hint), initialHintingDelay));
    }
    return true;
}

// The falls that are still queued were computed before the change, so the run keeps its own direction.
bool TileAnimator::Execute(GravityChangeData& change) {
    (*TileMap::gravDirChanged)(change.gravDir);
    return true;
}

// The sequences of a reaction record play one after another, and the tracks of each side by side.

void TileAnimator::ExecuteReaction(std::vector<TileAnimationSequence> sequences) {
    currentSequence.assign(std::move_iterator(sequences.begin()), std::move_iterator(sequences.end()));
    ExecuteNextReaction();
}

void TileAnimator::ExecuteNextReaction() {
    // Each track calls this as it ends, but only when the count has dropped to zero may the next
    // sequence begin. With none waiting, the outer queue resumes; an empty reaction record
    // therefore passes straight through.
    if (sequencesPlaying > 0)
        return;
    if (currentSequence.empty())
        return ExecuteQueue(gravDir);
    TileAnimationSequence next = std::move(currentSequence.front());
    currentSequence.pop_front();
    PlayTileAnimationSequence(std::move(next));
}

void TileAnimator::StartNextReactionSequence(Pos2D pos) {
    // Lets a sequence waiting at this cell jump the line and play beside the current one. It
    // leaves the list, so it plays once, and its tracks join the same count, so the next sequence
    // waits for them too.
    const auto waiting = std::ranges::find(currentSequence, pos, &TileAnimationSequence::startPos);
    if (waiting == currentSequence.end())
        return;
    TileAnimationSequence early = std::move(*waiting);
    currentSequence.erase(waiting);
    PlayTileAnimationSequence(std::move(early));
}

void TileAnimator::PlayTileAnimationSequence(TileAnimationSequence tas) {
    for (TileAnimationTrack& track : tas.sequence)
        StartRoutine(PlaySequence(std::move(track)));
}

// Tutorials.

void TileAnimator::ShowTutorial(TutorialData tutorial) {
    // Copied out because the tutorial is moved into the queue before the id is used for the last
    // time.
    const std::string id = tutorial.tutorialId;
    if (GameData::ShownTutorials->contains(id))
        return;
    Enqueue(std::move(tutorial));
    if (const LevelPtr level = LevelManager::CurrentLevel())
        BackendAdapter::Instance()->ShowTutorial(level->LoadIdentifier, id);
}

const TutorialOverlayDefenition* TileAnimator::FindTutorialOverlay(TutorialOverlayType type) const {
    return TutorialOverlays::GetElemByType(type);
}

bool TileAnimator::IsShowingTutorial() const {
    return TutorialFade::isShowingTutorial();
}

void TileAnimator::HideOpenTutorial() {
    if (TutorialFade::isTutorialOpen())
        TutorialFade::HideTutorial(false);
}

} // namespace Tumbo
