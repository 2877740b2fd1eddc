/*
 * Holds the contents and layouts of the help windows: the list of chapters, the pages of a chapter
 * and the card for a single mechanic. The example boards are written as rows of letters, which a
 * table turns into pictures. Each BuildTemplate adds its panel to the root, builds the window
 * around it and stores in the panel the pieces and tables that it works with later. Texts are
 * given by their ids.
 */
#include "board_view/help/UI_HowToPlay.h"
#include "board_view/help/UI_MechanicInfo.h"
#include "theme/Theme.h"

namespace Tumbo {

using namespace Theme;

namespace {

using Chapter = UI_HowToPlay::HowToPlayType;

constexpr float kExampleCell = 60;

// `ground` is a second picture under the tile; null means that there is none.
struct ExampleTile {
    char letter;
    const char* picture;
    const char* ground = nullptr;
};

// The legend for the letters in the examples. The search takes the first match, so a letter may
// stand here only once. Case matters: 'b' is a bus tile and 'B' a locked one.
constexpr ExampleTile kExampleTiles[] = {
    {'b', "board/tile_bus"},
    {'l', "board/tile_leaf"},
    {'u', "board/tile_umbrella"},
    {'c', "board/tile_crown"},
    {'t', "board/tile_teapot"},
    {'-', "board/special_row"},
    {'*', "board/special_area"},
    {'@', "board/special_color"},
    {'V', "board/special_vacuum"},
    {'W', "board/brick_2"},
    {'B', "board/lock_bus"},
    {'F', "board/fog"},
    {'I', "board/ivy_2"},
    {'P', "board/porcelain_2"},
    {'S', "board/suitcase"},
    {'Q', "board/parcel"},
    {'j', "board/tile_leaf", "board/jelly_1"},
    {'J', "board/tile_leaf", "board/jelly_2"},
};

/// A scrap of board, top row first. A blank is a hole.
Template Example(std::vector<std::string_view> rows) {
    // The template keeps views and not copies of the text, so the rows must outlive it, as string
    // literals do. There must be at least one row, and the first sets the width for all.
    return [rows = std::move(rows)](Object& board) {
        board.Sized(Vec2(rows.front().size(), rows.size()) * kExampleCell);
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const ExampleTile* tile = std::ranges::find(kExampleTiles, rows[y][x], &ExampleTile::letter);
                // A blank is not in the table and so leaves its place empty, as does any other
                // unknown letter.
                if (tile == std::end(kExampleTiles))
                    continue;
                // The cell's picture is 70.2 wide on a grid of 60, so neighbours overlap and no
                // gap shows between them.
                Object& cell = AddIcon(board, "Cell", "board/cell", kExampleCell * 1.17F);
                // Rows count downwards while y grows upwards, hence the negative height. Column 2
                // of row 1 has its centre at (150, -90) from the top left corner.
                cell.Anchored(Anchor::kTopLeft).At((Vec2(x, y) + 0.5F) * Vec2(kExampleCell, -kExampleCell));
                if (tile->ground)
                    AddIcon(cell, "Ground", tile->ground, kExampleCell);
                AddIcon(cell, "Tile", tile->picture, kExampleCell - 4);
            }
    };
}

// Without an example the template stays empty, and the page has its picture and text alone.
UI_HowToPlay::PageSetup Page(const char* picture, const char* bodyId, Template example = {}) {
    return {Sprite::Load(picture), bodyId, std::move(example)};
}

// The chapters here and the buttons in UI_HowToPlayOverview name the same types and headers, so a
// new chapter needs an entry in both. A row of blanks within an example, as in the one for pairs,
// keeps two groups of tiles apart.
std::vector<UI_HowToPlay::HowToPlaySetup> Chapters() {
    return {
        {Chapter::Match,
         "HowToPlay_Header_Match",
         {
             Page("icons/star", "HowToPlay_Match_Three", Example({"luct", "bbbu", "tclc"})),
             Page("board/special_row", "HowToPlay_Match_Four", Example({"llll"})),
             Page("board/special_cluster", "[Mechanic]cluster", Example({"uu", "uu"})),
             Page("board/special_area", "[Mechanic]area", Example({"c  ", "c  ", "ccc"})),
             Page("board/special_color", "HowToPlay_Match2", Example({"ttttt"})),
             Page("board/special_vacuum", "HowToPlay_Match3", Example({"bbbbb", "  b  "})),
             Page("effects/flash", "HowToPlay_Match_Pair", Example({"-*", "  ", "@V"})),
         }},
        {Chapter::Boosters,
         "HowToPlay_Header_Boosters",
         {
             Page("icons/guard", "HowToPlay_Booster_Guard", Example({"@@@"})),
             Page("icons/corgi", "HowToPlay_Booster_Corgi", Example({"VVV"})),
             Page("icons/black_cab", "HowToPlay_Booster_BlackCab", Example({"---", "***"})),
         }},
        {Chapter::Powerups,
         "HowToPlay_Header_Powerups",
         {
             Page("icons/beefeater", "HowToPlay_Powerup_Beefeater"),
             Page("icons/raven", "HowToPlay_Powerup_Raven"),
             Page("icons/double_decker", "HowToPlay_Powerup_DoubleDecker"),
         }},
        {Chapter::Blockers,
         "HowToPlay_Header_Blockers",
         {
             Page("board/brick_3", "HowToPlay_Blocker_Simple", Example({"bbb", "WWW"})),
             Page("board/lock_bus", "HowToPlay_Blocker_ColorLock", Example({"bBb"})),
             Page("board/fog", "HowToPlay_Blocker_Spreading", Example({"uuu", "FFc"})),
             Page("board/ivy_2", "HowToPlay_Blocker_SpreadingAlt", Example({"ccc", "tII"})),
             Page("board/porcelain_4", "HowToPlay_Blocker_Gainer", Example({"ttt", "lPb"})),
             Page("board/suitcase", "HowToPlay_Blocker_Movable", Example({"lSl", "blu"})),
         }},
        {Chapter::Extra,
         "HowToPlay_Header_Extra",
         {
             Page("help/gravity", "HowToPlay_Extra_Gravity"),
             Page("board/jelly_2", "HowToPlay_Extra_Jelly", Example({"jJj"})),
             Page("board/parcel", "HowToPlay_Extra_Quest", Example({"uQc", "bbb"})),
         }},
    };
}

// Builds one row of the overview with its icon and texts still empty, and hands them to the
// HowToPlayOverviewButton to be filled for its chapter.
void BuildChapterButton(Object& row) {
    constexpr Vec2 kSize{kContentWidth, 116};
    auto& chapter = row.Sized(kSize).Add<HowToPlayOverviewButton>();
    const auto button = AddPictureButton(row, "Open", "ui/card", {}).Sized(kSize);
    button->pressScale = 0.96F;
    chapter.button = button;
    Object& face = FaceOf(button);
    chapter.image = AddIcon(face, "Icon", {}, 84).At(-198, 3);
    // The texts are 332 wide around 26 and so reach from -140 to 192. That leaves them between the
    // icon, which ends at -156, and the chevron, which begins at 198.
    chapter.header = AddValue(face, "Header", {}, kHeading.Aligned(TextAlign::Left)).At(26, 21).Sized(332, 46);
    chapter.body = AddValue(face, "Body", {}, kSmall.Aligned(TextAlign::Left)).At(26, -16).Sized(332, 34);
    AddIcon(face, "Chevron", "icons/chevron_right", 48).At(222, 3);
}

// The note starts hidden, and both panels that use it keep a reference to it so that they can show
// it.
Object& AddGravityNote(Object& parent) {
    return AddText(parent, "GravityNote", "HowToPlay_GravityArrow", kSmall).Sized(480, 34).Hidden();
}

} // namespace

void UI_HowToPlayOverview::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_HowToPlayOverview>();
    // The handler holds the panel by reference, so the panel must live as long as the window's
    // close button.
    const Window window = AddWindow(panel, {.title = "HowToPlay_Title",
                                            .onClose = [&panel] { panel.ClickedClose(); },
                                            .ribbon = Hue::Blue,
                                            .host = Act::Think,
                                            .spacing = 0});
    panel.list = window.body;
    // No rows are built yet: the panel gets the recipes for a row and for a gap, along with the
    // list to put them in. The gaps of 10 come from the spacers, which is why the window's own
    // spacing is 0.
    panel.buttonTemplate = BuildChapterButton;
    panel.spacerTemplate = [](Object& spacer) { spacer.Sized(kContentWidth, 10); };
    panel.btnSetups = {
        {Chapter::Match, Sprite::Load("board/special_color"), "HowToPlay_Header_Match", "HowToPlay_About_Match"},
        {Chapter::Boosters, Sprite::Load("icons/corgi"), "HowToPlay_Header_Boosters", "HowToPlay_About_Boosters"},
        {Chapter::Powerups, Sprite::Load("icons/raven"), "HowToPlay_Header_Powerups", "HowToPlay_About_Powerups"},
        {Chapter::Blockers, Sprite::Load("board/brick_2"), "HowToPlay_Header_Blockers", "HowToPlay_About_Blockers"},
        {Chapter::Extra, Sprite::Load("board/parcel"), "HowToPlay_Header_Extra", "HowToPlay_About_Extra"},
    };
}

void UI_HowToPlay::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_HowToPlay>();
    const Window window = AddWindow(
        panel, {.title = "HowToPlay_Title", .onClose = [&panel] { panel.ClickedClose(); }, .ribbon = Hue::Blue});
    panel.pageSetups = Chapters();
    panel.header = AddValue(window.body, "Header");

    Object& inset = AddInset(window.body, "Illustration", 280);
    // The widest example has five cells and takes 300. With the picture of 156 and the gap of 24
    // that makes 480.
    panel.exampleParent = AddStrip(inset, "Pictures", 280, 24);
    Object& picture = panel.exampleParent->AddChild("Picture").Sized(156, 156);
    // The rays are added before the image so that they lie behind it.
    AddRays(picture, "Rays", 240);
    panel.image = AddImage(picture, "Image").Scaled(1.55F);
    // The note is 34 high and so covers -129 to -95. That is inside the inset, which ends at -140,
    // and just clear of an example of three rows, which ends at -90.
    panel.gravityArrowText = AddGravityNote(inset).At(0, -112);
    panel.text = AddValue(window.body, "Text", {}, kBody).Sized(kContentWidth, 180);

    Object& pager = AddStrip(window.body, "Pager", 110, 14);
    AddRoundButton(pager, "Previous", "icons/back", [&panel] { panel.ClickedPrevious(); });
    // Seven dots, as many as the longest chapter has pages, take 7 * 28 + 6 * 8 = 244 of the 260.
    // An eighth would need 280, so a longer chapter calls for a wider strip or smaller dots.
    Object& dots = AddStrip(pager, "Dots", 40, 8).Sized(260, 40);
    panel.templateDot = AddImage(dots, "Dot").Sized(28, 28);
    panel.dotSprites = {Sprite::Load("ui/round_gold"), Sprite::Load("ui/round_grey")};
    AddRoundButton(pager, "Next", "icons/forward", [&panel] { panel.ClickedNext(); });
}

void UI_MechanicInfo::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_MechanicInfo>();
    const Window window = AddWindow(panel, {.title = "MechanicInfo_Title",
                                            .onClose = [&panel] { panel.OnCloseClick(); },
                                            .ribbon = Hue::Purple,
                                            .host = Act::Surprised});
    // The rays, the icon and the twinkles share this space, added from back to front.
    Object& picture = AddSpace(window.body, "Picture", 240);
    AddRays(picture, "Rays", 380);
    panel.IconImage = AddImage(picture, "Icon").Scaled(2.1F);
    Theme::Animate(panel.IconImage->GetObject(), Bob());
    AddTwinkles(picture, "Twinkles", {380, 220});
    panel.arrowText = AddGravityNote(window.body);
    panel.BodyText = AddParagraph(window.body, "Body");
    AddTextButton(window.body, "Continue", "MechanicInfo_Continue", [&panel] { panel.OnContinueButton(); });

    using enum MechanicType;
    // The table holds names only, since a sprite cannot be loaded in a constant; the loop below
    // loads them. A mechanic without a row here gets no entry in `Graphics`, so a new one has to
    // be added.
    constexpr std::pair<MechanicType, const char*> kIcons[] = {
        {Advanced_Area, "board/special_area"},
        {Advanced_Cluster, "board/special_cluster"},
        {Advanced_Color, "board/special_color"},
        {Advanced_Vacuum, "board/special_vacuum"},
        {Blocker_Simple, "board/brick_2"},
        {Blocker_Lock, "board/lock_bus"},
        {Blocker_Spreading, "board/fog"},
        {Blocker_Alt_Spreading, "board/ivy_2"},
        {Blocker_Gainer, "board/porcelain_4"},
        {Blocker_Movable, "board/suitcase"},
        {Quest_Tile, "board/parcel"},
        {Jelly, "board/jelly_2"},
        {Gravity, "help/gravity"},
        {Empty, "board/cell"},
    };
    for (const auto& [type, icon] : kIcons)
        panel.Graphics.push_back({Sprite::Load(icon), type});
}

} // namespace Tumbo
