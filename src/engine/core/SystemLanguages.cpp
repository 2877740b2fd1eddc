#include "engine/core/SystemLanguages.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <cctype>

namespace Tumbo {
namespace {

/// "da_DK.UTF-8@euro" is Danish: the code ends at the territory, the code set or the modifier.
std::string LanguageCode(std::string_view locale) {
    std::string code(locale.substr(0, locale.find_first_of("_.@")));
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

} // namespace

std::vector<std::string> SystemLanguages(const EnvironmentReader& variable) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    const std::string localeCode = LanguageCode(locale);
    // The C locale asks for no translation at all, and gettext then ignores LANGUAGE.
    if (localeCode.empty() || localeCode == "c" || localeCode == "posix")
        return {};

    std::vector<std::string> languages;
    const char* list = variable("LANGUAGE");
    for (const std::string& entry : Split(list ? list : "", ':'))
        if (std::string code = LanguageCode(entry); !code.empty())
            languages.push_back(std::move(code));
    languages.push_back(localeCode);
    return languages;
}

} // namespace Tumbo
