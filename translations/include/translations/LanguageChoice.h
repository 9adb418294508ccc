// Which language the window speaks: a language tag as a user or a system writes it ("de",
// "de_DE.UTF-8", "zh-Hans-CN", "pt-BR", "C") read as one of the program's own languages. Plain C++,
// so the choice is tested without a window system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace translations {

// The language the window is written in, which needs no translation.
inline constexpr std::string_view kSourceLanguage = "en";

// The codes of the translations the program carries, as their files are named.
const std::vector<std::string>& translatedLanguages();

// The program's language a tag asks for: a code of translatedLanguages(), "en" for English and
// for the C and POSIX locales, or nothing for a language the program does not speak (Traditional
// Chinese among them: it is not given Simplified Chinese instead).
std::optional<std::string> languageOf(std::string_view tag);

// The locale a POSIX system names the language of messages by: LC_ALL, else LC_MESSAGES, else
// LANG, the first that is set and not empty; a null pointer stands for an unset variable.
std::string messagesLocale(const char* all, const char* messages, const char* lang);

// Whether a messages locale is the C or POSIX one ("", "C", "POSIX", "C.UTF-8"), under which
// programs speak English whatever the LANGUAGE list says.
bool isCLocale(std::string_view locale);

// The language of the window: the one the command line names, else the one of the environment
// variable when the program speaks it, else the first of the system's languages in the order of
// the user's preference that the program speaks, else English.
std::string chooseLanguage(const std::optional<std::string>& option,
                           const std::optional<std::string>& environment,
                           const std::vector<std::string>& systemLanguages);

}  // namespace translations
