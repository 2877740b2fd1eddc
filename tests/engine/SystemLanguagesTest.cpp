/*
 * Runs a table of environments through the language lookup and compares the resulting lists. The
 * variables come from a function passed in, so the cases do not depend on the machine's own
 * locale.
 */
#include "engine/core/SystemLanguages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace Tumbo {
namespace {

using Environment = std::map<std::string, std::string>;

TEST(SystemLanguages, AreReadInTheOrderThatGettextReadsThem) {
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, and only the language part is kept, in
    // lower case: DA_dk@euro gives da. A LANGUAGE list goes ahead of the locale's own language and
    // its gaps are skipped, so de:da_DK::sv with en_GB gives de, da, sv, en.
    const std::pair<Environment, std::vector<std::string>> cases[] = {
        {{}, {}},
        {{{"LANG", "da_DK.UTF-8"}}, {"da"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "da_DK"}}, {"da"}},
        {{{"LANG", "en_GB"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "DA_dk@euro"}}, {"da"}},
        {{{"LANG", "da_DK"}, {"LC_ALL", ""}}, {"da"}},
        {{{"LANG", "en_GB"}, {"LANGUAGE", "de:da_DK::sv"}}, {"de", "da", "sv", "en"}},
        // The C locale asks for no translation, whatever LANGUAGE says.
        {{{"LANGUAGE", "da"}}, {}},
        {{{"LANGUAGE", "da"}, {"LANG", "C.UTF-8"}}, {}},
        {{{"LANGUAGE", "da"}, {"LC_ALL", "POSIX"}, {"LANG", "en_GB"}}, {}},
    };
    for (const auto& [environment, languages] : cases) {
        // Null stands for an unset variable, as with getenv.
        const auto read = [&environment](const char* name) {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(SystemLanguages(read), languages) << testing::PrintToString(environment);
    }
}

} // namespace
} // namespace Tumbo
