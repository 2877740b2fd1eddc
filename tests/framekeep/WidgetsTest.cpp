/*
 * Drives the widgets and effects as a player would see them: a simulated hand taps and drags, the
 * clock is moved on by frames or seconds, and the tests read back scales, texts, positions and
 * child counts. Note makes a callback that leaves a word; Happened hands over the words left since
 * it was last asked, so a later call shows what is new.
 */
#include "FrameworkFixture.h"
#include "engine/core/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "framekeep/audio/SoundManager.h"
#include "framekeep/effects/NumberAnimator.h"
#include "framekeep/effects/RenderTargets.h"
#include "framekeep/effects/ViewComponents.h"
#include "framekeep/widgets/ButtonShine.h"
#include "framekeep/widgets/LinkedScrolling.h"
#include "framekeep/widgets/UI_Button.h"
#include "framekeep/widgets/UI_Line.h"

namespace Tumbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetsTest : public Testing::FrameworkFixture {
protected:
    static UI_Button& AddPlainButton() {
        Object& object = AddElement().Sized(200, 100);
        object.Add<Image>(Color::White());
        AddLabel(object, "Label");
        return object.Add<UI_Button>();
    }

    static MyScrollRect& AddList(float x) {
        auto& list = AddElement().At(x, 0).Sized(200, 400).Add<MyScrollRect>();
        // The content is 1400 high in a window of 400, so the list can travel 1000.
        list.CreateContent().size.y = 1400;
        return list;
    }
};

// No bank holds the click here, so each click that sounds is reported by its name.
TEST_F(WidgetsTest, AQuickTapSquashesAButtonFullyAndADragAwayLetsItGoEvenWithTimeStopped) {
    SoundManager::Instance()->Initialize();
    // With the scale at zero, the squash can move on only if it runs on unscaled time.
    Time::SetScale(0.f);
    UI_Button& button = AddPlainButton();
    button.onClick.Add(Note("click"));
    // A reference, so each check below reads the scale of that moment.
    const float& scale = button.GetObject().scale.x;

    hand.Tap(button.GetObject());
    // The tap is already over here, but the squash must still reach its full depth before the
    // button springs back.
    EXPECT_TRUE(RunUntil([&] { return scale == button.pressScale; }, .2f));
    RunFor(.2f);
    EXPECT_EQ(scale, 1.f);

    hand.Press(kScreenSize / 2.f);
    RunFor(.2f);
    EXPECT_EQ(scale, button.pressScale);
    // The hand is still down but has left the button, which lets the scale return. The release out
    // here must not count as a click, so a single one is reported.
    hand.MoveTo({10, 10});
    RunFor(.2f);
    EXPECT_EQ(scale, 1.f);
    hand.Release();
    EXPECT_THAT(Happened(), ElementsAre("click"));
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("sound in this scene: Menu_Click")));
}

TEST_F(WidgetsTest, AButtonWithoutALocalizerFormatsItsTextOnce) {
    UseTexts("Buy\tBuy {0}\tKøb {0}");
    UI_Button& button = AddPlainButton();
    // The first argument looks like a placeholder itself. It must stay as it is in the result;
    // formatting the text a second time would turn it into "Buy twice".
    button.SetText("Buy", TextType::Table, {"{1}", "twice"});
    EXPECT_EQ(button.textObject->Text(), "Buy {1}");
    button.SetTextParams({5});
    EXPECT_EQ(button.textObject->Text(), "Buy 5");
}

TEST_F(WidgetsTest, AShineThatAppearsLateSweepsAtOnce) {
    // The minute that passes first shows that the sweep is timed from the shine's own start and
    // not from that of the scene: half a second later it is near the middle, and after 1.2 seconds
    // its image is off.
    RunFor(60.f);
    Object& shine = AddElement().AddChild("Shine");
    const auto& image = shine.Add<Image>();
    shine.Add<ButtonShine>();
    RunFor(.5f);
    EXPECT_NEAR(shine.position.x, 0.f, 40.f);
    RunFor(.7f);
    EXPECT_FALSE(image.IsEnabled());
}

TEST_F(WidgetsTest, LinkedListsFollowTheOneThatIsDragged) {
    MyScrollRect &normal = AddList(-250), &golden = AddList(0), &scenery = AddList(250);
    auto& bar = AddElement().Add<MultiScrollbar>();
    bar.normalLevels = normal;
    bar.goldenLevels = golden;
    auto& link = scenery.GetObject().Add<ConnectToScrollRect>();
    link.otherScrollRect = golden;
    link.scale = .5f;
    Step(2);

    // Both directions of the link are tried: whichever list is dragged, the other one and the bar
    // must follow it.
    for (const MyScrollRect* dragged : {&golden, &normal}) {
        const float before = dragged->NormalizedPosition().y;
        const Vec2 middle = Testing::ScreenCenter(dragged->GetObject());
        hand.Drag(middle, middle + Vec2(0, 190));
        Step(2);
        const float position = dragged->NormalizedPosition().y;
        // A drag of 190 over a travel of 1000 is about .19, so .1 leaves room for a part of the
        // drag that does not count.
        EXPECT_LT(position, before - .1f);
        for (const float follower : {normal.NormalizedPosition().y, golden.NormalizedPosition().y, bar.Value()})
            EXPECT_NEAR(follower, position, .001f);
        // The scale of .5 works around the middle of the list: a position of 1 gives .75 here, .5
        // stays .5 and 0 gives .25.
        EXPECT_NEAR(scenery.NormalizedPosition().y, .25f + position / 2, .001f);
    }
}

TEST_F(WidgetsTest, ALineReachesFromOnePointToTheOther) {
    Object& line = AddElement().Pivoted(Anchor::kBottom);
    line.Add<UI_Line>().SetPosition({10, 10}, {-20, 50});
    // The points are 30 apart across and 40 up, so the line is 50 long. With its pivot at the
    // bottom, its upper end has to land on the second point.
    EXPECT_NEAR(glm::distance(line.LocalTransform().Apply({0, line.size.y}), Vec2(-20, 50)), 0.f, .001f);
}

TEST_F(WidgetsTest, NumbersSpeedUpTowardsTheirTargetAndCanBeStopped) {
    const auto up = AddLabel(AddElement(), "Up"), down = AddLabel(AddElement(), "Down");
    // There is nothing to count between equal numbers, so this one finishes without waiting for
    // its two seconds.
    NumberAnimator::Animate(7, 7, 2, up, "N0", Note("at once"));
    NumberAnimator::Animate(0, 1000, 2, up, "#,##0", Note("arrived"));
    NumberAnimator::Animate(30, 0, 4, down, "", Note("killed"));
    RunFor(1.f);
    // The progress is squared: half the time gives a quarter of the way, 250 of 1000.
    EXPECT_EQ(up->Text(), "250");
    ASSERT_TRUE(RunUntil([&] { return up->Text() == "1,000"; }, 1.1f));
    EXPECT_THAT(Happened(), ElementsAre("at once"));
    // The text reaches its target one frame before the callback runs.
    Step();
    EXPECT_THAT(Happened(), ElementsAre("arrived"));

    NumberAnimator::KillAll();
    RunFor(3.f);
    // About two of the four seconds had passed at the kill, so roughly a quarter of the 30 was
    // gone. The text stays there and the callback is not run.
    EXPECT_EQ(down->Text(), "23");
    EXPECT_THAT(Happened(), IsEmpty());
    EXPECT_EQ(Object::FindFirst<NumberAnimator>(), nullptr);
}

TEST_F(WidgetsTest, ABurstOfSpritesClearsItselfAway) {
    Object& counter = AddElement();
    Spawn<NumberAnimator>().SpawnSprites(.35f, 10, counter, EffectSprite::SpriteEffectType::Coin);
    RunFor(.45f);
    EXPECT_EQ(counter.ChildCount(), 4);
    RunFor(.5f);
    EXPECT_EQ(counter.ChildCount(), 0);
}

TEST_F(WidgetsTest, ATemplateSetsUpItsOwnCellsLayerAndEnd) {
    // The grid is inactive while its components are added, so SetCellSize first runs when the
    // layout is there. The cell takes the grid's width, but not its height.
    Object& grid = AddElement().Sized(720, 100).SetActive(false);
    const auto& layout = grid.Add<GridLayout>();
    grid.Add<SetCellSize>();
    grid.SetActive(true);
    EXPECT_EQ(layout.options.cellSize, Vec2(720, 400));

    auto& line = Spawn<LineRenderer>();
    line.sortingLayer = "Foreground";
    line.GetObject().Add<SetSortingLayer>().sortingLayer = 5;
    Step();
    // The number goes into the order within the layer, and the layer's name falls back to Default.
    EXPECT_EQ(line.sortingLayer, "Default");
    EXPECT_EQ(line.sortingOrder, 5);

    auto& animator = Spawn<Animator>();
    animator.AddState("Shown");
    animator.AddState("Gone").OnEnter(DestroyBehavior);
    // The state destroys its animator, so the test needs a Ref that turns false; the plain
    // reference may not be used after that.
    const Ref<Animator> effect = animator;
    Step();
    animator.Play("Gone");
    Step();
    EXPECT_FALSE(effect);
}

TEST_F(WidgetsTest, ALoaderSharesTheFallbackCamerasPictureWithItsTemplateWhileItIsEnabled) {
    auto& camera = Spawn<Camera>();
    camera.GetObject().Add<BoosterCamera>();
    Templates::Register("Backgrounds/Area/ParkFront", [](Object& root) { AddRawImage(root, "Layer"); });
    RenderTargetLoader::currentAreaResource = [] { return "Park"; };
    Object& object = AddElement().Sized(100.5f, 50).SetActive(false);
    const auto& image = object.Add<RawImage>();
    auto& loader = object.Add<RenderTargetLoader>();
    // The name of the template is put together from the area and this suffix, "Park" and "Front",
    // so the suffix is set before the object becomes active.
    loader.suffix = "Front";

    object.SetActive(true);
    Step();
    ASSERT_EQ(object.ChildCount(), 1);
    // The texture has whole pixels: the width of 100.5 is cut to 100.
    EXPECT_EQ(image.texture.Size(), Vec2(100, 50));
    EXPECT_EQ(camera.targetTexture, image.texture);
    EXPECT_EQ(object.Child(0).GetInChildren<RawImage>()->texture, image.texture);

    loader.suffix = "Undrawn";
    // Switching the object off and on makes the loader start again. No template has the new name,
    // so there is no child and the camera is switched off, while the image still has a texture.
    object.SetActive(false).SetActive(true);
    Step();
    EXPECT_EQ(object.ChildCount(), 0);
    EXPECT_FALSE(camera.IsEnabled());
    EXPECT_TRUE(image.texture);
}

} // namespace
} // namespace Tumbo
