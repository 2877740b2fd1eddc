#include "backend/EventLog.h"

#include "backend/VTStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace Tumbo::Backend {
namespace {

constexpr char kActiveNumberKey[] = "VTPlugin.events.vtEventsActiveLogFile";

Files::Path PathOf(int number) {
    return VTStorage::PathOf("VTPlugin.events.log." + std::to_string(number));
}

void Require(bool succeeded, const Files::Path& file) {
    if (!succeeded)
        throw StorageError(file);
}

std::string ReadOrThrow(const Files::Path& file) {
    std::optional<std::string> text = Files::Read(file);
    Require(text.has_value(), file);
    return std::move(*text);
}

/// The length of the text up to and including the comma after its last whole event; 0 when it has none. The text has to
/// be read from its start, because a torn event may itself end in a comma.
std::size_t LengthOfWholeEvents(std::string_view text) {
    if (!text.starts_with('['))
        return 0;
    std::size_t eventStart = 1;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = eventStart; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\';
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            if (!Json::accept(text.substr(eventStart, i - eventStart)))
                break;
            eventStart = i + 1;
        }
    }
    return eventStart > 1 ? eventStart : 0;
}

} // namespace

int EventLog::ActiveNumber() {
    // A number that is there and cannot be read must not be guessed: the wrong file would put events out of order.
    if (!activeNumber) {
        const bool isStored = VTStorage::HasKey(kActiveNumberKey);
        activeNumber = isStored && ParseInt(ReadOrThrow(VTStorage::PathOf(kActiveNumberKey))) == 2 ? 2 : 1;
    }
    return *activeNumber;
}

void EventLog::Activate(int number) {
    VTStorage::SetInt(kActiveNumberKey, number);
    activeNumber = number;
}

void EventLog::Append(std::string_view eventText) {
    const int number = ActiveNumber();
    const std::string entry = fmt::format("{}{},", Repair(number) == 0 ? "[" : "", eventText);
    const Files::Path file = PathOf(number);
    Require(Files::Append(file, entry), file);
    SoundSize(number) += entry.size();
}

bool EventLog::HasPendingEvents() const {
    return Files::Size(PathOf(1)) > 0u || Files::Size(PathOf(2)) > 0u;
}

std::string EventLog::BeginUpload() {
    if (Repair(OtherNumber()) == 0) {
        if (Repair(ActiveNumber()) == 0)
            return "[]";
        Activate(OtherNumber());
    }
    std::string body = ReadOrThrow(PathOf(OtherNumber()));
    body.erase(body.find_last_not_of(',') + 1);
    return body + "]";
}

void EventLog::FinishUpload() {
    const Files::Path file = PathOf(OtherNumber());
    Require(Files::Remove(file), file);
}

void EventLog::Drop() {
    ++dropCount;
    for (const int number : {1, 2})
        Require(Files::Remove(PathOf(number)), PathOf(number));
    Activate(1);
}

void EventLog::Repair() {
    Repair(1);
    Repair(2);
}

std::uintmax_t EventLog::Repair(int number) {
    const Files::Path file = PathOf(number);
    if (!Files::Exists(file))
        return SoundSize(number) = 0;
    if (SoundSize(number) > 0 && Files::Size(file) == SoundSize(number))
        return SoundSize(number);

    const std::string text = ReadOrThrow(file);
    const std::size_t length = LengthOfWholeEvents(text);
    if (length < text.size())
        Log::Warning("[EventLog] Cutting {} bytes of a torn event off log {}.", text.size() - length, number);
    // A crash tears at most the event that was being written, but what cannot be read may also be a damaged disk's
    // remains of play that is owed to the player; like any unreadable file, those bytes are kept beside the log.
    if (text.empty())
        Require(Files::Remove(file), file);
    else if (length == 0)
        Require(Files::SetAside(file), file);
    else if (length < text.size())
        Require(Files::KeepAside(file, std::string_view(text).substr(length)) && Files::Truncate(file, length), file);
    return SoundSize(number) = length;
}

} // namespace Tumbo::Backend
