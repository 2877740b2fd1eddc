#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Tumbo {

class Image;
class Label;

enum class LogType { Error, Assert, Warning, Log, Exception };

/// An on-screen console for testers, at the bottom of the screen: the log, newest first and coloured by kind, and a
/// game log of lines that code adds on purpose. It lasts for the run.
class LogTraceWindow : public Component {
public:
    struct LogMessage {
        LogType type;
        std::string condition;
        std::string stackTrace;
    };

    static Ref<LogTraceWindow> Instance();
    static void AddGameLog(const std::string& s, bool printToLog);

    void LogMessageRecieved(std::string condition, std::string stackTrace, LogType type);

    void OnCloseButton();
    void OnClearButton();
    void OnToggleLogs(bool on) { Show(showLogs, on); }
    void OnToggleWarnings(bool on) { Show(showWarnings, on); }
    void OnToggleErrors(bool on) { Show(showErrors, on); }
    void OnToggleException(bool on) { Show(showExceptions, on); }
    void OnToggleStackTrace(bool on) { Show(showStackTrace, on); }
    /// Flips, whatever it is given.
    void OnToggleTransparency(bool on);
    /// Puts the game log on top, until the next message.
    void OnGameLogBuTttonClick() { Show(ShowGameLogNextTime, true); }

    bool showLogs = false, showWarnings = true, showErrors = true, showExceptions = true;
    bool showStackTrace = false, isTransparent = false, isVisible = false;
    std::size_t maxLength = 12288;
    float visibleHeight = 0.f;
    Ref<Label> textField;
    Ref<Image> panel;
    Ref<Object> CloseButton, ScrollviewContainer, ButtonsContainer;

private:
    void OnCreate() override;
    void Update() override;

    void Show(bool& flag, bool on);
    bool IsShown(LogType type) const;
    std::string Formatted(const LogMessage& message) const;
    void RebuildText();

    std::vector<LogMessage> allMessages;
    std::vector<std::string> gameLog;
    bool ShowGameLogNextTime = false;
    bool rebuilding = false;
    float oldCanvasWidth = 0.f;
};

void BuildLogTraceWindow(Object& root);

} // namespace Tumbo
