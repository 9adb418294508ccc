/*
 * Turns locale names and language tags into one of a fixed set of language codes. A tag is cut
 * into lowercase parts; the first decides the language, and the later ones matter for Chinese
 * alone. The final choice runs its candidates through that same mapping in order of precedence and
 * falls back to the source language. Nothing here reads the environment itself: callers pass the
 * values in.
 */
#include "translations/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace translations {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The tag's parts: the language, then script and region in either order ("zh-Hans-CN",
// "zh_CN"). The encoding and modifier of a POSIX locale name (".UTF-8", "@euro") are dropped.
std::vector<std::string> partsOf(std::string_view tag) {
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= lets an empty tag still yield one empty part, so callers may use front() unchecked.
    // "de_DE.UTF-8" is first trimmed to "de_DE", then gives "de" and "de".
    while (start <= tag.size()) {
        const std::size_t end = std::min(tag.find_first_of("-_", start), tag.size());
        parts.push_back(lowered(tag.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

bool hasPart(const std::vector<std::string>& parts, std::string_view part) {
    // Skips the language itself; begin() + 1 is valid because partsOf never returns an empty list.
    return std::find(parts.begin() + 1, parts.end(), part) != parts.end();
}

}  // namespace

const std::vector<std::string>& translatedLanguages() {
    static const std::vector<std::string> languages{"de", "ko", "pl", "pt_BR", "ru", "zh_CN"};
    return languages;
}

std::optional<std::string> languageOf(std::string_view tag) {
    const std::vector<std::string> parts = partsOf(tag);
    const std::string& language = parts.front();
    if (language == "c" || language == "posix" || language == "en") {
        return std::string(kSourceLanguage);
    }
    if (language == "de" || language == "ko" || language == "pl" || language == "ru") {
        return language;
    }
    // The one Portuguese translation is Brazil's, which a reader in Portugal reads better than
    // English.
    if (language == "pt") {
        return "pt_BR";
    }
    if (language == "zh") {
        // One such part is enough, whatever else the tag says: "zh-Hant-CN" is refused, while
        // plain "zh" gives zh_CN.
        const bool traditional = hasPart(parts, "hant") || hasPart(parts, "tw") ||
                                 hasPart(parts, "hk") || hasPart(parts, "mo");
        if (traditional) {
            return std::nullopt;
        }
        return "zh_CN";
    }
    return std::nullopt;
}

std::string messagesLocale(const char* all, const char* messages, const char* lang) {
    for (const char* value : {all, messages, lang}) {
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

bool isCLocale(std::string_view locale) {
    const std::string language = partsOf(locale).front();
    // An empty language also covers a bare ".UTF-8".
    return language.empty() || language == "c" || language == "posix";
}

std::string chooseLanguage(const std::optional<std::string>& option,
                           const std::optional<std::string>& environment,
                           const std::vector<std::string>& systemLanguages) {
    // A name that maps to no language is passed over, not treated as an error; "C" maps to English
    // and so ends the search.
    for (const std::optional<std::string>& named : {option, environment}) {
        if (named && !named->empty()) {
            if (std::optional<std::string> language = languageOf(*named)) {
                return *language;
            }
        }
    }
    for (const std::string& tag : systemLanguages) {
        if (std::optional<std::string> language = languageOf(tag)) {
            return *language;
        }
    }
    return std::string(kSourceLanguage);
}

}  // namespace translations
