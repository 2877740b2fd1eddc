/*
 * Turns the records of a reaction track into tile changes, effects, sounds, score and quest
 * progress. PlaySequence is the routine behind one track: it handles the records that take time
 * itself and passes the others to PlayAtOnce, which picks a handler by record type. Tracks running
 * side by side share the counter sequencesPlaying, and the one that brings it to zero calls
 * ExecuteNextReaction. Each track must therefore reach its end, or the run would not go on.
 */
#include "board_view/TileAnimator.h"

#include "board/TileMap.h"
#include "board_view/TileResources.h"
#include "board_view/effects/AnimationTilePlayer.h"
#include "board_view/views/TileObject.h"
#include "framekeep/audio/SoundManager.h"

namespace Tumbo {
namespace {

// Smaller values lie nearer the camera, which stands at z -10: a jelly blast at -8 is in front of
// the lines at -5, and those are in front of the blasts at -2 and -1.5.
constexpr float kAreaExplosionZ = -1.5F, kSingleExplosionZ = -2, kLinearLineZ = -2.5F, kLineZ = -5,
                kJellyExplosionZ = -8;
constexpr float kLineStaySeconds = 0.2F;
constexpr float kItemSeconds = 1, kRavenSeconds = 2.4F;
constexpr int kTileFlySounds = 3, kExplosionSounds = 5;
constexpr Color kColorlessPoints{1, 0, 0, 1};

// Gathers the call operators of several lambdas into one overload set, so that std::visit can
// choose among them by the type of the record.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

AnimationTilePlayer& Effects() {
    return *AnimationTilePlayer::Instance();
}

std::string OneOf(std::string name, int variants) {
    // Variants are numbered from 1, so a draw of 0 for "TileFly" gives "TileFly1".
    return name + std::to_string(1 + Random::cosmetic.Range(0, variants));
}

void PlayMatchSound(std::string_view name, float pitchChange) {
    // The change is applied before the pitch is read, so this sound already carries it. The end of
    // a run resets the pitch.
    TileAnimator::IncreasePitch(pitchChange);
    TileAnimator::PlaySound(name, TileAnimator::Pitch());
}

void PlaySoundRecord(const TileAnimationSound& record) {
    switch (record.sound) {
    case SoundType::Game_MatchBasic: return PlayMatchSound("Match3", record.pitchChange);
    // The two bigger matches also make the character react, and differ only in the sound. Sound
    // types not listed in the switch play nothing.
    case SoundType::Game_Match4:
    case SoundType::Game_Match5:
        (*TileAnimator::onCharMoved)(CharAnimType::Great);
        return PlayMatchSound(record.sound == SoundType::Game_Match4 ? "Match4" : "Match5", record.pitchChange);
    case SoundType::Game_TileFlyIn: return TileAnimator::PlaySound(OneOf("TileFly", kTileFlySounds));
    case SoundType::Game_Explode: return TileAnimator::PlaySound(OneOf("Explosion", kExplosionSounds));
    case SoundType::Game_RemoveBlockerLayer: return TileAnimator::PlaySound("BlockerLayerRemoved");
    case SoundType::Game_RemoveJelly: return TileAnimator::PlaySound("JellyRemoved");
    default: return;
    }
}

void PlayPoints(const TileAnimationPoints& record) {
    // The score rises when the record is played, in step with the floating text, which takes a
    // fallback colour if the element has none.
    TileMap::AddScore(record.points);
    const Color color = TileResources::GetBasicElementColor(record.basicColor).value_or(kColorlessPoints);
    Effects().floatingText.GetObject()->FloatText(record.position, std::to_string(record.points), color);
}

void PlaySolveQuest(const TileAnimationSolveQuest& record) {
    (*TileAnimator::onCharMoved)(CharAnimType::Good);
    if (record.questObjectiveType == QuestObjectiveType::Remove_Jelly)
        Effects().jellyExplosions.GetObject()->Explode(record.position, kJellyExplosionZ);
    // Progress counts towards the quest that is current when the record plays, and does so for
    // each objective type; only the jelly blast above is limited to one type.
    record.CountTowards(*QuestObjective::GetCurrentQuest());
}

/// How long a power-up's or a booster's animation holds its track; 0 for any other record.
float ItemSeconds(const TileAnimation& record) {
    if (const auto* powerup = std::get_if<TileAnimationPowerup>(&record))
        return powerup->powerupType == PowerupType::raven ? kRavenSeconds : kItemSeconds;
    return std::holds_alternative<TileAnimationBooster>(record) ? kItemSeconds : 0;
}

bool EndsWithoutPause(const TileAnimationTrack& track) {
    using enum CharAnimType;
    // Only the last record matters: a track that ends in one of these five character moves skips
    // the closing pause. An empty track has no last record to look at and so keeps its pause.
    const auto* character = track.empty() ? nullptr : std::get_if<TileAnimationCharacter>(&track.back());
    return character &&
           std::ranges::count(std::array{Idle, Win, FailSad, InfoIdle1, Excellent}, character->characterMove);
}

} // namespace

void TileAnimator::PlaySound(std::string_view name, float normalizedPitch) {
    constexpr float kRepeatGapSeconds = 0.1F;
    SoundManager::PlaySingleFire(name, 1, normalizedPitch, kRepeatGapSeconds);
}

std::string TileAnimator::RandomTileFlySound() {
    return OneOf("TileFly", kTileFlySounds);
}

Routine TileAnimator::PlaySequence(TileAnimationTrack track) {
    // Counted up here and down at the end. The track is held by value because the routine sleeps
    // between records and still reads them afterwards.
    ++sequencesPlaying;
    for (const TileAnimation& record : track) {
        if (const auto* delay = std::get_if<TileAnimationDelay>(&record)) {
            co_yield Seconds{delay->delay};
        } else if (const auto* shuffle = std::get_if<TileAnimationShuffle>(&record)) {
            // The tiles fly together, take their new elements once they have met, and fly home.
            // The trip out is given the same wait and the same sound as the trip in.
            const float seconds = GatherShuffled(*shuffle);
            const std::string sound = RandomTileFlySound();
            PlaySound(sound);
            co_yield Seconds{seconds};
            DealShuffled(*shuffle);
            PlaySound(sound);
            co_yield Seconds{seconds};
        } else if (const float seconds = ItemSeconds(record); seconds > 0) {
            // The board's time stands still for as long as the item holds the track, so PauseTime
            // and ResumeTime must stay paired around the wait.
            TileMap::Instance()->PauseTime(seconds);
            PlayAtOnce(record);
            co_yield Seconds{seconds};
            TileMap::Instance()->ResumeTime();
        } else {
            PlayAtOnce(record);
        }
    }
    if (!EndsWithoutPause(track))
        co_yield Seconds{animIntervalDuration};
    // The last track to finish, whichever it is, moves the reaction on.
    if (--sequencesPlaying < 1)
        ExecuteNextReaction();
}

void TileAnimator::PlayAtOnce(const TileAnimation& record) {
    // The generic lambda at the end takes the record types without a handler of their own, and an
    // exact match wins over it. A gain passes -1 for jelly, which ConvertTile reads as leaving the
    // jelly alone.
    const Overloaded play{
        [this](const TileAnimationReaction& r) { PlayReaction(r); },
        [this](const TileAnimationConvert& r) { ConvertTile(r.position, r.convertTo, r.jelly, false); },
        [this](const TileAnimationGain& r) { ConvertTile(r.position, r.convertTo, -1, false); },
        [this](const TileAnimationSpread& r) { SpreadTile(r.fromPos, r.toPos, r.tileToSpread); },
        [](const TileAnimationPoints& r) { PlayPoints(r); },
        [](const TileAnimationSolveQuest& r) { PlaySolveQuest(r); },
        [](const TileAnimationPowerup& r) { (*onPowerupUsed)(r.powerupType); },
        [](const TileAnimationBooster& r) { (*onBoosterUsed)(r.boosterType); },
        [](const TileAnimationCharacter& r) { (*onCharMoved)(r.characterMove); },
        [](const TileAnimationSound& r) { PlaySoundRecord(r); },
        [](const auto&) {},
    };
    // A listener that fails must not end the track, which would leave the board waiting for good.
    CatchFaults("An animation record", [&] { std::visit(play, record); });
}

void TileAnimator::PlayReaction(const TileAnimationReaction& reaction) {
    using enum TileReactionType;
    // Each reaction needs a first position. The lines and moving heads also need a second one as
    // their target, and the drawn lines a duration as well.
    const Pos2D start = reaction.positions[0];
    const auto drawLine = [&](ObjectPool<LineToAnimation>& lines, float z) {
        lines.GetObject()->AnimateTo(start, reaction.positions[1], reaction.durations[0], kLineStaySeconds, z);
    };
    const auto sendHead = [&](ObjectPool<TestLineEffect>& heads, bool rotateToDirection) {
        heads.GetObject()->AnimateTo(start, reaction.positions[1], kLineZ, rotateToDirection);
    };
    switch (reaction.reactType) {
    case Single_Explosion: {
        // The blast takes its colour from the tile now shown in the cell; with no tile there, or
        // one that is not a basic element, it asks for kNoColor.
        const TileObject* tile = TileAt(start);
        const bool isBasic = tile && tile->tileElement.IsBasicElement();
        const auto color = TileResources::GetBasicElementColor(isBasic ? tile->tileElement.basicElement : kNoColor);
        return Effects().singleExplosions.GetObject()->Explode(start, kSingleExplosionZ, color);
    }
    case ClusterLine_To_Reaction: return drawLine(Effects().linesTo, kLineZ);
    case Linear_Line_To_Reaction: return drawLine(Effects().linearLinesTo, kLinearLineZ);
    case Line_To_Reaction:
    case ColorLine_To_Reaction: return sendHead(Effects().testColorLineEffect, false);
    case Vacuum_Line_To_Reaction: return sendHead(Effects().vacuumLineEffect, true);
    // Draws nothing: it starts the sequence waiting at this cell ahead of its turn, if there is
    // one.
    case Check_For_Sequence: return StartNextReactionSequence(start);
    case Area_Explosion: {
        auto& blasts = Effects().areaExplosion;
        // Counted before a blast is fetched, so the new one is not included: the first gets 0, and
        // one set off while two are running gets 2.
        const auto busy =
            std::ranges::count_if(blasts.pool, [](const auto& blast) { return blast && blast->IsEnabled(); });
        return blasts.GetObject()->AnimateTo(start, kAreaExplosionZ, static_cast<int>(busy));
    }
    }
}

float TileAnimator::GatherShuffled(const TileAnimationShuffle& shuffle) {
    // Stays 0 when none of the cells shows a tile, and the shuffle then goes on without a real
    // wait.
    float seconds = 0;
    for (const Pos2D cell : shuffle.positions)
        if (TileObject* tile = TileAt(cell))
            seconds = tile->AnimateTo(TileMap::TileToWorldPos(Pos2D::zero), false);
    return seconds;
}

void TileAnimator::DealShuffled(const TileAnimationShuffle& shuffle) {
    for (std::size_t i = 0; i < shuffle.positions.size(); ++i) {
        const Pos2D cell = shuffle.positions[i];
        // Slots do not change hands in a shuffle: each cell keeps its view, which gets the element
        // at the same index and flies home. convertTo must be at least as long as positions, since
        // at() throws past the end.
        ShowTile(cell, shuffle.convertTo.at(i)).AnimateTo(TileMap::TileToWorldPos(cell), false);
    }
}

} // namespace Tumbo
