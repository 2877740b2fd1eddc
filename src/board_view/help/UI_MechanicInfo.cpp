/*
 * Shows a page about one mechanic and makes a routine wait until it is closed. A table joins each
 * mechanic to its text and, if it has one, its board element; the icons come from a list on the
 * panel. ShowMechanic raises the static Wait flag and opens the panel with a close action, which
 * the continue button runs to go back and lower the flag. As the flag is shared, it tells that a
 * page is open, not which one.
 */
#include "board_view/help/UI_MechanicInfo.h"

#include "engine/ui/Image.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/TextLocalizer.h"

namespace Tumbo {
namespace {

struct Page {
    MechanicType type;
    std::optional<ElementType> element;
    const char* textId;
};

// Both lookups take the first match, so a type or element should have one row. A new mechanic
// needs its text here and its picture in Graphics.
constexpr Page kPages[] = {
    {MechanicType::Advanced_Area, ElementType::Advanced_Area, "[Mechanic]area"},
    {MechanicType::Advanced_Cluster, ElementType::Advanced_Cluster, "[Mechanic]cluster"},
    {MechanicType::Advanced_Color, ElementType::Advanced_Color, "HowToPlay_Match2"},
    {MechanicType::Advanced_Vacuum, ElementType::Advanced_Vacuum, "HowToPlay_Match3"},
    {MechanicType::Blocker_Simple, ElementType::Blocker_Simple, "HowToPlay_Blocker_Simple"},
    {MechanicType::Blocker_Lock, ElementType::Blocker_Lock, "HowToPlay_Blocker_ColorLock"},
    {MechanicType::Blocker_Spreading, ElementType::Blocker_Spreading, "HowToPlay_Blocker_Spreading"},
    {MechanicType::Blocker_Alt_Spreading, ElementType::Blocker_Alt_Spreading, "HowToPlay_Blocker_SpreadingAlt"},
    {MechanicType::Blocker_Gainer, ElementType::Blocker_Gainer, "HowToPlay_Blocker_Gainer"},
    {MechanicType::Blocker_Movable, ElementType::Blocker_Movable, "HowToPlay_Blocker_Movable"},
    {MechanicType::Quest_Tile, ElementType::Quest_Tile, "HowToPlay_Extra_Quest"},
    {MechanicType::Jelly, std::nullopt, "HowToPlay_Extra_Jelly"},
    {MechanicType::Gravity, std::nullopt, "HowToPlay_Extra_Gravity"},
    {MechanicType::Empty, ElementType::Empty, "[Mechanic]empty"},
};

} // namespace

std::string UI_MechanicInfo::GetTypeIdentifier(Type type) {
    const Page* page = std::ranges::find(kPages, type, &Page::type);
    // A type without a row gives an empty string.
    return page == std::end(kPages) ? "" : page->textId;
}

MechanicType UI_MechanicInfo::TranslateElementType(ElementType element) {
    // The element is wrapped in an optional to compare with the column. A filled optional never
    // equals an empty one, so rows with nullopt cannot match; an element without a row gives
    // ignore.
    const Page* page = std::ranges::find(kPages, std::optional(element), &Page::element);
    return page == std::end(kPages) ? Type::ignore : page->type;
}

Sprite UI_MechanicInfo::GetTypeSprite(Type type) const {
    const auto icon = std::ranges::find(Graphics, type, &MechanicIcon::Type);
    // A type that has no icon gets a default Sprite, not an error.
    return icon == Graphics.end() ? Sprite() : icon->Graphic;
}

void UI_MechanicInfo::SetupPanel(const SetupPtr& setup) {
    // Kept for OnContinueButton, which needs the close action later. A setup of another type
    // leaves this null, and the button then does nothing.
    ps = std::dynamic_pointer_cast<MechanicInfoPanelSetup>(setup);
    if (!ps)
        return;
    IconImage->sprite = GetTypeSprite(ps->Type);
    IconImage->SetNativeSize();
    BodyText->SetText(GetTypeIdentifier(ps->Type), TextType::Table, {});
    arrowText->SetActive(ps->Type == Type::Gravity);
}

void UI_MechanicInfo::OnContinueButton() {
    // The local copy keeps the setup alive while its action runs, even if that action causes ps to
    // be replaced.
    if (const auto setup = ps; setup && setup->OnCloseAction)
        setup->OnCloseAction();
}

ShowMechanic::ShowMechanic(MechanicType type) {
    // Raised before the panel opens; set afterwards, it could overwrite a close that had already
    // happened and leave the routine waiting.
    Wait = true;
    const auto setup = std::make_shared<UI_MechanicInfo::MechanicInfoPanelSetup>();
    setup->Type = type;
    setup->OnCloseAction = OnCloseAction;
    // Nobody can close a page that was refused.
    if (!CanvasController::OpenPanel(Panels::Menu::MechanicInfo, setup, Action(), true))
        Wait = false;
}

void ShowMechanic::OnCloseAction() {
    // The flag falls in the callback given to the controller, not at the tap itself, so a waiting
    // routine goes on when the controller reports back.
    CanvasController::ReturnToPreviousPanel([] { Wait = false; });
}

} // namespace Tumbo
