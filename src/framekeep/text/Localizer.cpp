/*
 * Turns identifiers into text in the player's language. Sheets are parsed into rows on loading;
 * each lookup then finds a row, takes the language from the preferences or the system, picks the
 * Danish or English column and fills in the parameters. LocalizerData keeps the text it found,
 * without parameters, and announces it to its listeners. Because lookups read the language from
 * the preferences, a new one has to be stored before labels and listeners are told to refresh.
 */
#include "framekeep/text/Localizer.h"

#include "engine/core/Application.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "framekeep/text/TextLocalizer.h"
#include "framekeep/utilities/ListExtension.h"

namespace Tumbo::inline Framekeep {
namespace {

constexpr std::string_view kLanguageKey = "Localizer:SelectedLanguage";
constexpr std::string_view kSheetFolder = "text";

/// The languages that have a column of their own, in the order of the columns, with their codes. German reads the
/// English column, so no system asks for it here.
constexpr std::pair<Language, std::string_view> kTableLanguages[] = {{Language::English, "en"},
                                                                     {Language::Danish, "da"}};

// The system's order decides, not the table's: with the codes "de", "da", "en" the result is
// Danish, because "de" matches nothing.
Language SystemLanguage() {
    for (const std::string& code : Application::Languages())
        for (const auto& [language, languageCode] : kTableLanguages)
            if (code == languageCode)
                return language;
    return Localizer::DefaultLanguage();
}

} // namespace

std::string ApplyParams(const std::string& text, const TextParams& formatParams) {
    return formatParams.empty() ? text : FormatList(text, formatParams);
}

void LocalizedTableText::AddSheet(std::string_view sheetName, std::string_view sheet) {
    enum Column { kId, kEnglish, kDanish, kComments, kColumnCount };
    int lineNumber = 0;
    for (const std::string& line : Split(ReplaceAll(std::string(sheet), "\r\n", "\n"), '\n')) {
        // Counted before any line is skipped, so that a reported number matches the line in the
        // sheet.
        ++lineNumber;
        if (Trim(line).empty() || line.starts_with('#'))
            continue;
        // Escaped breaks become real ones only after the sheet has been cut into lines, or they
        // would split a row.
        auto cells = Split(ReplaceAll(line, "\\n", "\n"), '\t');
        // A sheet named "*.en.tsv" is not translated: its English serves for every language.
        if (cells.size() == kDanish && sheetName.ends_with(".en.tsv"))
            cells.push_back(cells[kEnglish]);
        // Three or four cells pass. In an ".en.tsv" sheet two do as well, having just been given a
        // third.
        if (cells.size() <= kDanish || cells.size() > kColumnCount) {
            Log::Missing("{}:{}: a row needs an identifier, an English and a Danish text", sheetName, lineNumber);
            continue;
        }
        // Gives a row without a comment an empty fourth cell, so that reading kComments stays in
        // range.
        cells.resize(kColumnCount);
        dataArray.push_back({cells[kId], cells[kDanish], cells[kEnglish], cells[kComments]});
    }
}

std::unique_ptr<Localizer> Localizer::LoadAsset() {
    auto localizer = std::make_unique<Localizer>();
    for (const std::string& name : Resources::List(kSheetFolder))
        if (name.ends_with(".tsv"))
            localizer->textTable.AddSheet(name, Resources::Read(name));
    return localizer;
}

Language Localizer::CurrentLanguage() {
    if (!Preferences::HasKey(kLanguageKey))
        return SystemLanguage();
    // The preference holds the enum's number, so reordering Language would change the meaning of
    // stored choices.
    return static_cast<Language>(Preferences::GetInt(kLanguageKey, static_cast<int>(DefaultLanguage())));
}

void Localizer::SetCurrentLanguage(Language language) {
    Preferences::SetInt(kLanguageKey, static_cast<int>(language));
    TextLocalizer::FollowLanguageEverywhere();
    (*OnLanguageChanged)();
}

Language Localizer::NextLanguage() {
    // Any other language shows the English column, and so counts as English.
    const Language shown = CurrentLanguage() == Language::Danish ? Language::Danish : Language::English;
    // The search succeeds because shown is one of the two listed languages. German counts as
    // English, so its next language is Danish.
    const auto found = std::ranges::find(kTableLanguages, shown, &std::pair<Language, std::string_view>::first);
    const auto next = found + 1 == std::end(kTableLanguages) ? std::begin(kTableLanguages) : found + 1;
    return next->first;
}

std::string Localizer::GetString(std::string_view id, TextType textType, const TextParams& formatParams) {
    if (textType == TextType::Table && !id.empty()) {
        if (const LocalizedTableTextData* row = FindRow(id))
            return ApplyParams(GetStringFromUIText(*row), formatParams);
        Log::Missing("Missing text: {}", id);
    }
    // Literals, empty identifiers and identifiers without a row end here, and parameters are
    // applied to them too.
    return ApplyParams(std::string(id), formatParams);
}

const std::string& Localizer::GetStringFromUIText(const LocalizedTableTextData& row) {
    return CurrentLanguage() == Language::Danish ? row.danish : row.english;
}

const LocalizedTableTextData* Localizer::FindRow(std::string_view id) {
    return ListExtension::Get(Instance()->textTable.dataArray, [id](const auto& row) { return row.localizerid == id; });
}

LocalizerData::LocalizerData(std::string id, TextType type, Event<const std::string&>::Callback listener,
                             const TextParams& formatParams) {
    // Added before the text is set, or the listener would miss the first announcement.
    onTextChanged.Add(std::move(listener));
    SetText(std::move(id), type, formatParams);
}

void LocalizerData::SetText(std::string id, TextType type, const TextParams& formatParams) {
    textType = type;
    localizerId = std::move(id);
    // Looked up now and kept, so a later language change reaches this text only through another
    // SetText.
    text = Localizer::GetString(localizerId, textType);
    SetTextParams(formatParams);
}

void LocalizerData::SetText(std::string nonLocalizedText, const TextParams& formatParams) {
    text = std::move(nonLocalizedText);
    textType = TextType::None;
    localizerId.clear();
    SetTextParams(formatParams);
}

} // namespace Tumbo::inline Framekeep
