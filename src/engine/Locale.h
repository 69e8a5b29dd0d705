// Maps a host locale ("de_DE.UTF-8", "zh_CN", "pt-BR", "th_TH") to the game's language codes
// ("de", "zh-CN", "pt", "thai"). A language the game does not know keeps its own code, so the caller
// can tell it apart from English.
#pragma once

#include <string>
#include <string_view>

namespace eng {

std::string languageCodeFromLocale(std::string_view locale);
// The host's locale from the environment, in POSIX order: LC_ALL, LC_MESSAGES, LANG.
std::string localeFromEnvironment();

}  // namespace eng
