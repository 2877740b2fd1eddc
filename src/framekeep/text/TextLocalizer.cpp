/*
 * Resolves an identifier or a literal to a text and writes it to the label beside it. The two
 * overloads with parameters store the unformatted text and go on to SetTextParams, which fills the
 * parameters in; only the one-argument overload writes to the label. Initialize finds that label
 * and shows the stored text, and the overloads with parameters call it first. showsTableText
 * decides whether a change of language applies.
 */
#include "framekeep/text/TextLocalizer.h"

#include "framekeep/panels/UI_PanelBase.h"

namespace Tumbo::inline Framekeep {
namespace {

std::vector<std::string> EnglishWhere(const std::function<bool(std::string_view)>& idMatches) {
    std::vector<std::string> texts;
    for (const LocalizedTableTextData& row : Localizer::Instance()->textTable.dataArray)
        if (idMatches(row.localizerid))
            texts.push_back(row.english);
    return texts;
}

std::vector<std::string> EnglishContaining(std::string_view kind, std::string_view id) {
    // An empty id is found in every row, so it selects all rows of the kind.
    return EnglishWhere([&](std::string_view row) { return row.find(kind) != row.npos && row.find(id) != row.npos; });
}

} // namespace

TextLocalizer::TextLocalizer(std::string text, TextType type) : textType(type) {
    (type == TextType::Table ? localizerId : localizedText) = std::move(text);
}

void TextLocalizer::SetText(std::string id, TextType type, const TextParams& formatParams) {
    Initialize();
    textType = type;
    localizerId = std::move(id);
    const LocalizedTableTextData* row = type == TextType::Table ? Localizer::FindRow(localizerId) : nullptr;
    localizedText = row ? Localizer::GetStringFromUIText(*row) : localizerId;
    if (!row) {
        const Log::Writer& report = type == TextType::Table && !localizerId.empty() ? Log::Missing : Log::Warning;
        report("Object: {} couldn't get localized text, using ID instead: {}",
               ComponentExtensions::GetParentPanelName(GetObject()), localizerId);
    }
    SetTextParams(formatParams);
}

void TextLocalizer::SetText(std::string nonLocalizedText, const TextParams& formatParams) {
    Initialize();
    localizedText = std::move(nonLocalizedText);
    textType = TextType::None;
    localizerId.clear();
    SetTextParams(formatParams);
}

void TextLocalizer::SetTextParams(const TextParams& formatParams) {
    shownParams = formatParams;
    SetText(ApplyParams(localizedText, formatParams));
    // Must follow the call above, which clears the flag. An identifier shown in place of its
    // missing text equals localizedText, so it does not follow the language.
    showsTableText = textType == TextType::Table && !localizerId.empty() && localizedText != localizerId;
}

void TextLocalizer::SetText(std::string text) {
    showsTableText = false;
    if (textComponent)
        textComponent->SetText(std::move(text));
}

void TextLocalizer::FollowLanguage() {
    // The copy is needed because SetText assigns shownParams, and a first Initialize inside it
    // empties them, while the parameters are still in use.
    if (showsTableText)
        SetText(localizerId, textType, TextParams(shownParams));
}

void TextLocalizer::FollowLanguageEverywhere() {
    for (const Object* root : Object::Roots())
        for (TextLocalizer* label : root->GetAllInChildren<TextLocalizer>(Search::IncludeInactive))
            label->FollowLanguage();
}

void TextLocalizer::RefreshText() {
    if (textType != TextType::None && !localizerId.empty())
        SetText(localizerId, textType, {});
    else if (!localizedText.empty())
        SetText(localizedText);
}

void TextLocalizer::Initialize() {
    // The flag is set before RefreshText, whose SetText can call Initialize again; that inner call
    // must return at once.
    if (std::exchange(isInit, true))
        return;
    textComponent = GetObject().Get<Label>();
    RefreshText();
}

Ref<Label> TextLocalizer::TextComponent() {
    // Finds the label without Initialize, so asking for it shows no text.
    if (!textComponent)
        textComponent = GetObject().Get<Label>();
    return textComponent;
}

std::vector<std::string> TextLocalizer::GetHubStory(std::string_view id) {
    // Only the beginning has to match, so the id Cave also takes HubStory_Cave2.
    return EnglishWhere([start = "HubStory_" + std::string(id)](auto row) { return row.starts_with(start); });
}

std::vector<std::string> TextLocalizer::GetAreaStory(std::string_view id) {
    return EnglishContaining("AreaWelcome", id);
}

std::vector<std::string> TextLocalizer::GetWorldStory(std::string_view id) {
    return EnglishContaining("World", id);
}

} // namespace Tumbo::inline Framekeep
