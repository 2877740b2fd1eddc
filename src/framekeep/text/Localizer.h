#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "framekeep/singletons/Singletons.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tumbo::inline Framekeep {

/// Whether a text is a literal, or an identifier in the text table.
enum class TextType { None = -1, Table = 0 };

/// Only Danish has a column of its own.
enum class Language { English, Danish, German };

/// What goes in the place of "{0}", "{1}" and so on: `{name, 3}`.
using TextParams = std::vector<FormatArgument>;

/// Without parameters the text stays exactly as it is, braces and all.
std::string ApplyParams(const std::string& text, const TextParams& formatParams);

struct LocalizedTableTextData {
    std::string localizerid;
    std::string danish;
    std::string english;
    std::string comments;
};

/// The rows of the text table, in the order in which they were read.
struct LocalizedTableText {
    /// A sheet has a row to a line: identifier, English, Danish and an optional comment, separated by tabs. "\n" in a
    /// text is a line break, and a line that begins with "#" is a remark. A malformed row is reported and left out.
    void AddSheet(std::string_view sheetName, std::string_view sheet);

    std::vector<LocalizedTableTextData> dataArray;
};

/// Finds texts in the player's language. Its table is every sheet in the resource folder "text", loaded on first use
/// and kept for the run.
class Localizer : public SingletonAsset<Localizer> {
public:
    static std::unique_ptr<Localizer> LoadAsset();

    /// When neither the player nor the system names a language of the text table.
    static constexpr Language DefaultLanguage() { return Language::English; }
    /// The player's choice, read from the preferences for every lookup; without one, the first of the system's
    /// languages that the text table has; else the default.
    static Language CurrentLanguage();
    /// Stores the choice and makes every label that follows the language show its text in the new one.
    static void SetCurrentLanguage(Language language);
    /// The language of the table's next column after the current one's, round to the first.
    static Language NextLanguage();
    /// Raised by `SetCurrentLanguage` once the labels have followed, for texts that a screen puts together itself.
    static inline PerRun<Event<>> OnLanguageChanged;

    /// An identifier that no row has is reported as missing and gives itself. For a text that may be either an
    /// identifier or a literal, pass `TypeOf(text)`.
    static std::string GetString(std::string_view id, TextType textType = TextType::Table,
                                 const TextParams& formatParams = {});
    static const std::string& GetStringFromUIText(const LocalizedTableTextData& row);

    /// The first row with that identifier, or null.
    static const LocalizedTableTextData* FindRow(std::string_view id);
    static TextType TypeOf(std::string_view text) { return FindRow(text) ? TextType::Table : TextType::None; }

    LocalizedTableText textTable;
};

/// One text, kept without its parameters so that new ones can be applied, and announced whenever either is set.
class LocalizerData {
public:
    LocalizerData() = default;
    explicit LocalizerData(std::string nonLocalizedText) { SetText(std::move(nonLocalizedText), {}); }
    /// The listener gets the text at once.
    LocalizerData(std::string id, TextType type, Event<const std::string&>::Callback listener,
                  const TextParams& formatParams = {});

    void SetText(std::string id, TextType type, const TextParams& formatParams);
    void SetText(std::string nonLocalizedText, const TextParams& formatParams);
    void SetTextParams(const TextParams& formatParams) const { onTextChanged(GetText(formatParams)); }
    std::string GetText(const TextParams& formatParams = {}) const { return ApplyParams(text, formatParams); }

    const std::string& Text() const { return text; }
    TextType GetTextType() const { return textType; }
    const std::string& LocalizerId() const { return localizerId; }

    Event<const std::string&> onTextChanged;

private:
    std::string text;
    TextType textType = TextType::Table;
    std::string localizerId;
};

} // namespace Tumbo::inline Framekeep
