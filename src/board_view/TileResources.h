#pragma once

#include "board/model/TileElement.h"
#include "engine/graphics/Texture.h"
#include "framekeep/singletons/Singletons.h"

namespace Tumbo {

class Camera;
struct Level;
struct LevelData;

/// The pictures of one kind of thing: by layer count for a blocker, by colour for a lock, otherwise just one.
template <class T>
struct TextureData {
    TextureData(T element, std::vector<Texture> textures)
        : name(EnumName(element)), element(element), textures(std::move(textures)) {}

    std::string name;
    T element;
    std::vector<Texture> textures;
};
using TextureDataElement = TextureData<ElementType>;

/// The look of the board: every picture and tint, the templates of its views, and the shuffle that decides which
/// picture stands for which colour in this level. It lasts for the run. A number that is out of range gives no picture.
class TileResources : public SingletonPersistent<TileResources> {
public:
    /// What to pass to RegisterTemplate.
    static void BuildTemplate(Object& object);

    /// For a blocker, `layers` of 0 or less means as many as a new one has.
    static Texture GetElementTexture(ElementType element, int basicColor, int layers);
    static Texture GetElementTexture(const TileElement& element);
    static Texture GetBasicElementTexture(int basicColor);
    static Texture GetAdvancedElementTexture(ElementType element);
    static Texture GetBlockerElementTexture(const TileElement& element);
    static Texture GetQuestElementTexture(ElementType element);
    /// Logs and gives null when the list has no set for the element.
    static const std::vector<Texture>* GetElementTexture(const std::vector<TextureDataElement>& sets,
                                                         ElementType element);
    /// Index 0 is one layer.
    static Texture GetJellyTexture(int index);
    /// Index 0 is the ground, and 1 to 6 are the shapes of the frame.
    static Texture GetCellTexture(int index);
    static Texture GetBlockerBGTexture();

    /// The tint of the picture that now stands for the colour; none for a number that is no colour.
    static std::optional<Color> GetBasicElementColor(int basicColor);
    /// By the layers that remain, from 0.
    static Color GetBlockerLayerColor(ElementType element, int layers);
    /// By the number of the layer, from 1.
    Color GetColorSimpleBlockerLayerColor(int layers) const;
    Color GetColorGainerBlockerLayerColor(int layers) const;

    static Object& GetIndicator(Object* parent = nullptr);
    static Object& GetSwapIndicator(Object* parent = nullptr);

    /// Deals the pictures anew among all colours but those that are kept.
    static void ShuffleBasicColors(const std::vector<int>& keepindicies);
    static void ResetBasicColors();
    /// -1 for a number that is no colour.
    static int RandomizedColor(int index);

    /// Null when the level is faulty.
    static std::shared_ptr<LevelData> LoadLevel(const Level& level);

    /// `position` and `z` are the world's.
    template <class T>
    static T& CreateTemplate(const Template& build, Vec2 position, float z, Object& parent) {
        Object& object = Object::Build(ClassName(typeid(T)), build, &parent);
        object.SetWorldPosition(position);
        object.z = z - parent.WorldZ();
        return *object.Get<T>();
    }
    /// Where a point of the board lies in the interface. Without a camera that is the screen, as on an overlay canvas.
    static Vec2 ConvertTilePosToUIPos(Vec2 worldPosition, const Camera* interfaceCamera = nullptr);

    // These give every element an empty place in its list, to be filled in.
    void FillMissingBasicElementTextures();
    void FillMissingCellTextures();
    void FillMissingAdvancedElementTextures();
    void FillMissingBlockerElementTextures();
    void FillMissingQuestElementTextures();

    // What a resource that sets none of them starts with; the game's own resource sets them all.
    std::vector<Color> basicElementColors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                          {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
    std::vector<Color> simpleBlockerLayerColors = std::vector<Color>(6, Color::Clear());
    std::vector<Color> gainerBlockerLayerColors = std::vector<Color>(6, Color::Clear());
    Template cellObjectTemplate;
    Template tileObjectTemplate;
    Template flyToObjectiveTileObjectTemplate;
    Template indicator;
    Template SwapIndicator;
    std::vector<Texture> jellyTexture;
    std::vector<Texture> blockerBgTexture;
    std::vector<Texture> cellTexture;
    std::vector<Texture> basicElementTextures;
    std::vector<TextureDataElement> advancedElementTextures;
    std::vector<TextureDataElement> blockerElementTextures;
    std::vector<TextureDataElement> questElementTextures;

private:
    void OnEnable() override;
};

} // namespace Tumbo
