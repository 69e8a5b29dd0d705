// The fourteen shipped string tables: their file format, their ids, and the English wording.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "engine/Strings.h"

namespace {

// Each code names a folder, forms part of the file name and must equal the table's `xml:lang`, so
// the spelling counts: "zh-CN" with its capitals, and "thai" written out.
const std::array<const char*, 14> kCodes = {"de", "en", "es", "fr", "it", "ja", "ko", "zh-CN",
                                            "hi", "ms", "nl", "pt", "ru", "thai"};

// The ids in file order, with the English texts: the game's twenty, the three that say why
// progress is not being saved, then the five of the parents' page.
const std::array<std::pair<const char*, const char*>, 28> kEnglish = {{
    {"IDS_AUREVOIR_TITLE", "See you soon!"},
    {"IDS_BRAVO", "CONGRATULATIONS"},
    {"IDS_BT_MOREAPPS", "More Apps"},
    {"IDS_BT_PLAY", "Play"},
    {"IDS_LANGUE", "Language"},
    {"IDS_LEVEL_SELECTION", "Select your level..."},
    {"IDS_NEWSLETTER_SUSCRIBE", "Subscribe to our newsletter."},
    {"IDS_ZIBOU_FOUND", "You just found Zibou!"},
    {"IDS_PARENTAL_CONTROL", "Parental controls"},
    {"IDS_PARENTAL_CONTROL_EXPL", "Type the answer, then hold the green key for 1 second"},
    {"IDS_QUALITY_EXPL", "On old devices, reducing the quality can result in better performance"},
    {"IDS_QUALITY_TITLE", "Quality"},
    {"IDS_QUESTION_QUIT", "Are you sure you want to exit the game?"},
    {"IDS_QUESTION_RESETDATAS", "Are you sure you want to erase the saved data and start over from the beginning?"},
    {"IDS_RESET_GAMEDATAS", "Erase saved data"},
    {"IDS_RULES_PART1", "Zibou is having fun hiding in the levels of the game. You have to find him and tap him."},
    {"IDS_RULES_PART2", "A heart, a club and a key are also hidden in each level. Will you find them?"},
    {"IDS_RULES_PART3", "It's now up to you. Good luck!"},
    {"IDS_RULES_TITLE", "Game rules"},
    {"IDS_TITRE", "Where are you?"},
    {"IDS_SAVE_FAILED_FULL", "Progress is not being saved: the storage is full."},
    {"IDS_SAVE_FAILED_LOCKED", "Progress is not being saved: the game's folder cannot be written to."},
    {"IDS_SAVE_FAILED_OTHER", "Progress is not being saved: the device would not write it."},
    {"IDS_PARENTS_TITLE", "For parents"},
    {"IDS_PARENTS_HINT", "Hint: after a long search, Zibou giggles from his hiding place"},
    {"IDS_PARENTS_PAN", "Sound comes from where things are"},
    {"IDS_PARENTS_PLAYTIME", "Play time, then Zibou falls asleep"},
    {"IDS_PARENTS_LOCK", "Child lock: quitting and leaving full screen ask a grown-up"},
}};

// Builds the path from the source tree, so the shipped files themselves are tested. "de" gives
// assets/strings/de/Peekwood_de.xml.
std::string tablePath(const std::string& code) {
    return std::string(ZIBOU_SOURCE_DIR) + "/assets/strings/" + code + "/Peekwood_" + code + ".xml";
}

// Binary mode keeps the bytes as stored, with no change of line ends. A file that cannot be opened
// gives an empty string, which the caller reports as missing.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// True for the empty string as well, so a unit without a `source` element, whose text pugixml
// gives as "", fails like one holding only spaces. Only the four ASCII blanks count.
bool blank(const char* s) {
    for (; *s; ++s)
        if (*s != ' ' && *s != '\n' && *s != '\t' && *s != '\r') return false;
    return true;
}

}  // namespace

TEST(StringTables, EveryTableHasTheXliffShapeTheGameReads) {
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        const std::string raw = readAll(tablePath(code));
        ASSERT_FALSE(raw.empty()) << "missing " << tablePath(code);
        // Finding it at position 0 means the file starts with exactly this declaration: a byte
        // order mark or blank line before it fails.
        EXPECT_EQ(raw.rfind(R"(<?xml version="1.0" encoding="UTF-8"?>)", 0), 0u);
        // Attributes are double-quoted, so a raw apostrophe could only stand in a text: it must be &apos;.
        EXPECT_EQ(raw.find('\''), std::string::npos);

        pugi::xml_document doc;
        // Parses the bytes already read, so the checks on the raw text and on the tree concern the
        // same content.
        ASSERT_TRUE(doc.load_buffer(raw.data(), raw.size())) << "not well-formed";
        pugi::xml_node xliff = doc.document_element();
        EXPECT_STREQ(xliff.name(), "xliff");
        EXPECT_STREQ(xliff.attribute("version").value(), "1.0");
        EXPECT_STREQ(xliff.attribute("xml:lang").value(), code);

        ASSERT_EQ(std::distance(xliff.children("file").begin(), xliff.children("file").end()), 1);
        pugi::xml_node file = xliff.child("file");
        EXPECT_STREQ(file.attribute("datatype").value(), "plaintext");
        EXPECT_STREQ(file.attribute("source-language").value(), "EN");
        EXPECT_STRNE(file.attribute("original").value(), "") << "XLIFF 1.0 requires the original attribute";
        pugi::xml_node header = file.child("header");
        ASSERT_TRUE(header);
        // The default parse drops comments and text made only of white space, so a header holding
        // just a line break still counts as empty.
        EXPECT_FALSE(header.first_child()) << "the header is empty";

        std::size_t i = 0;
        for (pugi::xml_node unit : file.child("body").children()) {
            // Stops before `kEnglish[i]` could read past the end: with 28 ids, a 29th unit arrives
            // with `i` at 28 and fails here.
            ASSERT_LT(i, kEnglish.size()) << "more units than the game has ids";
            char id[4];
            // Ids count from one and are padded to three digits, so index 0 expects "001" and
            // index 27 expects "028". The buffer holds three digits and the closing zero.
            std::snprintf(id, sizeof id, "%03zu", i + 1);
            EXPECT_STREQ(unit.name(), "trans-unit");
            EXPECT_STREQ(unit.attribute("id").value(), id);
            EXPECT_STREQ(unit.attribute("resname").value(), kEnglish[i].first);
            // A unit holds one child and the next check reads it as `source`, so a leftover second
            // element, such as a separate target text, is refused.
            EXPECT_EQ(std::distance(unit.children().begin(), unit.children().end()), 1) << id;
            EXPECT_FALSE(blank(unit.child("source").text().get())) << id << " is empty";
            ++i;
        }
        // Catches a table that ends early, which the check inside the loop cannot see.
        EXPECT_EQ(i, kEnglish.size());
    }
}

TEST(StringTables, TheEngineLoadsEveryTableAndEachTranslatesEveryText) {
    // Loaded by the game's own reader, whereas the test above uses pugixml directly: a file can
    // have the right shape and still be read wrongly.
    eng::StringTable english;
    ASSERT_TRUE(english.loadFile(tablePath("en")));
    for (auto& [id, text] : kEnglish) {
        ASSERT_NE(english.find(id), nullptr) << id;
        // Pins the exact English wording, so a changed text must be changed in `kEnglish` as well.
        EXPECT_EQ(*english.find(id), text) << id;
    }
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        eng::StringTable t;
        ASSERT_TRUE(t.loadFile(tablePath(code)));
        // Together with the lookups below, an equal size shows that no id is missing and none was
        // added.
        EXPECT_EQ(t.size(), kEnglish.size());
        // English is left out only here, after its load and size were checked, because the
        // comparison below would fail on each of its texts.
        if (std::string(code) == "en") continue;
        // A table left in English (or half copied) would show English to a child who cannot read it.
        for (auto& [id, text] : kEnglish) {
            // Must come before the dereference below. Being an assertion, it also ends the whole
            // test, so later tables are not examined once an id is missing.
            ASSERT_NE(t.find(id), nullptr) << id;
            // Compares whole texts, so a translation that happens to be spelled exactly like the
            // English also fails, while one differing by a single character passes.
            EXPECT_NE(*t.find(id), text) << id << " is still the English text";
        }
    }
}
