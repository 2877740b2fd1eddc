#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framekeep/singletons/Singletons.h"

namespace Tumbo {

/// The pages of the maker's site. Their addresses carry the access token: never log or show one.
namespace SiteAddress {

/// `path`, such as "/support-vt/", with the plug-in, the application and the token as its query.
std::string Page(std::string_view path);
std::string VoucherShop();
inline std::string Account() {
    return Page("/login/");
}

} // namespace SiteAddress

/// A link in a text, to a page of the maker's site.
struct LinkWebview {
    void OnClick() const;

    std::string linkName;
    /// A path on the site. "{0}" in it stands for the access token.
    std::string url;
};

enum class SiteLink {
    Game_Page,
    Voucher_shop,
    More_info_about_game,
    Privacy_Policy_ingame,
    Consent_Form_BX,
    Consent_Form_VT,
    Concent_Form_Main_sponsor,
    Terms_Conditions,
    Contact_support,
    Closest_voucher,
    Facebook_App,
    Support_URL,
    Marketing_URL,
    Privacy_Policy_appStore,
    Website_Contact_Details_for_users,
    Privacy_Policy,
    Youtube_Promo_Video,
    GAME_ID,
    VENDOR_ID,
    APP_ID,
    APP_KEY,
    Allowed_versions
};

/// Opens site links by their keys in the backend's link table.
class LinkManager : public SingletonCreate<LinkManager> {
public:
    /// A link without a key opens nothing.
    void OpenLink(SiteLink link) const;
    static std::optional<std::string> KeyOf(SiteLink link);
};

} // namespace Tumbo
