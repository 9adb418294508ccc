/*
 * Pins down how the language of the program's window is picked: a locale tag is reduced to a
 * language the program speaks or to nothing, then the candidates are tried in order of precedence,
 * with English when none fits. A table of tags drives languageOf, and the later tests hand
 * chooseLanguage, messagesLocale and isCLocale plain values, so no result hangs on the locale of
 * the machine running them.
 */
#include "translations/LanguageChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using translations::chooseLanguage;
using translations::languageOf;

struct Tag {
    const char* tag;
    // Empty when the program has no such language, which is not the same as "en", the answer for C
    // and POSIX.
    std::optional<std::string> language;
};

TEST(LanguageChoice, ReadsTheTagsOfUsersAndSystems) {
    const Tag tags[] = {
        {"de", "de"},
        {"de_DE.UTF-8", "de"},
        {"de-AT", "de"},
        {"DE", "de"},
        {"ru_RU.KOI8-R", "ru"},
        {"ko-KR", "ko"},
        {"pl_PL@euro", "pl"},
        {"pt_BR", "pt_BR"},
        {"pt-PT", "pt_BR"},
        {"zh_CN", "zh_CN"},
        {"zh-Hans-CN", "zh_CN"},
        {"zh-SG", "zh_CN"},
        {"zh", "zh_CN"},
        {"zh_TW", std::nullopt},
        {"zh-Hant-HK", std::nullopt},
        {"zh-MO", std::nullopt},
        {"en_US.UTF-8", "en"},
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"fr_FR", std::nullopt},
        {"", std::nullopt},
        {"_", std::nullopt},
    };
    for (const Tag& tag : tags) {
        // The quotes keep the row with the empty tag visible in a failure message.
        EXPECT_EQ(languageOf(tag.tag), tag.language) << '"' << tag.tag << '"';
    }
}

TEST(LanguageChoice, TheCommandLineComesFirstThenTheEnvironmentThenTheSystem) {
    const std::vector<std::string> system{"ko-KR", "ko"};
    EXPECT_EQ(chooseLanguage("pl", "ru", system), "pl");
    EXPECT_EQ(chooseLanguage(std::nullopt, "ru", system), "ru");
    EXPECT_EQ(chooseLanguage(std::nullopt, std::nullopt, system), "ko");
    EXPECT_EQ(chooseLanguage("en", "ru", system), "en");
    // An empty or unknown variable does not keep the system's language from the window.
    EXPECT_EQ(chooseLanguage(std::nullopt, "", system), "ko");
    EXPECT_EQ(chooseLanguage(std::nullopt, "xx", system), "ko");
}

TEST(LanguageChoice, TheSystemsFirstSpokenLanguageWinsAndEnglishIsTheLastResort) {
    // Both French entries yield no language and are passed over, so the third entry decides.
    EXPECT_EQ(chooseLanguage(std::nullopt, std::nullopt, {"fr-FR", "fr", "de-DE"}), "de");
    // English before German in the user's order keeps the window English.
    EXPECT_EQ(chooseLanguage(std::nullopt, std::nullopt, {"en-GB", "de-DE"}), "en");
    EXPECT_EQ(chooseLanguage(std::nullopt, std::nullopt, {"zh-TW", "fr"}), "en");
    EXPECT_EQ(chooseLanguage(std::nullopt, std::nullopt, {}), "en");
    EXPECT_EQ(chooseLanguage(std::nullopt, std::nullopt, {"C"}), "en");
}

TEST(LanguageChoice, TheMessagesLocaleIsTheFirstOfLcAllLcMessagesAndLangThatIsSet) {
    using translations::messagesLocale;
    EXPECT_EQ(messagesLocale("C", "de_DE.UTF-8", "ru_RU.UTF-8"), "C");
    // An empty variable counts as unset, just like a null one, and the next in line is asked.
    EXPECT_EQ(messagesLocale("", "de_DE.UTF-8", "ru_RU.UTF-8"), "de_DE.UTF-8");
    EXPECT_EQ(messagesLocale(nullptr, nullptr, "ru_RU.UTF-8"), "ru_RU.UTF-8");
    EXPECT_EQ(messagesLocale(nullptr, "", ""), "");
    EXPECT_EQ(messagesLocale(nullptr, nullptr, nullptr), "");
}

TEST(LanguageChoice, TheCLocaleIsEveryNameOfIt) {
    using translations::isCLocale;
    for (const char* c : {"", "C", "POSIX", "C.UTF-8", "c.utf8"}) {
        EXPECT_TRUE(isCLocale(c)) << '"' << c << '"';
    }
    // The Catalan and Kurdish tags begin with c, so a test of the first letter alone would fail
    // here.
    for (const char* other : {"en_US.UTF-8", "de_DE", "ca_ES.UTF-8", "ckb_IQ"}) {
        EXPECT_FALSE(isCLocale(other)) << '"' << other << '"';
    }
}

}  // namespace
