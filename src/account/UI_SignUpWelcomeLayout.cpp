/*
 * Builds the widget trees of both panels: the panel component goes onto the root first, then a
 * themed window is filled from top to bottom and its clicks are wired to the panel's methods. The
 * age question also stores its text and three buttons in the panel's fields for later use. The
 * click handlers hold the panel by reference, so it must outlive its buttons.
 */
#include "account/UI_SignUpWelcome.h"
#include "theme/Theme.h"

namespace Tumbo {

using namespace Theme;

void UI_SignUpWelcome::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_SignUpWelcome>();
    const Window window =
        AddWindow(panel, {.title = "Welcome_Title", .onClose = [&panel] { panel.ClickedClose(); }, .host = Act::Wave});
    AddParagraph(window.body, "Greeting", "Welcome_Greeting", kHeading);
    AddTextButton(window.body, "Skip", "Welcome_Skip", [&panel] { panel.ClickedSkip(); });

    AddHeading(window.body, "Account", "Welcome_Account");
    Object& gains = AddInsetStrip(window.body, "Gains", 140, 10);
    AddIcon(gains, "Vouchers", "icons/voucher");
    AddText(gains, "Text", "Welcome_Gains", kBody.Sized(26).Aligned(TextAlign::Left)).Sized(380, 116);

    Object& ways = AddStrip(window.body, "Ways", 90, 12);
    // Two buttons of 254 with the gap of 12 between them take 520 of the width.
    constexpr Vec2 kWaySize{254, 88};
    AddTextButton(ways, "Next", "Welcome_Email", [&panel] { panel.ClickedNext(); },
                  {Hue::Blue, kWaySize, "icons/mail"});
    AddTextButton(ways, "Social", "Welcome_Social", [&panel] { panel.ClickedFacebookButton(); },
                  {Hue::Purple, kWaySize, "icons/friends"});
}

void UI_AreYou18::BuildTemplate(Object& root) {
    auto& panel = root.Add<UI_AreYou18>();
    const Window window = AddWindow(panel, {.title = "AreYou18_Title", .ribbon = Hue::Blue, .host = Act::Think});
    AddParagraph(window.body, "Question", "AreYou18_Question", kNumber);
    panel.bodyText = AddParagraph(window.body, "Explanation", "AreYou18_Explanation");

    Object& answers = AddStrip(window.body, "Answers", kMediumButton.y);
    panel.noButton =
        AddTextButton(answers, "No", "AreYou18_No", [&panel] { panel.ButtonNoClicked(); }, {Hue::Blue, kMediumButton});
    panel.yesButton =
        AddTextButton(answers, "Yes", "AreYou18_Yes", [&panel] { panel.ButtonYesClicked(); }, {.size = kMediumButton});
    // OK belongs to the explanation that a click on No brings up, and it is this button, not No,
    // that answers the question with false.
    panel.okButton =
        AddTextButton(answers, "Ok", "AreYou18_Ok", [&panel] { panel.ButtonOKClicked(); }, {.size = kMediumButton});
}

} // namespace Tumbo
