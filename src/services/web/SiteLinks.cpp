/*
 * Builds the addresses of the site's pages and turns links into the keys by which the backend
 * opens them. SiteAddress puts together a page with its query, LinkWebview fills the token into
 * its own path and opens the web view, and LinkManager looks a SiteLink up in two tables. The
 * token is escaped before it enters an address, and the word "empty" takes its place when there is
 * none.
 */
#include "services/web/SiteLinks.h"

#include "backend/VTSettings.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "state/BackendAdapter.h"

namespace Tumbo {
namespace {

using Backend::VTSettings;

// `moreQuery` goes in as it stands, so it must be empty or begin with "&", as in "&id=7", and be
// escaped already.
std::string PageWith(std::string_view path, const std::string& moreQuery) {
    return fmt::format("{}{}?plugin={}&application_id={}{}&token={}", VTSettings::vtAuthWebBaseURL(), path,
                       VTSettings::vtWebPluginId(), VTSettings::vtApplicationID(), moreQuery,
                       Http::Escape(VTSettings::vtAuthToken().value_or("empty")));
}

/// Puts the token in for "{0}". Doubled braces are single ones; with any other brace the address stays as it is.
std::string WithToken(const std::string& address, const std::string& token) {
    // With the token T, "/a/{0}" becomes "/a/T", while "{{0}}" becomes "{0}" without a token.
    // "/{0}/{1}" comes back whole and unfilled, because the original is returned and not the part
    // built so far.
    std::string filled;
    for (std::string_view rest = address; !rest.empty();) {
        const bool placeholder = rest.starts_with("{0}"), doubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (!placeholder && !doubled && (rest.front() == '{' || rest.front() == '}'))
            return address;
        filled += placeholder ? token : rest.substr(0, 1);
        rest.remove_prefix(placeholder ? 3 : doubled ? 2 : 1);
    }
    return filled;
}

using LinkRow = std::pair<SiteLink, const char*>;

constexpr LinkRow kLinkKeys[] = {
    {SiteLink::Game_Page, "vt_game_page"},
    {SiteLink::Voucher_shop, "vt_voucher_shop"},
    {SiteLink::More_info_about_game, "vt_game_info"},
    {SiteLink::Privacy_Policy_ingame, "vt_brixmoor_privacy"},
    {SiteLink::Consent_Form_BX, "vt_consent_brixmoor"},
    {SiteLink::Consent_Form_VT, "vt_consent_vantrel"},
    {SiteLink::Terms_Conditions, "vt_brixmoor_terms"},
    {SiteLink::Contact_support, "vt_brixmoor_support"},
    {SiteLink::Closest_voucher, "vt_voucher_closest"},
    {SiteLink::Facebook_App, "vt_facebook_app"},
    {SiteLink::Support_URL, "brixmoor_support"},
    {SiteLink::Privacy_Policy_appStore, "vt_brixmoor_privacy"},
    {SiteLink::Privacy_Policy, "vt_brixmoor_privacy"},
    {SiteLink::Youtube_Promo_Video, "vt_promo_video"},
    {SiteLink::GAME_ID, "vt_brixmoor_game_live"},
    {SiteLink::VENDOR_ID, "vt_brixmoor_vendor_live"},
};

/// These keys are the values of settings.
constexpr LinkRow kLinkSettings[] = {
    {SiteLink::Marketing_URL, "links.domain"},
    {SiteLink::Website_Contact_Details_for_users, "links.domain"},
    {SiteLink::APP_ID, "links.appId"},
    {SiteLink::APP_KEY, "links.appKey"},
};

} // namespace

std::string SiteAddress::Page(std::string_view path) {
    return PageWith(path, {});
}

std::string SiteAddress::VoucherShop() {
    return PageWith("/voucher-shop/", "&id=" + VTSettings::vtShopID());
}

void LinkWebview::OnClick() const {
    const std::string address = VTSettings::vtAuthWebBaseURL() + url;
    const std::string token = VTSettings::vtAuthToken().value_or("");
    // Logged before WithToken runs, so the log shows the placeholder and not the token.
    Log::Info("Opening webview with url: {}", address);
    BackendAdapter::Instance()->OpenWebView(WithToken(address, token.empty() ? "empty" : Http::Escape(token)));
}

std::optional<std::string> LinkManager::KeyOf(SiteLink link) {
    for (const auto& [member, key] : kLinkKeys)
        if (member == link)
            return key;
    for (const auto& [member, setting] : kLinkSettings)
        if (member == link)
            return Settings::Text(setting);
    // Concent_Form_Main_sponsor and Allowed_versions stand in neither table and end here.
    return std::nullopt;
}

void LinkManager::OpenLink(SiteLink link) const {
    if (const auto key = KeyOf(link))
        BackendAdapter::Instance()->OpenLink(*key);
}

} // namespace Tumbo
