/*
 * Collects the program's log lines and shows them in an overlay that stays across scenes. Each
 * message arrives through the subscription made in OnCreate, is stored with its type and stack
 * trace, and leads to a rebuild of the whole text; clearing and changing a filter rebuild it as
 * well. Update handles only the look: the fade on each frame, and the layout when the canvas width
 * changes or OnCloseButton asks for it. Game log lines are kept in a separate list and appear only
 * in a rebuild that was told to include them.
 */
#include "tools/debug/LogTraceWindow.h"

#include <ranges>

#include <execinfo.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "theme/Theme.h"

namespace Tumbo {
namespace {

// The panel's opacity while faded, so it stays three quarters opaque.
constexpr float kTransparentAlpha = .75f;
constexpr float kFadeSeconds = .2f;
// Only spares early reallocations; the limit on the text is maxLength.
constexpr std::size_t kStartCapacity = 8096;
/// Above the loading screen and the adverts.
constexpr int kSortingOrder = 10'000;

PerRun<Ref<LogTraceWindow>> instance;

LogType TypeOf(LogLevel level) {
    using enum LogType;
    // The level's number is the index: 0 and 1 become Log, 2 Warning, 3 and 4 Error, 5 Exception.
    // A new or moved level needs this list changed too, and at() throws for a number beyond it.
    return std::array{Log, Log, Warning, Error, Error, Exception}.at(static_cast<std::size_t>(level));
}

/// Offsets into the program, for addr2line.
std::string StackTrace() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The array and its strings are one allocation, so a single free releases them all. If it
    // fails, the pointer is null and the span below is empty.
    const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    for (const std::string_view line : std::span(lines.get(), lines ? static_cast<std::size_t>(count) : 0))
        if (const auto open = line.find("(+"), close = line.find(')'); open < close)
            trace.append(line.substr(open + 1, close - open - 1)).append(" ");
    return trace;
}

} // namespace

Ref<LogTraceWindow> LogTraceWindow::Instance() {
    return *instance;
}

void LogTraceWindow::AddGameLog(const std::string& s, bool printToLog) {
    if (printToLog)
        Log::Info(s);
    // Works without a window too, in which case the line is not stored. Storing one doesn't
    // rebuild the text.
    if (const auto window = Instance())
        window->gameLog.push_back(s + "\n");
}

void LogTraceWindow::OnCreate() {
    Log::Messages().Add(this, [this](LogLevel level, const std::string& text) {
        // The trace is taken here, inside the handler, because the call stack is gone once the
        // message is merely stored.
        LogMessageRecieved(text, StackTrace(), TypeOf(level));
    });
    instance = this;
    GetObject().KeepAcrossScenes();
}

void LogTraceWindow::Update() {
    // The distance between the two opacities, .25, is covered in .2 seconds of real time: a frame
    // of .02 seconds moves .025, so ten frames complete the fade.
    const float step = (1.f - kTransparentAlpha) * Time::RealDelta() / kFadeSeconds;
    panel->color.a = MoveTowards(panel->color.a, isTransparent ? kTransparentAlpha : 1.f, step);

    const float canvasWidth = GetObject().RectSize().x;
    // Stores the new width and compares the old one in one step, so the layout below runs only
    // after a change.
    if (std::exchange(oldCanvasWidth, canvasWidth) == canvasWidth)
        return;
    Object& box = panel->GetObject().At(0.f, 0.f);
    // Open, the box spans the bottom edge at its full height. Closed, it shrinks to the button,
    // which remains to open it again.
    if (isVisible)
        box.Anchored(Anchor::kBottomLeft, Anchor::kBottomRight).Pivoted(Anchor::kBottom).Sized(0.f, visibleHeight);
    else // between the level editor's rows, which take both lower corners
        box.Docked(Anchor::kBottom).Sized(CloseButton->size);
    ScrollviewContainer->SetActive(isVisible);
    ButtonsContainer->SetActive(isVisible);
}

void LogTraceWindow::LogMessageRecieved(std::string condition, std::string stackTrace, LogType type) {
    allMessages.push_back({type, std::move(condition), std::move(stackTrace)});
    RebuildText();
}

void LogTraceWindow::OnCloseButton() {
    isVisible = !isVisible;
    // No canvas has this width, so the next Update sees a change and applies the new layout.
    oldCanvasWidth = -1.f;
}

void LogTraceWindow::OnClearButton() {
    allMessages.clear();
    gameLog.clear();
    RebuildText();
}

void LogTraceWindow::OnToggleTransparency(bool /*on*/) {
    // Flips the state whatever the toggle reports, so the toggle must start out in step with it.
    isTransparent = !isTransparent;
}

void LogTraceWindow::Show(bool& flag, bool on) {
    // Filters only affect what is shown. The messages remain stored, so switching a type on again
    // brings back its earlier ones.
    flag = on;
    RebuildText();
}

bool LogTraceWindow::IsShown(LogType type) const {
    // Indexed by the type's number, as are the colours in Formatted; both follow the order of
    // LogType. The second type has no switch and is always shown.
    return std::array{showErrors, true, showWarnings, showLogs, showExceptions}.at(static_cast<std::size_t>(type));
}

std::string LogTraceWindow::Formatted(const LogMessage& message) const {
    constexpr std::array kColors{"brown", "orange", "yellow", "white", "magenta"};
    return fmt::format("<color={}>{}{}</color>\n", kColors.at(static_cast<std::size_t>(message.type)),
                       message.condition, showStackTrace ? "\n" + message.stackTrace : "");
}

void LogTraceWindow::RebuildText() {
    // Showing a text can itself log a line. That one is stored, and shown by the next rebuild.
    if (std::exchange(rebuilding, true))
        return;
    std::string text;
    text.reserve(kStartCapacity);
    const auto append = [&](const std::string& entry) {
        // With a limit of 100 and 60 characters so far, an entry of 39 fits and one of 40 doesn't.
        const bool fits = text.size() + entry.size() < maxLength;
        if (fits)
            text += entry;
        return fits;
    };

    // Reading the flag also clears it, so the game log is shown once and the next rebuild leaves
    // it out.
    if (std::exchange(ShowGameLogNextTime, false)) {
        text = "<color=lightblue>GAME LOG:\n";
        for (const std::string& line : std::views::reverse(gameLog))
            if (!append(line))
                break;
        // Added without regard to the limit, as the colour would otherwise run on into the
        // messages.
        text += "</color>\n";
    }
    // The newest come first, so the limit cuts off the oldest. The first entry that doesn't fit
    // ends the loop, even if an older, shorter one would, which leaves no gaps; filtered messages
    // are just passed over.
    for (const LogMessage& message : std::views::reverse(allMessages))
        if (IsShown(message.type) && !append(Formatted(message)))
            break;
    textField->SetText(std::move(text));
    // Released only after SetText, so that a line logged by it doesn't start a rebuild within this
    // one.
    rebuilding = false;
}

void BuildLogTraceWindow(Object& root) {
    using namespace Theme;
    constexpr Vec2 kButton{84, 52};
    constexpr Font kChip = kCaption.Sized(19);

    MakeCanvas(root, kSortingOrder);
    auto& window = root.Add<LogTraceWindow>();
    window.visibleHeight = 560;
    window.panel = AddImage(root, "Panel", Color::Hex(0x0C0A18));
    Object& panel = window.panel->GetObject();
    window.CloseButton =
        AddTextButton(panel, "Log", Plain("Log"), [&window] { window.OnCloseButton(); }, {Hue::Blue, kButton})
            .Docked(Anchor::kBottomLeft);

    // The last inset, 52 + 8 = 60, keeps the messages clear of the buttons below them.
    const auto list = AddScrollList(panel, "Messages", {.stretch = true}).Stretched(10, 8, 10, kButton.y + 8);
    window.ScrollviewContainer = list;
    window.textField = AddLabel(*list->content, "Text", {}, {.size = 18, .align = TextAlign::TopLeft});
    window.textField->GetObject().Add<FitToText>();

    Object& buttons = AddRow(panel, "Buttons", {.spacing = 3})
                          .Docked(Anchor::kBottomRight)
                          .Sized(kScreenSize.x - kButton.x, kButton.y);
    window.ButtonsContainer = buttons;
    const auto addToggle = [&](const char* name, bool on, void (LogTraceWindow::*handler)(bool)) {
        const auto toggle = AddToggle(buttons, name, "ui/rounded", "ui/rounded").Sized(74, 44);
        toggle.GetObject().Get<Image>()->color = kNight;
        toggle->checkmark->Stretched().Get<Image>()->color = kLeaf;
        // Silently and before the handler is added, so that setting up the "Fade" toggle doesn't
        // flip the state it displays.
        toggle->SetOnSilently(on);
        toggle->onValueChanged.Add(&window, handler);
        AddValue(toggle, "Caption", name, kChip).Stretched(3);
    };
    addToggle("Logs", window.showLogs, &LogTraceWindow::OnToggleLogs);
    addToggle("Warn", window.showWarnings, &LogTraceWindow::OnToggleWarnings);
    addToggle("Errors", window.showErrors, &LogTraceWindow::OnToggleErrors);
    addToggle("Faults", window.showExceptions, &LogTraceWindow::OnToggleException);
    addToggle("Stack", window.showStackTrace, &LogTraceWindow::OnToggleStackTrace);
    addToggle("Fade", window.isTransparent, &LogTraceWindow::OnToggleTransparency);
    AddTextButton(buttons, "Game", Plain("Game"), [&window] { window.OnGameLogBuTttonClick(); }, {Hue::Blue, kButton});
    AddTextButton(buttons, "Clear", Plain("Clear"), [&window] { window.OnClearButton(); }, {Hue::Red, kButton});
}

} // namespace Tumbo
