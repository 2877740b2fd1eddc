#include "backend/EventLog.h"

#include "backend/VTStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <algorithm>

namespace Tumbo::Backend {
namespace {

constexpr char kActiveNumberKey[] = "VTPlugin.events.vtEventsActiveLogFile";
constexpr std::size_t kIdLength = 36;

Files::Path PathOf(int number) {
    return VTStorage::PathOf("VTPlugin.events.log." + std::to_string(number));
}

std::string IdKey(int number) {
    return "VTPlugin.events.id." + std::to_string(number);
}

bool IsId(std::string_view text) {
    return text.size() == kIdLength &&
           std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == '-'; });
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

/// The index of the comma that ends the event beginning at `start`, or npos when none does. The text has to be read
/// from the event's start, because a string in it may hold commas and braces.
std::size_t EndOfEvent(std::string_view text, std::size_t start) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = start; i < text.size() && text[i] != '\0'; ++i) {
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
            return i;
        }
    }
    return std::string_view::npos;
}

/// An event as the game writes one, and not a part of one: an object with a name. After damage, reading goes on at
/// the first such.
bool IsGameEvent(std::string_view piece) {
    // The JSON reader takes a zero byte for the end of the text, and what follows one would go unread into the upload.
    if (piece.find('\0') != std::string_view::npos)
        return false;
    const std::optional<Json> event = ParseJson(piece);
    return event && event->is_object() && event->contains("evt") && (*event)["evt"].is_string();
}

std::size_t NextGameEvent(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('{', from); at != std::string_view::npos; at = text.find('{', at + 1))
        if (const std::size_t end = EndOfEvent(text, at); end != std::string_view::npos)
            if (IsGameEvent(text.substr(at, end - at)))
                return at;
    return std::string_view::npos;
}

/// A log's text taken apart. A crash tears at most the event that was being written, at the end; a damaged disk may
/// spoil any bytes, and those cost only the event that they are in.
struct Reading {
    std::vector<std::string_view> events; ///< Each followed by its comma in the text.
    std::string spoilt;                   ///< The bytes between events that belong to none, in their order.
    std::string_view end;                 ///< What follows the last event: a torn one, or nothing.
    /// Whether the text up to `end` is the events as the game wrote them, each with its comma, after the opening
    /// bracket; if not, the log has to be written again from `events`.
    bool isWellFormed = true;
};

Reading Read(std::string_view text) {
    // A log whose opening bracket was lost is mended like any other damage, or its upload would not be a list.
    Reading reading{.isWellFormed = text.starts_with('[')};
    std::size_t at = reading.isWellFormed ? 1 : 0;
    while (at < text.size()) {
        // Only an object is an event: a number or a string between two commas is what is left of damage.
        if (const std::size_t end = EndOfEvent(text, at);
            end != std::string_view::npos && text[at] == '{' && Json::accept(text.substr(at, end - at))) {
            reading.events.push_back(text.substr(at, end - at));
            at = end + 1;
            continue;
        }
        const std::size_t next = NextGameEvent(text, at + 1);
        if (next == std::string_view::npos)
            break;
        reading.isWellFormed = false;
        std::string_view piece = text.substr(at, next - at);
        // A spoilt comma joins two whole events, and the first is worth keeping.
        if (const std::size_t close = piece.rfind('}');
            close != std::string_view::npos && IsGameEvent(piece.substr(0, close + 1))) {
            reading.events.push_back(piece.substr(0, close + 1));
            piece.remove_prefix(close + 1);
        }
        reading.spoilt += piece;
        at = next;
    }
    reading.end = text.substr(std::min(at, text.size()));
    return reading;
}

std::string TextOf(const std::vector<std::string_view>& events) {
    std::string text = "[";
    for (const std::string_view event : events)
        text.append(event).push_back(',');
    return text;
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

std::optional<std::string> EventLog::IdOf(int number) {
    std::optional<std::string>& id = ids.at(number - 1);
    if (!id)
        if (std::optional<std::string> stored = VTStorage::FindString(IdKey(number)); stored && IsId(*stored))
            id = std::move(stored);
    return id;
}

void EventLog::SetId(int number, std::string id) {
    VTStorage::SetString(IdKey(number), id);
    ids.at(number - 1) = std::move(id);
}

void EventLog::Append(std::string_view eventText) {
    const int number = ActiveNumber();
    const bool begins = Repair(number) == 0;
    // Before the file exists, so that no file has events and no identifier.
    if (begins)
        SetId(number, Random::NewGuid());
    const std::string entry = fmt::format("{}{},", begins ? "[" : "", eventText);
    const Files::Path file = PathOf(number);
    Require(Files::Append(file, entry), file);
    SoundSize(number) += entry.size();
}

bool EventLog::HasPendingEvents() const {
    return Files::Size(PathOf(1)) > 0u || Files::Size(PathOf(2)) > 0u;
}

EventLog::Position EventLog::End() {
    for (const int number : {ActiveNumber(), OtherNumber()}) {
        if (const std::uintmax_t size = Repair(number); size > 0) {
            // A file from before files had identifiers gets one now, or no place in it could be named.
            if (!IdOf(number))
                SetId(number, Random::NewGuid());
            return {*IdOf(number), size};
        }
    }
    return {};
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

std::string EventLog::UploadKey() {
    const int number = OtherNumber();
    if (!IdOf(number))
        SetId(number, Random::NewGuid());
    return *IdOf(number);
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
    const Reading reading = Read(text);
    // What cannot be read may be a damaged disk's remains of play that is owed to the player; like any unreadable
    // file, those bytes are kept beside the log.
    if (text.empty()) {
        Require(Files::Remove(file), file);
        return SoundSize(number) = 0;
    }
    if (reading.events.empty()) {
        Require(Files::SetAside(file), file);
        return SoundSize(number) = 0;
    }
    if (reading.isWellFormed) {
        const std::size_t length = text.size() - reading.end.size();
        if (length < text.size()) {
            Log::Warning("[EventLog] Cutting {} bytes of a torn event off log {}.", reading.end.size(), number);
            Require(Files::KeepAside(file, reading.end) && Files::Truncate(file, length), file);
        }
        return SoundSize(number) = length;
    }
    const std::string mended = TextOf(reading.events);
    const std::string aside = reading.spoilt + std::string(reading.end);
    Log::Warning("[EventLog] Taking {} spoilt bytes out of log {}, which keeps {} events.", aside.size(), number,
                 reading.events.size());
    Require((aside.empty() || Files::KeepAside(file, aside, Files::Part::Inside)) && Files::Write(file, mended), file);
    return SoundSize(number) = mended.size();
}

std::vector<std::string> EventLog::EventsAfter(const Position& place) {
    std::vector<int> files;
    for (const int number : {OtherNumber(), ActiveNumber()})
        if (Repair(number) > 0)
            files.push_back(number);
    if (std::ranges::any_of(files, [this](int number) { return !IdOf(number); })) {
        Log::Warning("[EventLog] A log has lost its identifier, so the saved player is taken to hold its events.");
        return {};
    }
    // A place in neither file lies in one that has been uploaded since, and so before all of these.
    const auto from = std::ranges::find(files, place.file, [this](int number) { return *IdOf(number); });
    std::vector<std::string> after;
    for (auto number = from == files.end() ? files.begin() : from; number != files.end(); ++number) {
        const std::uintmax_t held = number == from ? place.bytes : 0;
        const std::string text = ReadOrThrow(PathOf(*number));
        for (const std::string_view event : Read(text).events)
            if (static_cast<std::uintmax_t>(event.data() - text.data()) + event.size() + 1 > held)
                after.emplace_back(event);
    }
    return after;
}

} // namespace Tumbo::Backend
