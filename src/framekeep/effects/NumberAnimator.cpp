/*
 * Counts a label from one number to another with constant acceleration, and throws sprites from an
 * object at a steady rate. Animate creates an object for each count and notes it in a list for the
 * run, which KillAll empties. The count itself is a routine that writes one value a frame, then
 * destroys its object and reports completion.
 */
#include "framekeep/effects/NumberAnimator.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace Tumbo::inline Framekeep {
namespace {

void Write(const Ref<Label>& label, int value, const std::string& format) {
    if (label)
        label->SetText(FormatNumber(value, format == "#,##0" ? "N0" : format));
}

} // namespace

void NumberAnimator::Animate(int from, int to, float time, Ref<Label> label, std::string format, Action onComplete) {
    // Count's loop would end without writing anything for equal numbers, so the label is written
    // here.
    if (from == to) {
        Write(label, to, format);
        if (onComplete)
            onComplete();
        return;
    }
    auto& animator = Object::Create("NumberAnimator").Add<NumberAnimator>();
    // Count reads the format from the member, so it is set before the routine starts.
    animator.format = std::move(format);
    animator.AnimateNumber(from, to, time, std::move(label), std::move(onComplete));
    // Drops the references to animators that are gone, so the list does not grow with each count.
    std::erase(*instances, nullptr);
    instances->emplace_back(animator);
}

void NumberAnimator::KillAll() {
    for (const auto& animator : std::exchange(*instances, {}))
        if (animator) {
            animator->StopAllRoutines();
            animator->GetObject().Destroy();
        }
}

void NumberAnimator::AnimateNumber(int from, int to, float time, Ref<Label> label, Action onComplete) {
    // From distance = acceleration * time² / 2. Going from 0 to 100 in 2 seconds gives 50, so 25
    // is reached after 1 second. The subtraction is in 64 bits because the difference of two ints
    // may not fit in an int.
    countAcceleration = 2.f * static_cast<float>(std::int64_t{to} - from) / (time * time);
    StartRoutine(Count(from, to, time, std::move(label), std::move(onComplete)));
}

Routine NumberAnimator::Count(int from, int to, float time, Ref<Label> label, Action onComplete) {
    const double startTime = Time::PreciseNow();
    for (int current = from; current != to;) {
        const auto elapsed = static_cast<float>(Time::PreciseNow() - startTime);
        // Once the time is up the target is taken exactly, so rounding cannot keep the loop from
        // ending. A time of zero gets there on the first pass.
        const double counted = elapsed < time ? from + static_cast<double>(std::trunc(NumberAtTime(elapsed))) : to;
        // The bounds are sorted because a count may also run downwards.
        current = static_cast<int>(std::clamp<double>(counted, std::min(from, to), std::max(from, to)));
        Write(label, current, format);
        co_yield NextFrame{};
    }
    GetObject().Destroy();
    if (onComplete)
        onComplete();
}

void NumberAnimator::SpawnSprites(float time, float rate, Object& parent, EffectSprite::SpriteEffectType type) {
    StartRoutine(Spawn(time, rate, parent, type));
}

Routine NumberAnimator::Spawn(float time, float rate, Ref<Object> parent, EffectSprite::SpriteEffectType type) {
    // The parent is tested again after each wait, since it may be destroyed meanwhile. A rate of 4
    // waits a quarter of a second between sprites.
    for (const double endTime = Time::PreciseNow() + time; parent && Time::PreciseNow() < endTime;) {
        parent->AddChild("EffectSprite").Add<EffectSprite>().SetSprite(type);
        co_yield Seconds{1.f / rate};
    }
}

} // namespace Tumbo::inline Framekeep
