/*
 * Builds the three popups out of the theme's widgets. Each builder adds its panel component to the
 * root, lays a window over it and fills the window's body in order. The buttons hold a reference
 * to the panel and call its methods, so the panel has to live as long as they do.
 */
#include "meta/popups/UI_Credits.h"
#include "meta/popups/UI_FollowUsPopup.h"
#include "meta/popups/UI_RateApp.h"
#include "theme/Theme.h"

namespace Tumbo {

using namespace Theme;

void BuildCredits(Object& root) {
    auto& panel = root.Add<UI_Credits>();
    const Window window = AddWindow(panel, {.title = "Credits_Title",
                                            .onClose = [&panel] { panel.ButtonCloseClick(); },
                                            .ribbon = Hue::Blue,
                                            .host = Act::Tea});
    const auto list = AddList(window.body, "Credits", 600, 14);
    Object& content = *list->content;
    // Adds a heading and its paragraph to the list. The name serves both objects: "Makers" gives
    // one called "MakersHeading" and one called "Makers".
    const auto section = [&content](const char* name, const char* heading, const char* body) {
        AddHeading(content, std::string(name) + "Heading", heading);
        AddParagraph(content, name, body, kSmall.Colored(kInk));
    };
    section("Makers", "Credits_MakersHeading", "Credits_Makers");
    section("Libraries", "Credits_LibrariesHeading", "Credits_Libraries");
    section("Font", "Credits_FontHeading", "Credits_Font");
    section("Sound", "Credits_SoundHeading", "Credits_Sound");
    // The button is a child of the window's body and not of the list, so it is not one of the
    // sections.
    AddTextButton(window.body, "Ok", "Credits_Close", [&panel] { panel.ButtonCloseClick(); });
}

void BuildFollowUsPopup(Object& root) {
    auto& panel = root.Add<UI_FollowUsPopup>();
    const Window window = AddWindow(panel, {.title = "FollowUs_Title",
                                            .onClose = [&panel] { panel.OnCloseButtonClicked(); },
                                            .ribbon = Hue::Purple,
                                            .host = Act::Yes});
    AddParagraph(window.body, "Body", "FollowUs_Body");
    Object& networks = AddStrip(window.body, "Networks", 150, 36);
    // The three icons are general ones, so the hue and the text key are what tell the networks
    // apart.
    AddRoundButton(
        networks, "Facebook", "icons/friends", [&panel] { panel.OnFacebookClick(); }, Hue::Blue, "FollowUs_Facebook");
    AddRoundButton(
        networks, "Instagram", "icons/star", [&panel] { panel.OnInstagramClick(); }, Hue::Pink, "FollowUs_Instagram");
    AddRoundButton(
        networks, "Twitter", "icons/bell", [&panel] { panel.OnTwitterClick(); }, Hue::Teal, "FollowUs_Twitter");
    // This button and the window's own close button both end in Close, so the action waiting for
    // the popup to hide follows either way.
    AddTextButton(window.body, "Later", "FollowUs_Later", [&panel] { panel.Close(); }, {Hue::Grey, kMediumButton});
}

void BuildRateApp(Object& root) {
    auto& panel = root.Add<UI_RateApp>();
    const Window window = AddWindow(panel, {.title = "RateApp_Title",
                                            .onClose = [&panel] { panel.ButtonCloseClicked(); },
                                            .ribbon = Hue::Gold,
                                            .host = Act::Cheer});
    // The three stars are a fixed picture. No handler is attached and the rating is not kept, so
    // they do not take the player's answer.
    AddStarRating(window.body, "Stars", 150)->SetCount(3);
    AddParagraph(window.body, "Body", "RateApp_Body");
    // Only this button opens the store. The one below and the window's close button go straight to
    // the hub.
    AddTextButton(window.body, "RateNow", "RateApp_RateNow", [&panel] { panel.ButtonRateNowClicked(); });
    AddTextButton(window.body, "Later", "RateApp_Later", [&panel] { panel.ButtonLaterClicked(); },
                  {Hue::Grey, kMediumButton});
}

} // namespace Tumbo
