/*
 * Holds the pictures and tints of the board and answers look-ups by element, colour or layer. A
 * colour number first passes through a shuffled table, and the result indexes the lists of tiles,
 * locks and tints, so these three must keep the same order. The other element look-ups find the
 * set for the element and choose a picture by layers or take the first. They read the one
 * instance, whose lists BuildTemplate fills, and an index out of range ends in a fallback instead
 * of an error.
 */
#include "board_view/TileResources.h"

#include "board/level/LevelData.h"
#include "board_view/TileAnimator.h"
#include "board_view/effects/FlyToObjectiveTileObject.h"
#include "board_view/views/CellObject.h"
#include "board_view/views/TileObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "state/BackendAdapter.h"
#include "theme/Clips.h"
#include "theme/Style.h"

#include <numeric>

namespace Tumbo {
namespace {

using Shuffle = std::array<int, kBasicColorCount>;

Shuffle Unshuffled() {
    Shuffle shuffle;
    std::iota(shuffle.begin(), shuffle.end(), 0);
    return shuffle;
}

// One table for the run, read by the colour look-ups: entry 2 holding 5 means that colour 2 shows
// picture 5.
PerRun<Shuffle> randomizedBasicIndeces{Unshuffled};

constexpr std::size_t kFilledListLength = 6;

template <class T>
T EntryOr(const std::vector<T>& list, int index, T fallback = {}) {
    // The signed size lets a negative index, such as the -1 of an unknown colour, fail the test
    // and give the fallback.
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

Texture FirstOf(const std::vector<Texture>* textures) {
    return textures ? EntryOr(*textures, 0) : Texture();
}

int RandomByte() {
    return static_cast<int>(Random::Strong() & 0xFF);
}

void FillMissingElementTextures(std::vector<TextureDataElement>& sets, bool (*isOfFamily)(ElementType)) {
    // Sets that exist are left alone, so a second call adds nothing. An added set has no pictures
    // yet, and look-ups then return an empty texture.
    for (const auto& member : EnumMembers(ElementType{}))
        if (isOfFamily(member.value) && std::ranges::count(sets, member.value, &TextureDataElement::element) == 0)
            sets.emplace_back(member.value, std::vector<Texture>());
}

std::vector<Texture> Pictures(std::string_view prefix, std::initializer_list<std::string_view> names) {
    std::vector<Texture> pictures;
    for (const std::string_view name : names)
        pictures.push_back(Texture::Load(fmt::format("board/{}{}", prefix, name)));
    return pictures;
}

std::vector<Texture> OneOfEachColor(std::string_view prefix) {
    return Pictures(prefix, {"bus", "leaf", "umbrella", "crown", "key", "cupcake", "teapot", "biscuit"});
}

Template IndicatorTemplate(const char* picture) {
    // The lambda keeps only the pointer, so the text must outlive the template, as a string
    // literal does.
    return [picture](Object& object) {
        object.AddChild("Mark").Add<SpriteRenderer>(picture).size = Vec2(1, 1);
        Theme::Animate(object, Theme::Pulse("Mark", 1.12F, 0.7F));
    };
}

} // namespace

void TileResources::BuildTemplate(Object& object) {
    using enum ElementType;
    using namespace Theme;
    auto& resources = object.Add<TileResources>();
    resources.basicElementTextures = OneOfEachColor("tile_");
    // In the order of OneOfEachColor, since one index reads both: entry 3 is the tint of the
    // crown.
    resources.basicElementColors = {Color::Hex(0xFF6B62), Color::Hex(0x8BE563), Color::Hex(0x6DB6FF),
                                    Color::Hex(0xFFD84F), Color::Hex(0x3FE0D8), Color::Hex(0xFF9CC6),
                                    Color::Hex(0xC496FF), Color::Hex(0xFFA94A)};
    resources.simpleBlockerLayerColors = {Color::Hex(0xE8A070), Color::Hex(0xC9643F), Color::Hex(0xB4553A),
                                          Color::Hex(0xA14E38), Color::Hex(0x7E5560), Color::Hex(0x66506A)};
    resources.gainerBlockerLayerColors = {kMist, kSky, kSky, kRoyal, kRoyal, kGold};
    resources.advancedElementTextures = {
        {Advanced_Row, Pictures("special_", {"row"})},     {Advanced_Column, Pictures("special_", {"column"})},
        {Advanced_Area, Pictures("special_", {"area"})},   {Advanced_Cluster, Pictures("special_", {"cluster"})},
        {Advanced_Color, Pictures("special_", {"color"})}, {Advanced_Vacuum, Pictures("special_", {"vacuum"})},
    };
    // The position is the layer count less one, so brick 4 is shown with four layers left. The
    // lock goes by colour instead.
    resources.blockerElementTextures = {
        {Blocker_Simple, Pictures("brick_", {"1", "2", "3", "4", "5", "6"})},
        {Blocker_Lock, OneOfEachColor("lock_")},
        {Blocker_Spreading, Pictures("", {"fog"})},
        {Blocker_Alt_Spreading, Pictures("ivy_", {"1", "2"})},
        {Blocker_Gainer, Pictures("porcelain_", {"1", "2", "3", "4", "5", "6"})},
        {Blocker_Movable, Pictures("", {"suitcase"})},
    };
    resources.questElementTextures = {{Quest_Tile, Pictures("", {"parcel"})}};
    resources.jellyTexture = Pictures("jelly_", {"1", "2"});
    resources.blockerBgTexture = Pictures("", {"cell"});
    resources.cellTexture = Pictures(
        "", {"cell", "outline_none", "outline_top", "outline_corner", "outline_cap", "outline_lane", "outline_all"});

    resources.cellObjectTemplate = CellObject::BuildTemplate;
    resources.tileObjectTemplate = TileObject::BuildTemplate;
    resources.flyToObjectiveTileObjectTemplate = FlyToObjectiveTileObject::BuildTemplate;
    resources.indicator = IndicatorTemplate("board/indicator_select");
    resources.SwapIndicator = IndicatorTemplate("board/indicator_swap");
}

void TileResources::OnEnable() {
    if (CheckSingleton())
        return;
    if (!Instance())
        Log::Error("[UIResources] Could not set Instance!");
    GetObject().KeepAcrossScenes();
}

// Pictures.

Texture TileResources::GetElementTexture(ElementType element, int basicColor, int layers) {
    // Done before the element is built, as the picture follows from its layers: with 0, a blocker
    // whose full strength is 6 is looked up with 6 layers and gets index 5.
    if (const Blocker* blocker = Blocker::GetBlocker(element); blocker && layers <= 0)
        layers = blocker->layers;
    return GetElementTexture(TileElement(element, basicColor, layers));
}

Texture TileResources::GetElementTexture(const TileElement& element) {
    if (element.IsBasicElement())
        return GetBasicElementTexture(element.basicElement);
    if (element.IsAdvancedElement())
        return GetAdvancedElementTexture(element.elementType);
    if (element.IsBlocker())
        return GetBlockerElementTexture(element);
    // There is no set for the empty element either, which the look-up reports.
    return GetQuestElementTexture(element.elementType);
}

const std::vector<Texture>* TileResources::GetElementTexture(const std::vector<TextureDataElement>& sets,
                                                             ElementType element) {
    // The pointer leads into the list itself, so it holds only until that list is changed.
    if (const auto set = std::ranges::find(sets, element, &TextureDataElement::element); set != sets.end())
        return &set->textures;
    Log::Error("[TileResources] Could not find texture for element: {}", EnumName(element));
    return nullptr;
}

Texture TileResources::GetBasicElementTexture(int basicColor) {
    const auto resources = Instance();
    // A number that is no colour becomes -1 here and so gives an empty texture, as does a call
    // without an instance.
    return resources ? EntryOr(resources->basicElementTextures, RandomizedColor(basicColor)) : Texture();
}

Texture TileResources::GetAdvancedElementTexture(ElementType element) {
    return FirstOf(GetElementTexture(Instance()->advancedElementTextures, element));
}

Texture TileResources::GetQuestElementTexture(ElementType element) {
    return FirstOf(GetElementTexture(Instance()->questElementTextures, element));
}

Texture TileResources::GetBlockerElementTexture(const TileElement& element) {
    const auto* textures = GetElementTexture(Instance()->blockerElementTextures, element.elementType);
    // An empty set is possible after the Fill methods, and the call to back() below needs at least
    // one picture.
    if (!textures || textures->empty())
        return {};
    // A lock uses the shuffled colour, so its picture matches the tiles of that colour; without a
    // colour it takes the first. Other blockers go by layers, where 3 gives index 2.
    const int index = element.elementType == ElementType::Blocker_Lock
                          ? std::max(RandomizedColor(element.basicElement), 0)
                          : element.layers - 1;
    // More layers than pictures give the last one, which is how the single fog picture serves for
    // any count.
    return EntryOr(*textures, index, textures->back());
}

Texture TileResources::GetJellyTexture(int index) {
    return EntryOr(Instance()->jellyTexture, index);
}
Texture TileResources::GetCellTexture(int index) {
    return EntryOr(Instance()->cellTexture, index);
}
Texture TileResources::GetBlockerBGTexture() {
    return EntryOr(Instance()->blockerBgTexture, 0);
}

// Tints.

std::optional<Color> TileResources::GetBasicElementColor(int basicColor) {
    const int index = RandomizedColor(basicColor);
    return index < 0 ? std::optional<Color>() : EntryOr(Instance()->basicElementColors, index);
}

Color TileResources::GetBlockerLayerColor(ElementType element, int layers) {
    switch (element) {
    // Layers index the list directly: 2 gives the third tint, the one that
    // GetColorSimpleBlockerLayerColor gives for 3.
    case ElementType::Blocker_Simple: return EntryOr(Instance()->simpleBlockerLayerColors, layers);
    case ElementType::Blocker_Gainer: return EntryOr(Instance()->gainerBlockerLayerColors, layers);
    default: return Color::White();
    }
}

Color TileResources::GetColorSimpleBlockerLayerColor(int layers) const {
    return EntryOr(simpleBlockerLayerColors, layers - 1);
}

Color TileResources::GetColorGainerBlockerLayerColor(int layers) const {
    return EntryOr(gainerBlockerLayerColors, layers - 1);
}

// The shuffle.

void TileResources::ShuffleBasicColors(const std::vector<int>& keepindicies) {
    // Puts the kept colours back on their own pictures, since the last loop writes only the loose
    // ones.
    ResetBasicColors();
    std::vector<int> loose;
    Shuffle keys{};
    for (int color = 0; color < kBasicColorCount; ++color)
        if (std::ranges::count(keepindicies, color) == 0) {
            loose.push_back(color);
            keys[color] = RandomByte();
        }
    std::vector<int> dealt = loose;
    // With loose colours 1, 4 and 6 and keys 200, 15 and 90, the deal is 4, 6, 1: colour 1 shows
    // picture 4, 4 shows 6 and 6 shows 1. The sort only reorders, so each loose picture is dealt
    // once even when keys are equal.
    std::ranges::stable_sort(dealt, {}, [&keys](int color) { return keys[color]; });
    for (std::size_t i = 0; i < loose.size(); ++i)
        (*randomizedBasicIndeces)[loose[i]] = dealt[i];
}

void TileResources::ResetBasicColors() {
    randomizedBasicIndeces = Unshuffled();
}

int TileResources::RandomizedColor(int index) {
    return index >= 0 && index < kBasicColorCount ? (*randomizedBasicIndeces)[index] : kNoColor;
}

// For the board's callers.

Object& TileResources::GetIndicator(Object* parent) {
    return Object::Build("Indicator", Instance()->indicator, parent);
}

Object& TileResources::GetSwapIndicator(Object* parent) {
    return Object::Build("SwapIndicator", Instance()->SwapIndicator, parent);
}

std::shared_ptr<LevelData> TileResources::LoadLevel(const Level& level) {
    return BackendAdapter::Instance()->GetLevelData(level);
}

Vec2 TileResources::ConvertTilePosToUIPos(Vec2 worldPosition, const Camera* interfaceCamera) {
    // Uses the board's camera, so an animator must exist. A point in the middle of the view is
    // (0.5, 0.5) and becomes half of kScreenSize on each axis.
    const Vec2 viewport = TileAnimator::Instance()->cam->WorldToViewport(worldPosition);
    return interfaceCamera ? interfaceCamera->ViewportToWorld(viewport) : viewport * kScreenSize;
}

// Upkeep.

void TileResources::FillMissingBasicElementTextures() {
    // Only ever grows the list: four pictures become six places, while eight stay eight.
    basicElementTextures.resize(std::max(basicElementTextures.size(), kFilledListLength));
}

void TileResources::FillMissingCellTextures() {
    cellTexture.resize(std::max(cellTexture.size(), kFilledListLength));
}

void TileResources::FillMissingAdvancedElementTextures() {
    FillMissingElementTextures(advancedElementTextures, TileElement::IsAdvancedElement);
}

void TileResources::FillMissingBlockerElementTextures() {
    FillMissingElementTextures(blockerElementTextures, TileElement::IsBlocker);
}

void TileResources::FillMissingQuestElementTextures() {
    // An empty set is enough to keep the look-up from logging the element as not found.
    FillMissingElementTextures(questElementTextures, TileElement::IsQuestElement);
}

} // namespace Tumbo
