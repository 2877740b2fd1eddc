/*
 * Turns the scenery lists in the places data into moving objects on the area maps and the world
 * map. Area scenery is registered as templates and built when a template is used; the world's is
 * built directly. Both go through BuildScenery, which reads the picture's size into a Stage and
 * hands each piece to the function for its kind. Those functions set up the animations and attach
 * the components that trigger them, so state and trigger names must match on both sides. Positions
 * are measured from the middle of the picture.
 */
#include "meta/scenery/SceneryLayout.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/io/Json.h"
#include "engine/ui/Image.h"
#include "meta/maps/Places.h"
#include "meta/scenery/Scenery.h"

namespace Tumbo {
namespace {

/// The picture that a piece of scenery stands on.
struct Stage {
    Vec2 size;
    float spriteScale;

    // A missing key throws here, and BuildScenery catches it and drops the piece.
    Vec2 Point(const Json& piece, const char* name) const { return Places::FromMiddle(piece.at(name), size); }
};

/// How far beyond a map's edge things come and go.
constexpr float kOffstage = 170;

Object& AddSprite(Object& parent, std::string name, std::string_view picture, const Stage& stage) {
    return AddImage(parent, std::move(name), picture).Scaled(stage.spriteScale).ClickThrough();
}

void BuildBird(Object& root, const Stage& stage, float startX) {
    constexpr float kSpeed = 75, kBeatSeconds = 0.22F, kRestSeconds = 6;
    Object& wings = root.AddChild("Wings");
    AddSprite(wings, "Up", "map/bird_up", stage);
    AddSprite(wings, "Down", "map/bird_down", stage);
    // The two wing pictures get opposite keys, so exactly one is visible at a time; they swap
    // every 0.22 seconds.
    const auto beat = [](bool first) {
        return Keys<bool>{{0, first}, {kBeatSeconds, !first}, {2 * kBeatSeconds, first}};
    };
    wings.Add<Animator>().AddState("Flap", Clip().Show("Up", beat(true)).Show("Down", beat(false)).Loop());

    // Out at the right edge, and after a rest in again from the left, to where it began.
    const float out = stage.size.x / 2 + kOffstage - startX, in = -stage.size.x / 2 - kOffstage - startX;
    // On a picture 1000 wide with startX 100, `out` is 570 and `in` is -770. The bird is gone
    // after 7.6 seconds, comes back at 13.6 and is home at about 23.9. `in` is negative, so
    // subtracting it adds the flight time.
    const float gone = out / kSpeed, back = gone + kRestSeconds, home = back - in / kSpeed;
    root.Add<Animator>().AddState("Fly", Clip()
                                             .Move("Wings", {{0, {0, 0}},
                                                             {gone, {out, -70}, Ease::Linear},
                                                             {back, {in, 20}, Ease::Step},
                                                             {home, {0, 0}, Ease::Linear}})
                                             .Loop());
}

void AddBirds(Object& root, const Json& piece, const Stage& stage) {
    const Vec2 start = stage.Point(piece, "at");
    auto& flock = root.AddChild("Birds").At(start).Add<BirdSpawner>();
    // The stage and the start are captured by value, because the template runs after this function
    // has returned.
    flock.spawnObject = [stage, start](Object& bird) { BuildBird(bird, stage, start.x); };
    for (const Json& offset : piece.at("offsets"))
        flock.spawnPositions.push_back(Places::FromMiddle(offset, {0, 0}));
    // Taken from the positions, so these two agree by construction. The delays come separately
    // from the data and must be one fewer, or BirdSpawner removes the flock.
    flock.numberOfSpawns = static_cast<int>(flock.spawnPositions.size());
    flock.spawnDelays = piece.at("delays").get<std::vector<float>>();
}

// Higher types drift faster, from 16 units a second for type 0 to 28 for type 4. Over a picture
// 1000 wide the way is 1340 units, which takes about 84 and 48 seconds.
float CloudCrossingSeconds(const Stage& stage, std::size_t type) {
    return (stage.size.x + 2 * kOffstage) / (16 + 3 * static_cast<float>(type));
}

void BuildCloud(Object& root, const Stage& stage) {
    const auto picture = AddImage(root, "Picture").Colored(Color::White().WithAlpha(0.8F)).ClickThrough();
    auto& animator = root.Add<Animator>();
    animator.AddState("Waiting");
    const float edge = stage.size.x / 2 + kOffstage;
    for (std::size_t type = 0; type < CloudSpawner::_triggers.size(); ++type) {
        // Each cloud removes itself beyond the right edge; without that, the spawner would add
        // clouds without end.
        const Clip drift = Clip()
                               .MoveX("Picture", {{0, -edge}, {CloudCrossingSeconds(stage, type), edge, Ease::Linear}})
                               .CallAtEnd([&root] { root.Destroy(); });
        // The picture is chosen on entering the state, so one template serves each type: type 0
        // loads "map/cloud_1". The size is set after the sprite because it depends on it.
        animator.AddTriggered(CloudSpawner::_triggers.at(type), drift).OnEnter([&image = *picture, type](Animator&) {
            image.sprite = Sprite::Load(fmt::format("map/cloud_{}", type + 1));
            image.SetNativeSize();
        });
    }
}

void AddClouds(Object& root, const Json& piece, const Stage& stage) {
    Object& sky = root.AddChild("Clouds");
    auto& clouds = sky.Add<CloudSpawner>();
    clouds.CloudTemplate = [stage](Object& cloud) { BuildCloud(cloud, stage); };
    for (Ref<Object>& layer : clouds.Parents)
        layer = sky.AddChild("Layer");
    clouds.CloudCount = static_cast<int>(clouds.Parents.size());
    // The data measures down from the top edge, while y here runs up from the middle, so "bottom"
    // gives the lower bound. For a height of 800, a bottom of 200 and a top of 50 give 200 and
    // 350.
    clouds.MinYPos = stage.size.y / 2 - piece.at("bottom").get<float>();
    clouds.MaxYPos = stage.size.y / 2 - piece.at("top").get<float>();
    clouds.StartCount = piece.at("count").get<int>();
    // As many arrive as leave.
    const float pause =
        CloudCrossingSeconds(stage, clouds.Parents.size() / 2) / static_cast<float>(std::max(clouds.StartCount, 1));
    // With a width of 1000 and 15 clouds, the middle type crosses in about 60.9 seconds, so the
    // pause is about 4.06 and varies between 2.84 and 5.28. Treating a count of 0 as 1 avoids a
    // division by zero.
    clouds.MinSpawnRate = pause * 0.7F;
    clouds.MaxSpawnRate = pause * 1.3F;
}

/// From `-reach` to `reach`, with a splash at both ends.
Clip Leap(Vec2 reach, float height, float seconds) {
    constexpr float kSplashSeconds = 0.35F;
    // For the plain jump of 0.8 seconds, the fish peaks at 0.4, and the splash shows from 0 to
    // 0.35 and again from 0.8 to 1.15. `seconds` must stay above kSplashSeconds, or the splash's
    // keys fall out of order.
    const float end = seconds + kSplashSeconds;
    return Clip()
        .Show("Fish", {{0, true}, {seconds, false}})
        .MoveX("Fish", {{0, -reach.x}, {seconds, reach.x, Ease::Linear}})
        .MoveY("Fish", {{0, -reach.y}, {seconds / 2, height, Ease::Out}, {seconds, reach.y, Ease::In}})
        .Rotate("Fish", {{0, 65}, {seconds, -65, Ease::Linear}})
        .Show("Splash", {{0, true}, {kSplashSeconds, false}, {seconds, true}, {end, false}})
        .Move("Splash", {{0, -reach}, {seconds, reach, Ease::Step}})
        .Scale("Splash", {{0, 0.4F}, {kSplashSeconds, 1, Ease::Out}, {seconds, 0.4F, Ease::Step}, {end, 1, Ease::Out}});
}

void AddFish(Object& root, const Json& piece, const Stage& stage) {
    Object& pool = root.AddChild("Pool").At(stage.Point(piece, "at"));
    // Fish and splash start hidden, and the keys of Leap show them when a jump is triggered.
    AddSprite(pool, "Fish", "map/fish", stage).SetActive(false);
    AddSprite(pool, "Splash", "map/splash", stage).SetActive(false);
    auto& animator = pool.Add<Animator>();
    animator.AddState("Under");
    animator.AddTriggered("Jump", Leap({34, 0}, 50, 0.8F)).Then("Under");
    animator.AddTriggered("JumpBridge", Leap({78, 0}, 95, 1.15F)).Then("Under");
    pool.Add<FishController>().jumpBridge = piece.at("jumpBridge").get<bool>();
}

void AddBoat(Object& root, const Json& piece, const Stage& stage) {
    constexpr float kLegSeconds = 14, kTurnSeconds = 0.5F;
    // The boat stands at `from`, and its animation moves it by `way` relative to that. It turns by
    // squashing through zero width to its mirror image, from 13.5 to 14 seconds at the far end and
    // from 27.5 to 28 back at the start.
    const Vec2 from = stage.Point(piece, "from"), way = stage.Point(piece, "to") - from;
    Object& boat = AddSprite(root, "Boat", piece.at("picture").get<std::string>(), stage).At(from);
    const Vec2 ahead{1, 1}, astern{-1, 1};
    boat.Add<Animator>().AddState("Cruise", Clip()
                                                .Move("", {{0, {0, 0}}, {kLegSeconds, way}, {2 * kLegSeconds, {0, 0}}})
                                                .Squash("", {{kLegSeconds - kTurnSeconds, ahead},
                                                             {kLegSeconds, astern},
                                                             {2 * kLegSeconds - kTurnSeconds, astern},
                                                             {2 * kLegSeconds, ahead}})
                                                .Loop());
}

void AddPlane(Object& root, const Json& piece, const Stage& stage) {
    const Vec2 runway = stage.Point(piece, "at");
    Object& plane = AddSprite(root, "Plane", "map/toy_plane", stage).At(runway + Vec2{0, 16});
    const float out = stage.size.x / 2 + kOffstage - runway.x, in = -stage.size.x / 2 - kOffstage - runway.x;
    auto& animator = plane.Add<Animator>();
    // The plane stays here until ToyPlaneController sends "TakeOff". The loop then lasts 16
    // seconds: it moves off at 2, is out at 5, jumps to the left side at 8 and is down by 13.
    animator.AddState("Parked");
    // It climbs away to the right, comes round unseen, and glides in from the left.
    animator.AddTriggered("TakeOff",
                          Clip(16)
                              .MoveX("", {{2, 0}, {5, out, Ease::In}, {8, in, Ease::Step}, {13, 0, Ease::Out}})
                              .MoveY("", {{3.6F, 0}, {5, 170, Ease::In}, {8, 520, Ease::Step}, {11.8F, 0, Ease::Out}})
                              .Rotate("", {{3.5F, 0}, {4.6F, 26}, {8, -32, Ease::Step}, {11.6F, 0, Ease::In}})
                              .Loop());
    plane.Add<ToyPlaneController>();
}

/// A map shows what it can of its scenery: what cannot be read is left out and named in the log.
void BuildScenery(Object& root, std::string_view placeName, const Json* place, float spriteScale) {
    // From the lowest to the highest.
    constexpr std::pair<const char*, void (*)(Object&, const Json&, const Stage&)> kKinds[] = {
        {"boat", AddBoat}, {"fish", AddFish}, {"plane", AddPlane}, {"birds", AddBirds}, {"clouds", AddClouds}};
    const Json* size = place ? FindMember(*place, "size") : nullptr;
    const Json* scenery = place ? FindMember(*place, "scenery") : nullptr;
    Stage stage{};
    try {
        // A missing place ends up here too, since both pointers are then null; the throw shares
        // the log message below with a size that cannot be read.
        if (!size || !scenery || !scenery->is_array())
            throw std::invalid_argument("it has no size or no list of scenery");
        stage = {{size->at(0).get<float>(), size->at(1).get<float>()}, spriteScale};
    } catch (const std::exception& fault) {
        return Log::Error("[Places] The scenery of {} in {} could not be read: {}", placeName, Places::kFile,
                          fault.what());
    }
    // Going through the kinds first makes the table, not the order in the data, decide what is
    // added later and so lies higher. The data's order counts only within a kind.
    for (const auto& [kind, add] : kKinds)
        for (std::size_t index = 0; index < scenery->size(); ++index) {
            const Json& piece = scenery->at(index);
            if (!piece.is_object() || piece.value("kind", "") != kind)
                continue;
            // The count before building marks what belongs to this piece. If 3 children stood and
            // the failed piece added 2, the handler removes from the back until 3 are left, which
            // needs DestroyNow to shorten the list at once.
            const std::size_t built = root.Children().size();
            try {
                add(root, piece, stage);
            } catch (const Json::exception& fault) {
                // Nothing half-built stays behind.
                while (root.Children().size() > built)
                    root.Children().back()->DestroyNow();
                Log::Error("[Places] Scenery item {} of {} in {}, a {}, could not be read: {}", index + 1, placeName,
                           Places::kFile, kind, fault.what());
            }
        }
}

} // namespace

void RegisterAreaScenery() {
    const Json* areas = FindMember(Places::All(), "areas");
    if (!areas || !areas->is_object())
        return Log::Error("[Places] {} has no areas, so the area maps show without their scenery", Places::kFile);
    for (const auto& [name, area] : areas->items()) {
        const Json* resource = FindMember(area, "resource");
        if (!resource || !resource->is_string()) {
            Log::Error("[Places] The area {} in {} has no resource, so its map shows without its scenery", name,
                       Places::kFile);
            continue;
        }
        // A resource "areamapGreenwich" registers "Backgrounds/Area/areamapGreenwich_scenery0".
        // The name is copied, but the area is held by reference, so the data behind Places::All()
        // must stay in place as long as the template can be used.
        Templates::Register(fmt::format("Backgrounds/Area/{}{}0", resource->get<std::string>(), kScenerySuffix),
                            [name, &area](Object& root) { BuildScenery(root, name, &area, 0.75F); });
    }
}

void BuildWorldScenery(Object& root) {
    // Without a "world" entry a null place is passed on, which BuildScenery logs and builds
    // nothing for.
    BuildScenery(root, "the world map", FindMember(Places::All(), "world"), 1);
}

} // namespace Tumbo
