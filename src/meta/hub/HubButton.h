#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

#include <array>

namespace Tumbo {

class Animator;
class Label;

/// A level's button on the hub's path: locked, next or completed, plain or golden. Its object owns it.
class HubButton : public Component {
public:
    /// The template is drawn at half size, and stands at this scale.
    static constexpr float kScale = 2;

    /// Of the button that was selected last. The record of a level's end carries it.
    static inline PerRun<int> CurrentSelectedLevelIndex;

    void SetButton(bool locked, bool complete, bool golden, int index, int stars);
    void Clear();
    void SetStars(int Stars) { ShowStars(normalStars, Stars); }
    void SetGoldenStars(int Stars) { ShowStars(goldenStars, Stars); }
    bool IsCompleted() const { return _completed; }

    void ButtonPlayNextLevelClicked() const;
    void ButtonStartLevelClicked() const;

    /// Draws the eye to a level that has just been unlocked.
    void AnimatePlay();
    void AnimateStars() { StartRoutine(StartStarAnimation()); }
    Routine StartStarAnimation();

    Ref<Object> NextLevel, CompletedLevel, Locked, GoldenNextLevel, GoldenCompletedLevel, GoldenLocked;
    std::array<Ref<Object>, 3> normalStars, goldenStars;
    Ref<Label> CompletedLevelText, LockedLevelText, NextLevelText;
    Ref<Animator> animator;
    std::array<Ref<Animator>, 3> starAnimators;

private:
    void ShowStars(const std::array<Ref<Object>, 3>& set, int count);

    int _stars = 0;
    int _levelIndex = 0;
    bool _golden = false;
    bool _completed = false;
};

/// The template of a button. Whoever copies it names and places the copy.
void BuildHubButton(Object& root);

} // namespace Tumbo
