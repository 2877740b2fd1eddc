#include "backend/EventLog.h"

#include "backend/VTSettings.h"
#include "backend/VTStorage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Tumbo::Backend {
namespace {

constexpr char kActiveNumberKey[] = "VTPlugin.events.vtEventsActiveLogFile";
constexpr std::size_t kIdLength = 36;
constexpr char kDerivedVersion = '8';

Files::Path PathOf(int number) {
    return VTStorage::PathOf("VTPlugin.events.log." + std::to_string(number));
}

std::string IdKey(int number) {
    return "VTPlugin.events.id." + std::to_string(number);
}

/// As the game writes them: lower-case digits in groups of 8, 4, 4, 4 and 12.
bool IsId(std::string_view text) {
    if (text.size() != kIdLength)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isDash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (isDash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

/// The identifier of a log is drawn from its number and its first event, both of which the file keeps, so that one
/// whose stored copy is lost or spoilt is found again: a new one would make its upload look like new play to the game
/// backend, which would apply it a second time. The install's identifier goes in too, so that two devices of one
/// account, or two runs on one seed, that begin a file with the same event in the same second do not share one. It
/// has the form of a name-based identifier of the kind that is left to its maker (version 8), which tells it from the
/// random ones (version 4) of files begun before.
std::string DerivedId(int number, std::string_view firstEvent) {
    const std::string name = fmt::format("{}\n{}\n{}", VTSettings::vtInstallID().value_or(""), number, firstEvent);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(name.data(), name.size(), digest.data(), &length, EVP_sha256(), nullptr);
    constexpr std::size_t kIdBytes = 16;
    std::string hex;
    for (std::size_t i = 0; i < kIdBytes; ++i)
        hex += fmt::format("{:02x}", digest.at(i));
    hex.at(12) = kDerivedVersion;
    hex.at(16) = "89ab"[digest.at(8) & 3];
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

bool IsDerivedId(std::string_view id) {
    constexpr std::size_t kVersionDigit = 14;
    return IsId(id) && id[kVersionDigit] == kDerivedVersion;
}

/// When the event happened by the device's clock; 0 for one that does not say.
double TimeOf(std::string_view event) {
    const std::optional<Json> parsed = ParseJson(event);
    const Json* time = parsed && parsed->is_object() ? FindMember(*parsed, "time") : nullptr;
    return time && time->is_number() ? time->get<double>() : 0.;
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

EventLog::EventLog(std::function<std::optional<Position>()> savedPlace) : savedPlace(std::move(savedPlace)) {}

int EventLog::ActiveNumber() {
    if (!activeNumber) {
        const bool isStored = VTStorage::HasKey(kActiveNumberKey);
        // A number that is there and cannot be read must not be guessed from a default either: the file it gives may
        // be the one that was sent, or put events out of order.
        const std::optional<int> stored =
            isStored ? ParseInt(Trim(ReadOrThrow(VTStorage::PathOf(kActiveNumberKey)))) : std::nullopt;
        if (stored == 1 || stored == 2) {
            activeNumber = *stored;
        } else if (isStored || HasPendingEvents()) {
            const int found = FindActiveNumber();
            Log::Warning("[EventLog] The number of the active log was lost; the files say that it is {}.", found);
            Activate(found);
        } else {
            activeNumber = 1;
        }
    }
    return *activeNumber;
}

int EventLog::FindActiveNumber() {
    // A file with events may have been sent, and its key applied by the game backend, which would then drop whatever
    // is added to it: so new play goes to an empty file whenever there is one, and the file with events is uploaded
    // first, under its own key.
    std::array<std::string, 2> texts;
    for (const int number : {1, 2})
        if (Repair(number) > 0)
            texts.at(number - 1) = ReadOrThrow(PathOf(number));
    if (texts[0].empty() || texts[1].empty())
        return texts[0].empty() ? 1 : 2;
    // Both wait: the older is the one that was being sent, and events go on into the newer. The saved player names the
    // newer, as it names the newest event that it holds; only a kill between the newer's first event and the save
    // leaves it naming the older, and then a catch-up misses that event rather than applying one twice.
    if (const std::optional<Position> place = savedPlace ? savedPlace() : std::nullopt)
        for (const int number : {1, 2})
            if (IdOf(number) == place->file)
                return number;
    // Otherwise the clock tells, which is wrong only if it was put back between the two.
    const auto span = [&](int number) {
        const std::vector<std::string_view> events = Read(texts.at(number - 1)).events;
        return std::pair(TimeOf(events.front()), TimeOf(events.back()));
    };
    return span(1) <= span(2) ? 2 : 1;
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
    if (id || Repair(number) == 0)
        return id;
    // A file begun before identifiers were drawn from the files gets a new one here, which its earlier uploads did
    // not bear: a saved place outside the files may then have been in this one.
    Log::Warning("[EventLog] Log {} has lost its identifier; it is found again from its first event.", number);
    SetId(number, DerivedId(number, Read(ReadOrThrow(PathOf(number))).events.front()));
    recovered.at(number - 1) = true;
    return id;
}

void EventLog::SetId(int number, std::string id) {
    VTStorage::SetString(IdKey(number), id);
    ids.at(number - 1) = std::move(id);
    recovered.at(number - 1) = false;
}

void EventLog::Append(std::string_view eventText) {
    const int number = ActiveNumber();
    const bool begins = Repair(number) == 0;
    // Before the file exists, so that no file has events and no identifier, and a number that is missing while a
    // file has events has been lost.
    if (begins && !VTStorage::HasKey(kActiveNumberKey))
        Activate(number);
    if (begins) {
        // The random identifier that files had before is drawn still, and left unused, so that a run on a fixed seed
        // deals what follows as it did.
        Random::NewGuid();
        SetId(number, DerivedId(number, eventText));
    }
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
            return {IdOf(number).value(), size};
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
    return IdOf(OtherNumber()).value_or("");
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
    // A place in neither file lies in one that has been uploaded since, and so before all of these.
    const auto from = std::ranges::find(files, place.file, [this](int number) { return IdOf(number).value(); });
    // Unless it was in a file begun before identifiers were drawn from the files, whose identifier is lost: a drawn
    // one is found again as it was.
    const bool mayBeInARecoveredFile =
        !IsDerivedId(place.file) && std::ranges::any_of(files, [this](int number) { return recovered.at(number - 1); });
    if (from == files.end() && mayBeInARecoveredFile) {
        Log::Warning("[EventLog] A log has lost its identifier, so the saved player is taken to hold its events.");
        return {};
    }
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
