#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Tumbo::Testing {

class Driver;

/// What a command points at: the visible objects on a path, or the visible labels with a text.
struct Target {
    /// Names from the outside in, joined by slashes; levels may be skipped. "Row[2]" is the second match so far.
    static Target Path(std::string path) { return {std::move(path), false}; }
    /// The whole text as it reads, without tags.
    static Target Text(std::string text) { return {std::move(text), true}; }

    /// In hierarchy order.
    std::vector<Object*> Find() const;
    std::string NotFound() const;

    std::string wanted;
    bool byText;
};

/// What the visible labels on and below the object read.
std::vector<std::string> TextsIn(const Object& object);

/// Where a press would reach an element, or else why none would.
struct Reach {
    Vec2 point{0.f, 0.f};
    std::string obstacle;
};

enum class Gesture { Tap, Drag };

Reach ReachFor(Object& element, Gesture gesture);

/// Every visible element that listens for the gesture and that a press would reach now, with where to press.
std::vector<std::pair<Object*, Vec2>> Reachable(Gesture gesture);

/// Runs frames until the target is at rest and a real press would reach it, scrolling it into view if need be.
Vec2 Aim(Driver& driver, const Target& target, Gesture gesture);
/// Runs frames until the target is visible, and gives its first match.
Object& Await(Driver& driver, const Target& target);

/// The path as a journey would write it: from the panel, if it is in one.
std::string ShortPath(const Object& object);

/// The scene, the open panels, and every text and control that can be seen.
std::string DescribeScreen();

} // namespace Tumbo::Testing
