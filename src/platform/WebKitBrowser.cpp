#include "platform/WebKitBrowser.h"

#include "engine/core/BuildInfo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/graphics/GraphicsDevices.h"

namespace Tumbo::Platform {
namespace {

/// The keys that type no text: letters reach the page as the text that they type.
const char* KeyName(KeyCode key) {
    switch (key) {
    case KeyCode::Return: return "Return";
    case KeyCode::Escape: return "Escape";
    case KeyCode::Backspace: return "Backspace";
    case KeyCode::Delete: return "Delete";
    case KeyCode::Tab: return "Tab";
    case KeyCode::Left: return "Left";
    case KeyCode::Right: return "Right";
    case KeyCode::Up: return "Up";
    case KeyCode::Down: return "Down";
    case KeyCode::Home: return "Home";
    case KeyCode::End: return "End";
    default: return nullptr;
    }
}

/// The shell's status for a program that could not be run, given by the child when its exec fails.
constexpr int kCouldNotRun = 127;
/// How many milliseconds an ended helper may take to be collected before the log says so without its status.
constexpr int kEndingTries = 100;

/// One page, and the process that shows it.
class HelperPage : public WebPage {
public:
    explicit HelperPage(const std::filesystem::path& helper) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            Lose("no socket for the browser");
            return;
        }
        // Only what is safe between fork and exec happens in the child.
        const char* program = helper.c_str();
        pid = fork();
        if (pid == 0) {
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0)
                dup2(quiet, STDERR_FILENO);
            execl(program, program, nullptr);
            _exit(kCouldNotRun);
        }
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            Lose("the browser could not start");
            return;
        }
        socket = ends[0];
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    }

    ~HelperPage() override {
        if (socket >= 0)
            close(socket);
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    void Load(const std::string& url) override { Tell("load " + OneLine(url)); }
    void Resize(Vec2 newSize) override {
        size = newSize;
        Tell(fmt::format("size {} {}", std::lround(size.x), std::lround(size.y)));
    }
    void Send(const InputEvent& event) override {
        std::visit(
            [this](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, PointerPressed>)
                    TellPoint("down", e.position);
                else if constexpr (std::is_same_v<E, PointerReleased>)
                    TellPoint("up", e.position);
                else if constexpr (std::is_same_v<E, PointerMoved>)
                    TellPoint("move", e.position);
                else if constexpr (std::is_same_v<E, WheelTurned>)
                    Tell(fmt::format("wheel {} {}", e.notches.x, -e.notches.y));
                else if constexpr (std::is_same_v<E, KeyPressed>) {
                    if (const char* name = KeyName(e.key))
                        Tell(std::string("key ") + name);
                } else if constexpr (std::is_same_v<E, TextTyped>)
                    Tell("text " + OneLine(e.utf8));
            },
            event);
    }
    bool CanGoBack() const override { return canGoBack; }
    void GoBack() override { Tell("back"); }
    void CleanCache() override { Tell("clean"); }

    std::vector<News> Poll() override {
        Read();
        return std::exchange(news, {});
    }

    const Bitmap* NewPicture() override { return std::exchange(fresh, false) ? &picture : nullptr; }

private:
    static std::string OneLine(std::string text) {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }

    void TellPoint(const char* what, Vec2 position) {
        // The game counts from the bottom, the page from the top.
        Tell(fmt::format("{} {} {}", what, position.x, size.y - position.y));
    }

    void Tell(const std::string& line) {
        if (socket < 0)
            return;
        const std::string framed = line + "\n";
        // A helper that could not start, or has ended, may be found so here, before its output has been read: its
        // end is then the cause, and only one that is still there has merely stopped listening.
        if (send(socket, framed.data(), framed.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(framed.size()))
            Lose(HowItEnded("the browser stopped listening").c_str());
    }

    /// The helper keeps its chatter, and the toolkit's, to itself: how it ended is what the log can say of it, or
    /// `otherwise` while it cannot be told.
    std::string HowItEnded(const char* otherwise = "the browser has ended") {
        int status = 0;
        // Its output closes a moment before its exit can be collected: that moment is waited for, a little longer
        // left to the destructor.
        pid_t ended = 0;
        for (int tries = 0; pid > 0 && ended == 0 && tries < kEndingTries; ++tries)
            if ((ended = waitpid(pid, &status, WNOHANG)) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (pid <= 0 || ended != pid)
            return otherwise;
        pid = -1;
        if (WIFSIGNALED(status))
            return fmt::format("the browser was ended by signal {} ({})", WTERMSIG(status),
                               strsignal(WTERMSIG(status)));
        if (WEXITSTATUS(status) == kCouldNotRun)
            return "the browser could not start";
        return fmt::format("the browser has ended with status {}", WEXITSTATUS(status));
    }

    void Lose(const char* why) {
        if (lost)
            return;
        lost = true;
        Log::Warning("Web view: {}", why);
        news.emplace_back(Lost{});
        if (socket >= 0)
            close(std::exchange(socket, -1));
    }

    void Read() {
        char buffer[1 << 16];
        while (socket >= 0) {
            const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
            if (got > 0) {
                inbox.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                Lose(HowItEnded().c_str());
            break;
        }
        while (TakeOne()) {
        }
    }

    /// Handles the first whole piece of news in the inbox.
    bool TakeOne() {
        const std::size_t end = inbox.find('\n');
        if (end == std::string::npos)
            return false;
        std::istringstream line(inbox.substr(0, end));
        std::string kind;
        line >> kind;
        if (kind == "picture") {
            int width = 0, height = 0;
            line >> width >> height;
            const std::size_t bytes = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4;
            if (inbox.size() < end + 1 + bytes)
                return false;
            picture.width = width;
            picture.height = height;
            picture.pixels.resize(bytes / 4);
            std::memcpy(picture.pixels.data(), inbox.data() + end + 1, bytes);
            fresh = true;
            inbox.erase(0, end + 1 + bytes);
            return true;
        }
        std::string rest;
        std::getline(line >> std::ws, rest);
        if (kind == "finished") {
            int status = 0;
            const auto blank = rest.find(' ');
            std::from_chars(rest.data(), rest.data() + rest.size(), status);
            news.emplace_back(Finished{status, blank == std::string::npos ? "" : rest.substr(blank + 1)});
        } else if (kind == "message") {
            const auto blank = rest.find(' ');
            if (blank != std::string::npos)
                news.emplace_back(WebMessage::Parse(rest.substr(blank + 1), rest.substr(0, blank)));
        } else if (kind == "close") {
            news.emplace_back(CloseWanted{});
        } else if (kind == "history") {
            canGoBack = rest == "1";
        }
        inbox.erase(0, end + 1);
        return true;
    }

    pid_t pid = -1;
    int socket = -1;
    std::string inbox;
    std::vector<News> news;
    Bitmap picture;
    Vec2 size{0.f, 0.f};
    bool fresh = false, canGoBack = false, lost = false;
};

class WebKitBrowser : public WebViewDevice {
public:
    explicit WebKitBrowser(std::filesystem::path helper) : helper(std::move(helper)) {}
    std::unique_ptr<WebPage> NewPage() override { return std::make_unique<HelperPage>(helper); }

private:
    std::filesystem::path helper;
};

} // namespace

std::shared_ptr<WebViewDevice> MakeWebKitBrowser(std::filesystem::path helper) {
    return std::make_shared<WebKitBrowser>(std::move(helper));
}

std::filesystem::path WebHelperProgram() {
    return BuildInfo::HelperProgram("tumbo-webview");
}

} // namespace Tumbo::Platform
