#pragma once

namespace Tumbo::Theme {

/// What a character is doing. Mr Tumbo knows all but Salute; the Guard knows Idle, Talk, Point, Wave, Cheer, Walk and
/// Salute. Asked for another, a character idles. Points and walks go to the right.
enum class Act {
    Idle,
    Talk,
    Point,
    Wave,
    Cheer,
    Walk,
    Salute,
    Tea,
    Sip,
    Sad,
    Run,
    Seated,
    Dance,
    Reach,
    Yes,
    No,
    Yummy,
    Surprised,
    Think,
    TaDa,
    TipHat,
};

} // namespace Tumbo::Theme
