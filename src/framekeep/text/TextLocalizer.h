#pragma once

#include "engine/ui/Label.h"
#include "framekeep/text/Localizer.h"

#include <string>
#include <vector>

namespace Tumbo::inline Framekeep {

/// Gives the label on its own object its text: an identifier's text in the player's language, or a literal. It keeps
/// the text without its parameters, so that a counter can apply new ones.
class TextLocalizer : public Component {
public:
    TextLocalizer() = default;
    /// What it shows when it is created.
    explicit TextLocalizer(std::string text, TextType type = TextType::Table);

    /// An identifier that the table lacks is reported as missing, and shown itself.
    void SetText(std::string id, TextType type, const TextParams& formatParams);
    void SetText(std::string nonLocalizedText, const TextParams& formatParams);
    /// These two show nothing before the component has been created or initialised.
    void SetTextParams(const TextParams& formatParams);
    /// Shows the text without remembering it. Until a table text is set again, the label no longer follows the
    /// language.
    void SetText(std::string text);
    /// Shows the remembered text again, in the present language and without parameters.
    void RefreshText();
    /// Looks its table text up again, with the parameters last shown, if that is what the label shows.
    void FollowLanguage();
    /// Every label of every object, shown or not, follows the language.
    static void FollowLanguageEverywhere();
    void Initialize();

    Ref<Label> TextComponent();
    const std::string& Text() const { return localizedText; }
    TextType GetTextType() const { return textType; }
    const std::string& LocalizerId() const { return localizerId; }

    // The lines of a story, in table order and always in English.

    /// The rows whose identifier begins with "HubStory_" and `id`.
    static std::vector<std::string> GetHubStory(std::string_view id);
    /// The rows whose identifier contains both "AreaWelcome" and `id`.
    static std::vector<std::string> GetAreaStory(std::string_view id);
    /// The rows whose identifier contains both "World" and `id`.
    static std::vector<std::string> GetWorldStory(std::string_view id);

protected:
    void OnCreate() override { Initialize(); }

private:
    Ref<Label> textComponent;
    std::string localizedText;
    TextType textType = TextType::Table;
    std::string localizerId;
    TextParams shownParams;
    /// The label shows the table's text of `localizerId`.
    bool showsTableText = false;
    bool isInit = false;
};

/// For layouts: `panel.title = Localize(AddLabel(window, "Title").At(0, 300), "Shop_Title");`
inline Widget<TextLocalizer> Localize(Widget<Label> label, std::string localizerId = {}) {
    return label.GetObject().Add<TextLocalizer>(std::move(localizerId));
}

} // namespace Tumbo::inline Framekeep
