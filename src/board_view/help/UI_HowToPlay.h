#pragma once

#include "engine/graphics/Texture.h"
#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo {

class Button;
class Image;
class Label;

/// One chapter of the manual, a page at a time. The canvas owns it.
class UI_HowToPlay : public UI_PanelBase {
public:
    enum class HowToPlayType { Match, Boosters, Powerups, Blockers, Extra };

    struct PageSetup {
        Sprite sprite;
        std::string bodyId;
        /// Builds a scrap of board to stand beside the picture; there need be none.
        Template example;
    };
    struct HowToPlaySetup {
        HowToPlayType setupType;
        std::string headerId;
        std::vector<PageSetup> pages;
    };
    struct PanelSetup : PanelSetupBase {
        int Page = 0;
        HowToPlayType PageType = HowToPlayType::Match;
    };

    static void BuildTemplate(Object& root);

    void SetupPanel(const SetupPtr& setup) override;
    /// Page numbers wrap round at both ends.
    void SetupPage(HowToPlayType type, int page);
    /// Null when there is no such chapter.
    const HowToPlaySetup* GetSetup(HowToPlayType type) const;
    void ClickedNext() { SetupPage(currentPageType, currentPage + 1); }
    void ClickedPrevious() { SetupPage(currentPageType, currentPage - 1); }
    void ClickedClose();

    Ref<Label> header, text;
    Ref<Image> image;
    Ref<Object> exampleParent;
    std::vector<HowToPlaySetup> pageSetups;
    /// For the current page, and for the others.
    std::array<Sprite, 2> dotSprites;
    Ref<Image> templateDot;
    /// Shown on the first page of the last chapter only.
    Ref<Object> gravityArrowText;

private:
    void OnCreate() override;
    void SetDotCount(int pageCount);

    std::vector<Ref<Image>> dots;
    Ref<Object> example;
    HowToPlayType currentPageType = HowToPlayType::Match;
    int currentPage = 0;
};

/// A chapter's button in the overview. Its object owns it.
class HowToPlayOverviewButton : public Component {
public:
    void Setup(Sprite sprite, const std::string& headerId, const std::string& bodyId, Action onClick);

    Ref<Button> button;
    Ref<Image> image;
    Ref<Label> header, body;
};

/// The manual's table of contents. The canvas owns it.
class UI_HowToPlayOverview : public UI_PanelBase {
public:
    using HowToPlayType = UI_HowToPlay::HowToPlayType;

    struct HowToPlayBtn {
        HowToPlayType setupType;
        Sprite icon;
        std::string headerId, bodyId;
    };

    static void BuildTemplate(Object& root);

    /// Null when there is no such chapter.
    const HowToPlayBtn* GetSetup(HowToPlayType type) const;
    void PressedButton(HowToPlayType pageToOpen);
    void ClickedClose();

    /// Where the buttons go, with a spacer between each two.
    Ref<Object> list;
    Template buttonTemplate, spacerTemplate;
    std::vector<HowToPlayBtn> btnSetups;

private:
    void OnCreate() override;
    /// The language may have changed since it was last open.
    void OnShowStarted() override { SetupButtons(); }
    void SetupButtons();

    std::vector<Ref<HowToPlayOverviewButton>> buttons;
};

constexpr auto EnumMembers(UI_HowToPlay::HowToPlayType) {
    using enum UI_HowToPlay::HowToPlayType;
    return NamedMembers<Match, Boosters, Powerups, Blockers, Extra>();
}

} // namespace Tumbo
