/*
 * Builds the performers, their clips and the two cameras that film them. Each clip has two halves
 * written into one timeline: Entrance brings the carrier from the portrait to the mark, and the
 * role's own function moves the figure within it. Clips are put together once, when the stage is
 * built, so whatever depends on the cell being aimed at is read from the performer during play. A
 * performer passes from portrait to board by changing its layer, since each camera sees one layer
 * only. StageCurtain watches the performers and switches cameras and images off between shows.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "framekeep/effects/RenderTargets.h"
#include "game/bars/InGame_Topbar.h"
#include "game/boosters/BoosterAnimation.h"
#include "theme/Theme.h"

// The six performances. Every figure is drawn facing right, with its feet at its origin. The board holds its effect
// back for a second (for the raven, 2.4), so that is when each performance comes to its point.

namespace Tumbo {

using namespace Theme;

namespace {

constexpr float kLeapStart = 0.22F, kLanding = 0.55F;
// Measured from the mark, not from the screen's edge: a cab at x 470 ends at -430.
constexpr float kOffStage = -900;

/// What a performance has to work with. `carrier` is brought from the portrait to the mark; `figure` is free to move.
struct Performance {
    const BoosterAnimation& performer;
    Object& carrier;
    Object& figure;
    Clip& clip;
};

struct Role {
    const char* name;
    void (*direct)(const Performance&);
    Vec2 mark;
    // The clip's length, so it must reach the last key that `direct` sets.
    float seconds;
    /// The figure's scale, and how far below the portrait's middle its feet are, when it sits in the frame.
    float portraitScale, portraitDrop;
};

/// Switches off a camera, and the image that shows it, while nobody performs: a full screen of nothing is not free.
class StageCurtain : public Component {
public:
    std::vector<Ref<BoosterAnimation>> performers;

private:
    void LateUpdate() override {
        const bool open = std::ranges::any_of(performers, [](const auto& one) { return one->IsPerforming(); });
        // The search through all images below runs only when the state changes, not in each frame.
        if (open == wasOpen)
            return;
        wasOpen = open;
        for (Camera* camera : GetObject().GetAllInChildren<Camera>()) {
            camera->SetEnabled(open);
            for (RawImage* image : Object::FindAll<RawImage>())
                if (image->texture && image->texture == camera->targetTexture)
                    image->SetEnabled(open);
        }
    }

    // Starts as true so that the first update with nobody performing counts as a change and
    // switches everything off.
    bool wasOpen = true;
};

Object& AddPart(Object& parent, std::string name, std::string_view picture, Vec2 at = {0, 0}) {
    Object& part = parent.AddChild(std::move(name)).At(at);
    part.Add<SpriteRenderer>(picture);
    return part;
}

/// Sets a dark figure off from the dark board.
void Backlight(Object& figure, float size) {
    AddPart(figure, "Halo", "ui/halo", {0, 95}).Get<SpriteRenderer>()->size = Vec2(size);
}

/// Back and forth between two values, starting from the first.
Keys<float> Swing(float start, float end, float halfPeriod, float one, float other) {
    // Swing(0, 0.25, 0.1, 14, -62) gives 14 at 0, -62 at 0.1 and 14 at 0.2; no key is set at the
    // end itself. Times are multiplied out rather than summed, so rounding errors don't pile up.
    Keys<float> keys;
    for (int i = 0; start + halfPeriod * float(i) <= end; ++i)
        keys.push_back({start + halfPeriod * float(i), i % 2 == 0 ? one : other});
    return keys;
}

void Land(const Performance& act) {
    // Stretched tall at 0.45 while still falling, flattened at 0.6 just after touching down, and
    // back in shape at 0.85.
    act.clip.Squash(act.figure, {{kLanding - 0.1F, {0.94F, 1.08F}},
                                 {kLanding + 0.05F, {1.14F, 0.84F}},
                                 {kLanding + 0.3F, {1, 1}, Ease::OutBack}});
}

void Sparkle(const Performance& act, float time, Vec2 at, float size) {
    // Hung on the carrier, so the place is relative to the mark and the sparkles stay there when
    // the figure moves off.
    const Ref<ParticleSystem> sparkles = AddSparkles(act.carrier, "Sparkles", size).At(at);
    sparkles->realTime = false;
    act.clip.Call(time, [sparkles] { sparkles->Restart(); });
}

/// Puffs that stay behind where the figure has been.
void TrailDust(Object& figure, Vec2 at) {
    auto& dust = figure.AddChild("Dust").At(at).Add<ParticleSystem>();
    dust.sprites = {Sprite::Load("helpers/puff")};
    dust.loop = dust.playOnEnable = dust.worldSpace = true;
    // Emission goes by distance, about one puff in 45 units, so a figure standing still raises no
    // dust.
    dust.ratePerUnit = 0.022F;
    dust.startLifetime = {0.4F, 0.6F};
    dust.startSize = {44, 72};
    dust.startSpeed = {20, 70};
    dust.startRotation = {-30, 30};
    dust.endSize = 1.5F;
    dust.fadeOut = 0.7F;
}

void DirectGuard(const Performance& act) {
    const Ref<Character> guard = AddGuard(act.figure, "Guard", Act::Idle, 400);
    // The guard waves in the portrait and salutes on landing. Walking and moving share the key at
    // 1.45, so that he neither slides nor walks on the spot. The lambdas hold their own reference,
    // as they run long after this function has returned.
    act.clip.Call(0, [guard] { guard->Play(Act::Wave); })
        .Call(kLanding, [guard] { guard->Play(Act::Salute); })
        .Call(1.45F, [guard] { guard->Play(Act::Walk); })
        .MoveX(act.figure, {{1.45F, 0}, {2.2F, 620, Ease::In}});
    Land(act);
    Sparkle(act, 0.95F, {0, 280}, 280);
}

void DirectCorgi(const Performance& act) {
    constexpr float kStride = 0.11F, kEnd = 2.1F;
    // The dog is drawn facing right but runs left, so the figure is mirrored. Its children are
    // mirrored with it, which puts dust at -90 behind the dog. The figure's own MoveX is not, so
    // negative values go left.
    TrailDust(act.figure.Scaled({-1, 1}), {-90, 10});
    Object& dog = act.figure.AddChild("Corgi");
    const auto addLeg = [&](float x, float lead) {
        // Legs with the same lead swing together: those at -44 and 40, and those at 66 and -66.
        // Each pair joins a hind leg to a front one, as in a trot.
        act.clip.Rotate(AddPart(dog, "Leg", "helpers/corgi_leg", {x, 52}), Swing(0, kEnd, kStride, lead, -lead));
    };
    act.clip.Rotate(AddPart(dog, "Tail", "helpers/corgi_tail", {-86, 104}), Swing(0, kEnd, 0.07F, -18, 22));
    addLeg(-44, -38);
    addLeg(66, 38);
    AddPart(dog, "Body", "helpers/corgi_body", {0, 82});
    addLeg(-66, 38);
    addLeg(40, -38);
    Object& head = AddPart(dog, "Head", "icons/corgi", {84, 150}).Scaled(1.7F);
    // The run moves the figure, but the jump lifts only the dog inside it, so the dust stays on
    // the ground. The dog tips up before take-off at 0.85 and down before it lands at 1.45.
    act.clip.Rotate(head, Swing(0, kEnd, 2 * kStride, -7, 9))
        .MoveX(act.figure, {{kLanding, 0}, {0.95F, -170, Ease::In}, {1.4F, -380, Ease::Linear}, {kEnd, -800, Ease::In}})
        .MoveY(dog, {{0.85F, 0}, {1.15F, 150, Ease::Out}, {1.45F, 0, Ease::In}})
        .Rotate(dog, {{0.8F, 0}, {0.95F, 22}, {1.35F, -20}, {1.5F, 0}});
    Land(act);
    // Timed and placed for the jump: at 1.1 the figure has reached about x -240.
    Sparkle(act, 1.1F, {-250, 250}, 240);
}

/// It revs, rears and drives off to the left.
void DirectVehicle(const Performance& act, std::string_view picture, float axle) {
    constexpr float kWheelRadius = 34, kEnd = 2;
    TrailDust(act.figure.Scaled({-1, 1}), {-axle - 70, 26});
    Backlight(act.figure, 480);
    // Body and wheels are siblings, so the body can shake and tilt while the wheels stay level.
    // With centres one radius up, the wheels touch the ground line.
    Object& body = AddPart(act.figure, "Body", picture, {0, kWheelRadius});
    for (const float x : {-axle, axle})
        act.clip.Rotate(AddPart(act.figure, "Wheel", "helpers/wheel", {x, kWheelRadius}),
                        {{kLanding, 0}, {kEnd, -1500, Ease::In}});
    act.clip.MoveY(body, Swing(kLanding, kEnd, 0.07F, 0, 5))
        .Rotate(body, {{0.7F, 0}, {0.95F, -4}, {1.25F, 7}, {1.7F, 3}})
        .MoveX(act.figure, {{0.7F, 0}, {1, 45}, {kEnd, kOffStage, Ease::In}});
    Land(act);
    Sparkle(act, 0.9F, {0, 170}, 260);
}

void DirectCab(const Performance& act) {
    DirectVehicle(act, "helpers/cab", 82);
}

void DirectBus(const Performance& act) {
    DirectVehicle(act, "helpers/bus", 98);
}

/// He twirls his staff and stamps it down, and the two tiles change places.
void DirectBeefeater(const Performance& act) {
    // Stands 90 below the mark, which for a swap lies halfway between the two cells.
    Object& warder = act.figure.AddChild("Beefeater").At(0, -90);
    // Shares its origin with the hand, so it twirls about the grip.
    Object& staff = AddPart(warder, "Staff", "helpers/beefeater_staff", {104, 130});
    AddPart(warder, "Body", "helpers/beefeater_body");
    AddPart(warder, "Hand", "helpers/beefeater_hand", {104, 130});
    Object& head = AddPart(warder, "Head", "helpers/beefeater_head", {0, 178});
    // Two full turns, over by 0.8, when the staff is at its highest. It comes down at 0.9,
    // together with the first sparkles, which are placed at its foot: x 104, and y -90 like the
    // warder.
    act.clip.Rotate(staff, {{0.3F, 0}, {0.8F, -720, Ease::Out}})
        .MoveY(staff, {{0.55F, 0}, {0.8F, 50}, {0.9F, 0, Ease::In}})
        .Rotate(head, {{0.5F, 0}, {0.75F, 9}, {0.92F, -6}, {1.15F, 0}})
        .MoveY(warder, {{1.1F, 0}, {1.45F, 170, Ease::Out}})
        .Scale(warder, {{1.15F, 1}, {1.45F, 0, Ease::InBack}});
    Land(act);
    Sparkle(act, 0.9F, {104, -90}, 240);
    // He rises from -90 to 80 while shrinking to nothing at 1.45, so this burst covers the spot
    // where he vanishes.
    Sparkle(act, 1.42F, {0, 90}, 150);
}

/// It loops over the board, drops beside the tile, and pecks three times.
void DirectRaven(const Performance& act) {
    constexpr float kPerched = 1.6F, kAway = 2.5F, kEnd = 3.1F, kBeat = 0.1F;
    Object& bird = act.figure.Scaled({-1, 1}).AddChild("Raven");
    Backlight(bird, 340);
    AddPart(bird, "Body", "helpers/raven_body");
    Object& wing = AddPart(bird, "Wing", "helpers/raven_wing", {14, 78});
    // The first run of beats ends on 14 and the second begins on it, so the wing is still while
    // the bird perches between 1.6 and 2.5.
    Keys<float> beats = Swing(0, kPerched, kBeat, 14, -62);
    std::ranges::copy(Swing(kAway, kEnd, kBeat, 14, -62), std::back_inserter(beats));
    // It perches on the side of the tile that has more room.
    act.clip.Call(0, [&performer = act.performer, &carrier = act.carrier] {
        carrier.Scaled({performer.mark.x > Screen::kWidth / 2 ? -1 : 1, 1});
    });
    // The bird perches 128 to one side of the mark. If the carrier is mirrored, that becomes the
    // other side, and the exit too runs the opposite way.
    act.clip.Rotate(wing, beats)
        .MoveX(
            act.figure,
            {{kLeapStart, 0}, {0.85F, -150}, {1.25F, 170}, {kPerched, 128}, {kAway, 128}, {kEnd, kOffStage, Ease::In}})
        .MoveY(act.figure, {{kLeapStart, 0}, {0.6F, 40}, {1.05F, 190}, {kPerched, -10}, {kAway, -10}, {kEnd, 420}})
        .Rotate(bird, {{kPerched, 0},
                       {1.75F, 8},
                       {1.85F, -52, Ease::In},
                       {1.98F, 0},
                       {2.08F, -52, Ease::In},
                       {2.26F, 16},
                       {2.38F, -58, Ease::In},
                       {2.6F, 0}});
    // The three bursts fall on the three downward pecks at 1.85, 2.08 and 2.38. The last and
    // largest goes with the board's own effect.
    Sparkle(act, 1.85F, {0, 0}, 70);
    Sparkle(act, 2.08F, {0, 0}, 90);
    Sparkle(act, 2.38F, {0, 0}, 200);
}

// The boosters may all come at once, so each has a lane of its own.
constexpr Role kGuard{"Guard", DirectGuard, {300, 660}, 2.2F, 0.36F, 70};
constexpr Role kCorgi{"Corgi", DirectCorgi, {570, 470}, 2.1F, 0.5F, 56};
constexpr Role kCab{"Cab", DirectCab, {470, 230}, 2, 0.46F, 46};
constexpr Role kBeefeater{"Beefeater", DirectBeefeater, {360, 640}, 2, 0.42F, 30};
constexpr Role kRaven{"Raven", DirectRaven, {360, 640}, 3.1F, 0.66F, 56};
constexpr Role kBus{"Bus", DirectBus, {470, 560}, 2, 0.38F, 50};

/// The figure pops up in the portrait, and leaps from there to its mark.
Clip Entrance(BoosterAnimation& performer, Object& carrier, const Role& role) {
    // The seat is where the feet go: a drop of 56 puts the corgi at (628, 1126), so that its upper
    // part fills the frame.
    const Vec2 seat = InGame_Topbar::kPortraitAt - Vec2{0, role.portraitDrop};
    return Clip(role.seconds)
        .Show(carrier, {{0, true}})
        .Call(0, [&performer] { performer.SwitchBackCam(); })
        .Call(kLeapStart, [&performer] { performer.SwitchFrontCam(); })
        .Scale(carrier, {{0, 0.05F}, {kLeapStart, role.portraitScale, Ease::OutBack}, {kLanding, 1}})
        .Drive({{kLeapStart, 0}, {kLanding, 1, Ease::Linear}}, [&performer, &carrier, seat](float way) {
            // The height follows the square of the way, which bends the path into an arc. The
            // corgi, bound for (570, 470), is halfway across at x 599 but has dropped only a
            // quarter, to 962.
            carrier.At(Lerp(seat.x, performer.mark.x, way), Lerp(seat.y, performer.mark.y, way * way));
        });
}

BoosterAnimation& AddPerformer(Object& stage, auto type, const Role& role) {
    Object& root = stage.AddChild(role.name);
    root.layer = BoosterAnimation::BackLayer();
    root.Add<SortingGroup>();
    auto& performer = root.Add<BoosterAnimation>(type);
    performer.mark = role.mark;

    // Hidden until the clip's first key shows it.
    Object& carrier = root.AddChild("Carrier").SetActive(false);
    Clip clip = Entrance(performer, carrier, role);
    // A node between carrier and figure, because Entrance animates the carrier's scale: the
    // raven's mirroring would be overwritten if it were set there.
    Object& facing = carrier.AddChild("Facing");
    // Adds its keys to the clip that Entrance began, so it must run before the clip is moved into
    // the animator.
    role.direct({performer, facing, facing.AddChild("Figure"), clip});

    auto& animator = root.Add<Animator>();
    animator.AddState("Idle");
    animator.AddTriggered(BoosterAnimation::kPlay, std::move(clip)).Then("Over");
    animator.AddState("Over").OnEnter(ShowTumboIngame);
    performer.animator = animator;
    return performer;
}

template <class Kind>
void AddStageCamera(Object& stage, std::string name, int layer, Vec2 at, float height) {
    Object& object = stage.AddChild(std::move(name)).At(at);
    auto& camera = object.Add<Camera>();
    // One bit for one layer, so this camera films nothing else.
    camera.cullingMask = 1U << layer;
    // The orthographic size is half the height seen: 96 for the portrait's 192.
    camera.orthographicSize = height / 2;
    object.Add<ClearRT>();
    object.Add<Kind>();
}

} // namespace

// The back camera sees just the portrait's square and the front one the whole screen. Both use the
// screen's coordinates, so a performer can change cameras without being moved.
void BuildBoosterStage(Object& stage) {
    AddStageCamera<BoosterCamera>(stage, "BackCamera", BoosterAnimation::BackLayer(), InGame_Topbar::kPortraitAt,
                                  InGame_Topbar::kPortraitSize);
    AddStageCamera<BoosterCameraFull>(stage, "FrontCamera", BoosterAnimation::FrontLayer(), Screen::Size() / 2.F,
                                      Screen::kHeight);
    // The curtain sits on the stage itself because it looks for cameras among its own object's
    // children.
    stage.Add<StageCurtain>().performers = {
        AddPerformer(stage, BoosterType::guard, kGuard),   AddPerformer(stage, BoosterType::corgi, kCorgi),
        AddPerformer(stage, BoosterType::black_cab, kCab), AddPerformer(stage, PowerupType::beefeater, kBeefeater),
        AddPerformer(stage, PowerupType::raven, kRaven),   AddPerformer(stage, PowerupType::doubleDecker, kBus),
    };
}

} // namespace Tumbo
