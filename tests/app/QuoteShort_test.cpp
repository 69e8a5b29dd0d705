// Quoting outside text (a command-line argument, a script line) in a message: cut short, never
// inside a character, with control characters and broken UTF-8 escaped so a terminal shows them.
#include <gtest/gtest.h>

#include "app/ScriptParse.h"

TEST(QuoteShort, CutsAtACharacterAndEscapesWhatATerminalWouldNotShow) {
    struct Case {
        std::string in;
        std::size_t max;
        std::string out;
    };
    const Case cases[] = {
        {"--bogus", 80, "--bogus"},
        {std::string(80, 'a'), 80, std::string(80, 'a')},
        {std::string(100000, 'a'), 80, std::string(77, 'a') + "..."},
        {"ab\xc3\xa9z", 80, "ab\xc3\xa9z"},                  // é kept as it is
        {"abcd\xc3\xa9xyz", 8, "abcd..."},                    // é does not fit whole before the dots
        {"tab\there", 80, "tab\\x09here"},
        {"\x1b[31mred", 80, "\\x1b[31mred"},                  // a terminal escape is shown, not obeyed
        {"bad\xff", 80, "bad\\xff"},
        {"cut\xc3", 80, "cut\\xc3"},                          // a character cut off at the end
        {"over\xc0\xaf", 80, "over\\xc0\\xaf"},               // an overlong '/'
        {"half\xed\xa0\x80", 80, "half\\xed\\xa0\\x80"},      // a surrogate
        {"\x7f", 80, "\\x7f"},
        {std::string(50, '\x01'), 80, [] {
             std::string s;
             for (int i = 0; i < 19; ++i) s += "\\x01";
             return s + "...";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.substr(0, 40));
        const std::string q = quoteShort(c.in, c.max);
        EXPECT_EQ(q, c.out);
        EXPECT_LE(q.size(), c.max);
    }
}
