/*
 * Host locale names become the game's language codes: encoding, modifier and most regions are
 * dropped (fr_CA gives fr), but zh_TW stays apart from zh-CN, and C, POSIX and an empty name give
 * en.
 */
#include <gtest/gtest.h>

#include "engine/Locale.h"

TEST(Locale, HostLocalesMapToTheGamesCodes) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"de_DE.UTF-8", "de"}, {"en_US.UTF-8", "en"}, {"fr_CA", "fr"}, {"pt-BR", "pt"}, {"zh_CN.UTF-8", "zh-CN"},
        {"zh", "zh-CN"}, {"zh_TW", "zh-TW"}, {"th_TH.UTF-8", "thai"}, {"ja_JP", "ja"}, {"C", "en"}, {"POSIX", "en"},
        {"", "en"}, {"sv_SE@euro", "sv"}, {"HI_in", "hi"}};
    for (auto& [loc, code] : cases) EXPECT_EQ(eng::languageCodeFromLocale(loc), code) << loc;
}
