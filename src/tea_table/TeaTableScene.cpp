/*
 * Builds the tea table room in code: a scrolling parlour and table, Mr Tumbo, the drawer, a lesson
 * and a loading cover. BuildTeaTableScene adds the scene's manager and the room, and BuildRoom
 * hands references to the objects it makes to TeaTableItemController and ShopDataManage. Both
 * scrolling layers and the controller share one holder object, and drags on the room go to the
 * controller. The order in which children are added matters, since it sets their sibling order.
 * RegisterTeaTable registers the top bar that InitializeScene opens, so it has to run first.
 */
#include "tea_table/TeaTableScene.h"

#include "framekeep/audio/SoundManager.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/panels/RegisterPanel.h"
#include "state/GameData.h"
#include "tea_table/UI_TopBarTeaTable.h"
#include "tea_table/catalogue/ItemPictures.h"
#include "tea_table/drawer/DrawerLayout.h"
#include "tea_table/drawer/ShopItem.h"
#include "tea_table/table/MrTumboController.h"
#include "tea_table/table/TeaTableItemController.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

using namespace TeaTable;
using namespace Theme;

/// At sixty frames a second, this scale keeps the table under the finger that drags it.
constexpr float kWorldUnitsPerScreenUnit = TeaTableItemController::kDragGain / 60;

// Heights above the foot of the screen.
constexpr float kTableBack = 790, kTableFront = 430, kClothHem = 320;

/// The room's pictures repeat at this width.
constexpr float kBayWidth = 1440;
constexpr float kTumboHeight = 400, kBlendSeconds = 0.2F;

/// Spans the heights, about the middle of its parent.
Object& Between(Object& object, float bottom, float top, float width) {
    return object.Anchored(Anchor::kBottom).Pivoted(Anchor::kBottom).At(0, bottom).Sized(width, top - bottom);
}

/// Its children, two bays wide, always cover the screen.
Object& AddScrollingLayer(Object& canvas, std::string name, Object& holder) {
    Object& layer = canvas.AddChild(std::move(name)).Sized(kBayWidth, Screen::kHeight);
    layer.Add<TilableMove>(holder);
    // Callers get the inner object, so what they add moves with the layer that carries
    // TilableMove.
    return layer.AddChild("Bays").At(-kBayWidth / 2, 0).Sized(2 * kBayWidth, Screen::kHeight);
}

/// `squash` foreshortens a picture that lies flat.
Widget<Image> AddRepeating(Object& layer, std::string name, std::string_view picture, float bottom, float top,
                           float squash = 1) {
    const auto image = AddImage(layer, std::move(name), picture).ClickThrough();
    image->tiled = true;
    // The height is enlarged by as much as the scale shrinks it: the cloth's top spans 360 units,
    // is sized 360 / 0.625 = 576 and shows as 360 again, with its pattern flattened. The bottom
    // pivot keeps its foot in place.
    Between(image, bottom, bottom + (top - bottom) / squash, 2 * kBayWidth).Scaled({1, squash});
    return image;
}

void AddTable(Object& layer, TeaTableItemController& table) {
    constexpr float kForeshortening = 0.625F;
    AddRepeating(layer, "Wood", "tea_table/table", 0, kTableBack);
    table.clothImages = {AddRepeating(layer, "ClothTop", "", kTableFront, kTableBack, kForeshortening),
                         AddRepeating(layer, "ClothSkirt", "", kClothHem, kTableFront)};
    table.clothTrim = AddRepeating(layer, "ClothTrim", "tea_table/cloth_trim", kClothHem - 40, kTableBack).Hidden();
}

Animator& AddSeatedTumbo(Object& parent) {
    // Paired by index with the idleAnimations and reactionAnimations of MrTumboController, so the
    // order here must follow theirs.
    constexpr std::array kIdleActs{Act::Seated, Act::Dance, Act::Reach};
    constexpr std::array kReactionActs{Act::Yes, Act::Yummy, Act::Cheer};
    const auto tumbo = AddTumbo(parent, "Seated", Act::Seated, kTumboHeight);
    Animator& animator = tumbo->GetAnimator();
    // Whatever he does, he goes back to his tea, and after that thinks of something else.
    const char* tea = MrTumboController::idleAnimations.front();
    // The tea clip is where the acts meet: its end raises TeaDrunk, which the listener below
    // answers with a random idle act.
    animator.AddTriggered(tea, tumbo->ClipOf(kIdleActs.front()).RaiseAtEnd("TeaDrunk"), kBlendSeconds);
    const auto addAct = [&](const char* trigger, Act act) {
        animator.AddTriggered(trigger, tumbo->ClipOf(act), kBlendSeconds).Then(tea, kBlendSeconds);
    };
    // Starts at 1 because tea, at 0, is added above without a return to itself.
    for (std::size_t i = 1; i < kIdleActs.size(); ++i)
        addAct(MrTumboController::idleAnimations.at(i), kIdleActs.at(i));
    for (std::size_t i = 0; i < kReactionActs.size(); ++i)
        addAct(MrTumboController::reactionAnimations.at(i), kReactionActs.at(i));
    animator.AddTransition(Character::kRestState, tea).AtEnd();
    animator.On("TeaDrunk")
        .Add(&tumbo.GetObject().Add<IdleAnimationController>(), &IdleAnimationController::PlayRandomIdleAnimation);
    return animator;
}

Animator& AddWalkingTumbo(Object& parent) {
    const auto tumbo = AddTumbo(parent, "Walking", Act::Walk, kTumboHeight);
    tumbo.GetObject().Child(0).scale.x *= -1;
    Animator& animator = tumbo->GetAnimator();
    for (const std::string side : {"Left", "Right"}) {
        // Both sides use the same clip and differ only in the trigger, such as WalkLeft or
        // RunRight1.
        animator.AddTriggered("Walk" + side, tumbo->ClipOf(Act::Walk).Loop(), kBlendSeconds);
        for (int style = 1; style <= MrTumboController::kRunStyles; ++style) {
            // From a level trot to a bound.
            Clip run = tumbo->ClipOf(Act::Run);
            // Style 1 stays at 0, style 2 rises 14 and each further style 14 more.
            const float hop = 14 * float(style - 1), seconds = run.Length();
            // The height is back at 0 at the clip's end, so the loop joins without a jump.
            run.MoveY("", {{0, 0}, {seconds / 2, hop, Ease::Out}, {seconds, 0, Ease::In}}).Loop();
            animator.AddTriggered("Run" + side + std::to_string(style), run, kBlendSeconds);
        }
    }
    return animator;
}

void AddMrTumbo(Object& canvas) {
    // At 738, 52 below the table's back edge, so his lower part overlaps the table.
    Object& place = canvas.AddChild("MrTumbo").Anchored(Anchor::kBottom).At(0, kTableBack - 52);
    auto& tumbo = place.Add<MrTumboController>();
    tumbo.tumboAttableAnimator = AddSeatedTumbo(place);
    tumbo.tumboWalkingAnimator = AddWalkingTumbo(place);
    tumbo.walkSfx = "audio/TumboWalk.wav";
    tumbo.runSfx = "audio/TumboRun.wav";
    tumbo.audioSource = place.Add<AudioSource>();
    tumbo.audioSource->SetVolume(0.3F);
}

void AddTrigger(Object& object, const char* tag) {
    object.tag = tag;
    object.Add<Trigger>();
}

void AddForbiddenAreas(Object& canvas) {
    constexpr float kWidth = 3 * Screen::kWidth, kBeyond = Screen::kHeight;
    // The wall starts at 814 and the floor ends at 430, which leaves the strip between them free.
    // Both reach a screen's height past the edge, so an item held above or below the screen still
    // meets one.
    AddTrigger(Between(canvas.AddChild("Wall"), kTableBack + 24, Screen::kHeight + kBeyond, kWidth),
               Tags::kInvalidArea);
    AddTrigger(Between(canvas.AddChild("Floor"), -kBeyond, kTableFront, kWidth), Tags::kInvalidArea);

    Object& bin = AddImage(canvas, "Bin", "tea_table/bin").Anchored(Anchor::kBottomLeft).At(120, 130).ClickThrough();
    // An item stands well below the finger that holds it.
    AddTrigger(bin.AddChild("Mouth").Stretched(0, 0, 0, -140), Tags::kTrashCan);
}

void AddScrollArea(Object& canvas, TeaTableItemController& table) {
    auto& drag = AddHitArea(canvas, "Room").GetObject().Add<DragEvents>();
    drag.onBegin.Add([&table](const PointerEvent&) { table.StartDrag(); });
    drag.onDrag.Add([&table](const PointerEvent& event) { table.Draging(event.delta.x); });
    drag.onEnd.Add([&table](const PointerEvent&) { table.EndDrag(); });
}

Object& AddLesson(Object& canvas) {
    constexpr Vec2 kFirstTile{-242, -470}, kFreePlace{0, -100};
    Object& lesson = canvas.AddChild("Lesson").SetActive(false);
    AddGlow(lesson, "Place", 300, kCream).At(kFreePlace).Scaled({1, 0.5F});
    const Plaque bubble = AddBubble(lesson, "Hint", "TeaTable_Lesson", 0.4F);
    bubble.box.At(-40, 20).Sized(460, 116);
    Animate(bubble.box, PopIn());
    const auto hand = AddImage(lesson, "Hand", "ui/hand").ClickThrough();
    // In a loop of two seconds the hand fades in, presses by shrinking to 0.85, moves from 0.5 to
    // 1.4 seconds, lets go and fades out. It is invisible at both ends, so its jump back to the
    // start isn't seen.
    Animate(hand.Pivoted(hand->sprite.Pivot()), Clip(2)
                                                    .Move("", {{0.5F, kFirstTile}, {1.4F, kFreePlace}})
                                                    .Scale("", {{0.2F, 1}, {0.4F, 0.85F}, {1.4F, 0.85F}, {1.6F, 1}})
                                                    .Fade("", {{0, 0}, {0.2F, 1}, {1.7F, 1}, {2, 0}})
                                                    .Loop());
    return lesson;
}

void BuildRoom(Object& canvas) {
    // Added beside the canvas, so the canvas must already have a parent.
    auto& camera = canvas.Parent()->AddChild("TeaTableCamera").Add<Camera>();
    // Half the screen's height in world units; another scale would let the table slip from under
    // the finger.
    camera.orthographicSize = Screen::kHeight / 2 * kWorldUnitsPerScreenUnit;
    MakeCanvas(canvas, 0, camera);
    auto& table = canvas.Add<TeaTableItemController>();
    // Disabled before the references below are filled in, and still so when the room is finished.
    table.SetEnabled(false);
    table.teaTableCamera = camera;
    table.teaTableItemTemplate = BuildTeaTableItem;

    Object& holder = canvas.AddChild("Holder");
    table.tableHolder = holder;
    AddScrollArea(canvas, table);
    AddRepeating(AddScrollingLayer(canvas, "Parlour", holder), "Picture", "tea_table/parlour", kTableBack - 10,
                 Screen::kHeight);
    AddMrTumbo(canvas);
    AddTable(AddScrollingLayer(canvas, "Table", holder), table);
    AddForbiddenAreas(canvas);
    // Puts the holder after everything added so far; the drawer, the cloth layer, the lesson and
    // the loading cover are added later and so stay after it.
    holder.SetAsLastSibling();

    Object& drawer = canvas.AddChild("Drawer", BuildDrawer).SetActive(false);
    // The drawer is already inactive, which is why the search includes inactive objects.
    table.itemScrollRect = drawer.GetInChildren<ScrollView>(Search::IncludeInactive);
    canvas.AddChild(kClothLayerName).Anchored(Anchor::kBottom).At(0, kTableFront - 25).Scaled(0.5F);
    table.tutorialOverlay = AddLesson(canvas);

    // Added after all the other pictures, so that it covers them.
    Object& cover = AddDim(canvas, "Loading");
    AddText(cover, "Text", "TeaTable_Loading", kDisplay);

    // Comes last, as it needs the cover, the drawer and the table.
    auto& catalogue = canvas.AddChild("Catalogue").Add<ShopDataManage>();
    catalogue.loadError = Sprite::Load("icons/warning");
    catalogue.loadingOverlay = cover;
    catalogue.shop = drawer;
    catalogue.teaTableItemController = table;
}

} // namespace

void TeaTableSceneManager::InitializeScene() {
    CanvasController::ForceOpenPanel(Panels::Menu::TopBarTeaTable, Action{}, true);
    SoundManager::PlayMusic(AudioDataType::Music::TeaTableMusic);
    SoundManager::PlayAmbience(AudioDataType::Ambience::TeaTableAmbience);
}

void RegisterTeaTable() {
    RegisterPanel(Panels::Menu::TopBarTeaTable, UI_TopBarTeaTable::BuildTemplate, {SceneName::TeaTable});
    GameData::ttSpriteLoader = std::make_shared<TTSpriteLoader>();
}

void BuildTeaTableScene(Object& scene) {
    AddSceneManager<TeaTableSceneManager>(scene, SceneName::TeaTable);
    scene.AddChild("TeaTable", BuildRoom);
}

} // namespace Tumbo
