/*
 * Splits a locale string into a lowercase language and an uppercase region and picks the game's
 * code from them; the environment lookup returns its string raw, still to be mapped.
 */
#include "engine/Locale.h"

#include <cctype>
#include <cstdlib>

namespace eng {

std::string languageCodeFromLocale(std::string_view loc) {
    // Language part: up to the first '_', '-', '.', '@'.
    std::string lang, region;
    std::size_t i = 0;
    for (; i < loc.size() && std::isalpha(static_cast<unsigned char>(loc[i])); ++i)
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(loc[i])));
    if (i < loc.size() && (loc[i] == '_' || loc[i] == '-'))
        for (++i; i < loc.size() && std::isalnum(static_cast<unsigned char>(loc[i])); ++i)
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(loc[i])));
    // "C.UTF-8" stops at the dot with lang "c", and an empty string leaves lang empty: both give
    // English.
    if (lang.empty() || lang == "c" || lang == "posix") return "en";
    if (lang == "zh") {
        // Simplified Chinese is what the game has; traditional regions keep their own code.
        if (region.empty() || region == "CN" || region == "SG" || region == "HANS") return "zh-CN";
        return "zh-" + region;
    }
    if (lang == "th") return "thai";
    return lang;
}

std::string localeFromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable set to the empty string counts as unset, so the next one is tried.
        if (v && *v) return v;
    }
    return "en";
}

}  // namespace eng
