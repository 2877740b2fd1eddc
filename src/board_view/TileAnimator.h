#pragma once

#include "board/RecordPlayer.h"
#include "board/model/Grid.h"
#include "framekeep/singletons/Singletons.h"

#include <deque>

namespace Tumbo {

class Camera;
class CellObject;
class TileObject;

/// The board's view in the game scene, which owns it. The board computes a move whole and queues records of what
/// happened; this plays them one after another with input held off, and calls the board back when none is left.
/// The bodies lie in animator/, by subject: the queue, reactions, moves, and the views of tiles and cells.
class TileAnimator : public Singleton<TileAnimator>, public RecordPlayer {
public:
    /// The path of one tile through consecutive gravity passes.
    struct MoveGrav {
        /// Whether it has moved in every pass since it began, and ends where that move of pass `moveCount` begins.
        bool CanAdd(Pos2D moveFrom, int moveCount) const;
        void Add(Pos2D moveTo, const TileElement& element);
        std::string ToString() const;

        int startMove;
        TileElement tileElement;
        std::vector<Pos2D> gravMoves;
    };

    // For the bars: the character should react, or the animation of a power-up or a booster should start.
    static inline PerRun<Event<CharAnimType>> onCharMoved;
    static inline PerRun<Event<PowerupType>> onPowerupUsed;
    static inline PerRun<Event<BoosterType>> onBoosterUsed;

    // The queue.
    void Initialize() override;
    void Enqueue(TileAnimatorData record) override { data.push_back(std::move(record)); }
    void ShowTutorial(TutorialData tutorial) override;
    void ExecuteQueue(GravityDirection direction) override;
    void ContinueQueue() { ExecuteQueue(gravDir); }
    static bool isAnimating() { return *animating; }
    bool IsAnimating() const override { return isAnimating(); }
    void StopHinting() override { isHinting = false; }
    void EnableUIBlocker(bool on);
    static Routine DelayedCall(Action callback, float delay);
    Routine DelayedCallGravDir(std::function<void(GravityDirection)> callback, float delay);

    /// The match sounds rise through one run of the queue, from 0 to 1.
    static float Pitch() { return *matchPitch; }
    static void IncreasePitch(float amount) { matchPitch = Clamp01(Pitch() + amount); }
    static void ResetPitch();
    /// Many cells go off together, so a sound is not repeated within a tenth of a second.
    static void PlaySound(std::string_view name, float normalizedPitch = 0);

    // The views.
    bool HasResources() const override;
    void RefreshAllTiles(bool logNotCorrectTiles) override;
    /// Null where there is none.
    TileObject* TileAt(Pos2D cell) const;
    CellObject* CellAt(Pos2D cell) const;
    /// How many views the records have left showing something else than the board, to be put right at the end of a run.
    int RepairedViewCount() const { return repairedViewCount; }
    /// A `jelly` below 0 leaves the jelly as it is.
    void ConvertTile(Pos2D tile, const TileElement& tileElement, int jelly, bool isFromSpreaded);
    void SpreadTile(Pos2D /*fromPos*/, Pos2D toPos, const TileElement& element) {
        ConvertTile(toPos, element, -1, true);
    }
    void ExplodeTile(Pos2D tile);
    void ReturnTile(TileObject& tile);
    void ReturnCell(CellObject& cell);
    /// Fits the cameras to the board.
    void SetBGImagePosition();

    void CreateIndicators() override;
    void ShowIndicator(int index, Vec2 worldPosition, float z) override;
    void HideIndicator(int index) override;

    const TutorialOverlayDefenition* FindTutorialOverlay(TutorialOverlayType type) const override;
    bool IsShowingTutorial() const override;
    void HideOpenTutorial() override;

    /// The chains of a gravity record, ordered so that the last of them is the nearest to the floor.
    static std::vector<MoveGrav> BuildChains(std::vector<std::vector<TileGravityMove>> passes,
                                             GravityDirection gravity);

    /// Keeps touches from the bars while the queue plays. It lies on the game's canvas, and goes with the animator.
    Ref<Object> uiBlocker;
    /// Seconds: the pause at the end of a track, the wait for a hint, and the time between its cells.
    float animIntervalDuration = 0.5F;
    float initialHintingDelay = 5.F;
    float intervalHintingDelay = 0.3F;

    Ref<Object> cellParent, tileParent, pool;
    Ref<Camera> cam;
    /// These follow `cam`.
    std::vector<Ref<Camera>> cameras;
    /// Added to half the visible height where the board's width decides the zoom.
    float screenBorderSize = 0.1F;
    /// How far the camera moves down for each row.
    float screenTopDistanceFrac = 0.095F;
    /// The band that the board's height may fill, as fractions of the screen.
    Vec2 screenYLimits{0.1F, 0.8F};

private:
    void Update() override;
    void OnDestroy() override;

    // Each plays one record, and answers whether the queue may go straight on.
    bool Execute(SwapData& swap);
    bool Execute(ReactionData& reaction);
    bool Execute(GravityData& gravity);
    bool Execute(TutorialData& tutorial);
    bool Execute(HintData& hint);
    bool Execute(GravityChangeData& change);
    void EndRun();
    void ExecuteReaction(std::vector<TileAnimationSequence> sequences);
    void ExecuteNextReaction();
    void PlayTileAnimationSequence(TileAnimationSequence tas);
    void StartNextReactionSequence(Pos2D pos);

    Routine PlaySequence(TileAnimationTrack track);
    void PlayAtOnce(const TileAnimation& record);
    void PlayReaction(const TileAnimationReaction& reaction);
    float GatherShuffled(const TileAnimationShuffle& shuffle);
    void DealShuffled(const TileAnimationShuffle& shuffle);
    static std::string RandomTileFlySound();

    Routine DoSwapMove(std::vector<TileSwapMove> moves);
    Routine DoHintMove(HintData hintData, float startDelay);
    bool MayHint() const;
    Routine ExecuteGravityMoves(std::vector<MoveGrav> chains);
    /// Takes the chain's view out of its first cell, or makes one for a tile that enters the board.
    TileObject* LiftTile(const MoveGrav& chain);
    void SettleTile(TileObject* tile, Pos2D cell);

    void CreateAllTiles();
    void RefreshCell(Pos2D cell, bool logNotCorrectTiles);
    void NoteRepair(Pos2D cell, std::string_view what);
    TileObject& ShowTile(Pos2D cell, const TileElement& element);
    TileObject& GetTile(Vec2 position, const TileElement& element);
    CellObject& GetCell(Vec2 position);
    void CreateTile();
    void CreateCell();
    static void PlayParticles(const TileElement& element, Pos2D cell);

    static inline PerRun<bool> animating;
    static inline PerRun<float> matchPitch;

    bool init = false;
    std::deque<TileAnimatorData> data;
    GravityDirection gravDir = GravityDirection::Down;
    /// What is left of the reaction record that is playing.
    std::deque<TileAnimationSequence> currentSequence;
    /// Tracks, in fact.
    int sequencesPlaying = 0;
    bool isHinting = false;
    RoutineHandle prevHintMove;

    Grid<Ref<TileObject>> tileObjects;
    Grid<Ref<CellObject>> cellObjects;
    std::deque<Ref<TileObject>> tilePool;
    std::deque<Ref<CellObject>> cellPool;
    std::array<Ref<Object>, kIndicatorCount> indicators;
    int repairedViewCount = 0;
};

} // namespace Tumbo
