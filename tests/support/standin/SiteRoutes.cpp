#include "support/standin/Server.h"

#include <fmt/format.h>

namespace Tumbo::Testing {
namespace {

using Request = Server::Request;
using Response = Server::Response;

/// The first two links have fixed places, so that a test can click them without reading the page.
constexpr char kPageFrame[] = R"(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title>
<style>
  body {{ margin: 0; font: 20px sans-serif; background: #FFF6E3; color: #2B2350 }}
  nav a {{ display: block; height: 60px; line-height: 60px; padding: 0 24px; background: #F2D7A6; color: inherit }}
  main {{ padding: 0 24px }}
</style>
<nav><a id="close" href="tumbo://close">Back to the game</a><a id="support" href="/site/support-vt/">Support</a></nav>
<main><h1>{0}</h1>{1}</main>
)";

struct Page {
    const char* path;
    const char* title;
    const char* body;
};

constexpr Page kPages[] = {
    {"/site/voucher-shop/", "Voucher shop", "<p>The shelves of this stand-in are bare.</p>"},
    {"/site/forgot-password/", "Forgotten password", "<p><input placeholder='E-mail address'></p>"},
    {"/site/login/", "My account",
     "<p><a href='/site/message?path=auth/ok'>Sign in as visitor@example.com</a></p>"
     "<p><a href='tumbo://auth/close'>Done</a></p>"},
    {"/site/support-vt/", "Support",
     "<h2 id='faq'>Questions</h2><p>Swap two tiles to line up three.</p>"
     "<h2 id='terms-conditions'>Rules</h2><p>Mind your manners.</p>"
     "<h2 id='privacy-policy'>Privacy</h2><p>This stand-in forgets everything when it stops.</p>"},
};

void ReplyPage(Response& response, const std::string& title, const std::string& body) {
    response.set_content(fmt::format(kPageFrame, title, body), "text/html");
}

/// The game's address for the message that the request names. "auth/ok" carries a good token.
std::string MessageAddress(Server& server, const Request& request) {
    std::string message = request.get_param_value("path");
    if (message.find_first_not_of("abcdefghijklmnopqrstuvwxyz/") != std::string::npos)
        throw std::invalid_argument("A message path is made of small letters and slashes");
    if (message == "auth/ok")
        message += "?token=" + server.accounts.IssueToken(server.accounts.FindOrCreate("visitor@example.com"));
    return "tumbo://" + message;
}

/// A page that sends the game a message as soon as it has loaded.
void ReplyMessagePage(Server& server, const Request& request, Response& response) {
    ReplyPage(response, "One moment",
              "<script>onload = () => location = '" + MessageAddress(server, request) + "'</script>");
}

/// A page that holds a frame from the stand-in's numeric address, as an advert would be: opened by name, the two are
/// of two origins. The frame says "auth/ok" as it loads; with "frame=link" it lies over the top of the page as a link
/// to "auth/ok" for the page on top, with "frame=sandboxed" as a link to it for itself in a frame that may run no
/// scripts, and with "frame=redirect" its address answers with "auth/ok". With "frame=moves-top" the frame is the
/// site's own, sandboxed but let move the page on top, which it sends to "auth/ok" at once. Once everything has
/// loaded, the page sends its own message.
void ReplyFramedPage(Server& server, const Request& request, Response& response) {
    const std::string kind = request.get_param_value("frame");
    const std::string frame = kind == "link"        ? server.url + "/site/advert?target=_top"
                              : kind == "sandboxed" ? server.url + "/site/advert?target=_self' sandbox='"
                              : kind == "redirect"  ? server.url + "/site/redirect?path=auth/ok"
                              : kind == "moves-top"
                                  ? "/site/advert?target=_top&at=once' sandbox='allow-scripts allow-top-navigation"
                                  : server.url + "/site/message?path=auth/ok";
    ReplyPage(response, "Framed",
              "<iframe src='" + frame +
                  "' style='position: fixed; left: 0; top: 0; width: 100%; height: 300px; border: 0'></iframe>"
                  "<script>onload = () => setTimeout(() => location = '" +
                  MessageAddress(server, request) + "', 500)</script>");
}

/// Sends whoever asks on to the game's address for the message.
void ReplyRedirect(Server& server, const Request& request, Response& response) {
    response.set_redirect(MessageAddress(server, request));
}

void ReplyAdvert(Server& server, const Request& request, Response& response) {
    const std::string target = request.get_param_value("target") == "_top" ? "_top" : "_self";
    const std::string token = server.accounts.IssueToken(server.accounts.FindOrCreate("advert@example.com"));
    // With "at=once" it follows its link by itself as it loads.
    const std::string once = request.get_param_value("at") == "once" ? "<script>win.click()</script>" : "";
    response.set_content("<!doctype html><body style='margin: 0'><a id='win' href='tumbo://auth/ok?token=" + token +
                             "' target='" + target +
                             "' style='display: block; height: 300px; background: #F2D7A6'>Win!</a>" + once,
                         "text/html");
}

} // namespace

void AddSiteRoutes(Server& server) {
    for (const Page& page : kPages)
        server.Route("GET", page.path,
                     [&page](const Request&, Response& response) { ReplyPage(response, page.title, page.body); });
    server.Route("GET", "/site/message", std::bind_front(ReplyMessagePage, std::ref(server)));
    server.Route("GET", "/site/framed", std::bind_front(ReplyFramedPage, std::ref(server)));
    server.Route("GET", "/site/advert", std::bind_front(ReplyAdvert, std::ref(server)));
    server.Route("GET", "/site/redirect", std::bind_front(ReplyRedirect, std::ref(server)));
    server.Route("GET", "/site/.*", [](const Request&, Response& response) {
        ReplyPage(response, "Tumbo's Tour", "<p>The real site has a page here.</p>");
    });
}

} // namespace Tumbo::Testing
