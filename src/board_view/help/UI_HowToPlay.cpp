/*
 * Runs the manual as two panels: a table of contents with a button for each chapter, and a reader
 * that turns the pages of one chapter. A chapter button packs its type into a PanelSetup and opens
 * the reader, whose SetupPanel hands it on to SetupPage. The next and previous buttons go through
 * SetupPage too, counting from the chapter and page it last stored. Both panels find their data by
 * chapter type, so the order of the setup lists does not matter.
 */
#include "board_view/help/UI_HowToPlay.h"

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framekeep/panels/CanvasController.h"
#include "framekeep/text/Localizer.h"

namespace Tumbo {
namespace {

// The dots are built once, in OnCreate, so a chapter with more pages than this has no dot to mark
// its later pages.
constexpr std::size_t kDotCount = 15;

// Returns the first match, so a second entry of the same type is never reached. The pointer leads
// into the vector itself and is good only until that vector changes.
template <class Setup>
const Setup* FindChapter(const std::vector<Setup>& setups, UI_HowToPlay::HowToPlayType type) {
    const auto found = std::ranges::find(setups, type, &Setup::setupType);
    return found == setups.end() ? nullptr : &*found;
}

} // namespace

// The pages.

void UI_HowToPlay::OnCreate() {
    const Object& first = templateDot->GetObject();
    // The template doubles as the first dot, so 14 copies complete the row.
    dots = {templateDot};
    while (dots.size() < kDotCount)
        dots.push_back(AddImage(*first.Parent(), first.name).Sized(first.size));
}

void UI_HowToPlay::SetupPanel(const SetupPtr& setup) {
    // The cast gives null for a missing setup as well as for one of another type; the panel then
    // keeps its present page.
    if (const auto own = std::dynamic_pointer_cast<PanelSetup>(setup))
        SetupPage(own->PageType, own->Page);
    else
        Log::Error("Fail");
}

const UI_HowToPlay::HowToPlaySetup* UI_HowToPlay::GetSetup(HowToPlayType type) const {
    return FindChapter(pageSetups, type);
}

void UI_HowToPlay::SetupPage(HowToPlayType type, int page) {
    const HowToPlaySetup* chapter = GetSetup(type);
    // Leaves the panel untouched, and keeps a zero count out of the remainder below.
    if (!chapter || chapter->pages.empty())
        return;
    const int count = static_cast<int>(chapter->pages.size());
    currentPageType = type;
    // C++ remainders take the sign of the dividend, hence the added count. With 4 pages, -1 gives
    // (-1 + 4) % 4 = 3 and 4 gives 0.
    currentPage = (page % count + count) % count;
    // Reads currentPage to choose the marked dot, so it has to follow the assignment above.
    SetDotCount(count);
    gravityArrowText->SetActive(type == HowToPlayType::Extra && currentPage == 0);

    const PageSetup& shown = chapter->pages[currentPage];
    image->sprite = shown.sprite;
    image->SetNativeSize();
    // The member is emptied before the old object goes, so a page without an example does not keep
    // a reference to a destroyed one.
    if (const Ref<Object> old = std::exchange(example, nullptr))
        old->DestroyNow();
    if (shown.example) {
        example = exampleParent->AddChild("Example", shown.example);
        example->SetAsFirstSibling();
    }
    text->SetText(Localizer::GetString(shown.bodyId));
    header->SetText(Localizer::GetString(chapter->headerId));
}

void UI_HowToPlay::SetDotCount(int pageCount) {
    for (int i = 0; i < std::ssize(dots); ++i) {
        dots[i]->GetObject().SetActive(i < pageCount);
        dots[i]->sprite = dotSprites[i == currentPage ? 0 : 1];
    }
}

void UI_HowToPlay::ClickedClose() {
    CanvasController::ReturnToPreviousPanel();
}

// The overview.

void HowToPlayOverviewButton::Setup(Sprite sprite, const std::string& headerId, const std::string& bodyId,
                                    Action onClick) {
    image->sprite = std::move(sprite);
    header->SetText(Localizer::GetString(headerId));
    body->SetText(Localizer::GetString(bodyId));
    // Setup runs again at each showing; without this the handlers would pile up and one press
    // would open the reader several times.
    button->onClick.Clear();
    button->onClick.Add(std::move(onClick));
}

void UI_HowToPlayOverview::OnCreate() {
    for (const auto& chapter : EnumMembers(HowToPlayType{})) {
        // The spacer goes before each button but the first: five chapters get four spacers.
        if (!buttons.empty())
            list->AddChild("Spacer", spacerTemplate);
        buttons.emplace_back(list->AddChild(std::string(chapter.name), buttonTemplate).Get<HowToPlayOverviewButton>());
    }
    SetupButtons();
}

void UI_HowToPlayOverview::SetupButtons() {
    // The index is cast straight to the chapter type, which holds while EnumMembers lists the
    // values in order from 0. A chapter without a setup is skipped. The handler copies the type,
    // so it does not depend on the setup pointer later.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (const HowToPlayBtn* setup = GetSetup(static_cast<HowToPlayType>(i)))
            buttons[i]->Setup(setup->icon, setup->headerId, setup->bodyId,
                              [this, type = setup->setupType] { PressedButton(type); });
}

const UI_HowToPlayOverview::HowToPlayBtn* UI_HowToPlayOverview::GetSetup(HowToPlayType type) const {
    return FindChapter(btnSetups, type);
}

void UI_HowToPlayOverview::PressedButton(HowToPlayType pageToOpen) {
    const auto setup = std::make_shared<UI_HowToPlay::PanelSetup>();
    // Page keeps its default of 0, so a chapter opens at its beginning.
    setup->PageType = pageToOpen;
    CanvasController::OpenPanel(Panels::Menu::HowToPlay, setup, Action(), true);
}

void UI_HowToPlayOverview::ClickedClose() {
    CanvasController::ReturnToPreviousPanel();
}

} // namespace Tumbo
