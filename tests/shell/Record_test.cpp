// The progress record as it lands on disk, its writers, its reset and its repair.
#include <gtest/gtest.h>

#include <cerrno>
#include <random>

#include "platform/Store.h"
#include "shell/GameWorld.h"

namespace {
// The settings entry as a reset leaves it, after its first four slots: no hint, sound from where
// things are, no end of play time, no child lock, no play time counted.
eng::Value::List settings(double count, int quality, const std::string& language) {
    // The order here is the order on disk, and several tests compare the whole entry at once, so a
    // slot added to the settings has to be added here too. The play time in slot 6 is in minutes,
    // and 0 means no limit.
    return {eng::Value(true), eng::Value(count), eng::Value(quality), eng::Value(language), eng::Value(false),
            eng::Value(true), eng::Value(0), eng::Value(false), eng::Value(0), eng::Value(0)};
}

// Opens a second store on the same folder, so it sees what has reached the file and not what a
// running game holds in memory. Without a SavedData entry the list is empty, so a caller has to
// know that the record is there before it indexes. The list is returned by value and outlives the
// local store.
eng::Value::List onDisk(const std::filesystem::path& dir) {
    eng::LocalStore s(dir.string(), "PeekwoodMemory");
    const eng::Value* v = s.get("SavedData");
    return v ? v->asList() : eng::Value::List{};
}
}  // namespace

// A language tag has to match as a whole: zh-CN is kept, while zh-TW does not turn into zh-CN but
// falls back to en, as sv does.
TEST(Record, FirstRunCreatesTheResetRecordWithTheDeviceLanguage) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"de", "de"}, {"en", "en"}, {"zh-CN", "zh-CN"}, {"thai", "thai"}, {"sv", "en"}, {"zh-TW", "en"}};
    for (auto& [device, expected] : cases) {
        TempFolder d;
        {
            GameWorld g;
            g.start(d.path.string(), device);
            EXPECT_EQ(g.game->LoadLanguage(), expected) << device;
        }
        // Never written by a writer, it is still on disk once the game has closed.
        auto rec = onDisk(d.path);
        // An assert, because the lines below index up to entry 16 and a missing record comes back
        // as an empty list. The 17 entries are the settings, fifteen levels of four slots and a
        // last entry of five.
        ASSERT_EQ(rec.size(), 17u) << device;
        EXPECT_EQ(rec[0].asList(), settings(0, 3, expected));
        for (int i = 1; i <= 15; ++i) EXPECT_EQ(rec[static_cast<std::size_t>(i)].asList(), eng::Value::List(4, eng::Value(false)));
        EXPECT_EQ(rec[16].asList(), eng::Value::List(5, eng::Value(false)));
    }
}

// The file is read before the game ends, so a writer that kept its change in memory until the
// close would fail here.
TEST(Record, EveryWriterFlushesAtOnce) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    g.game->SaveZibou(10, true);
    g.game->SaveBonusClef(10, true);
    g.game->Save(16, 4, true);
    g.game->AddZibouCount();
    g.game->AddZibouCount();
    g.game->SaveQuality(1);
    g.game->SaveLanguage("ru");
    auto rec = onDisk(d.path);  // read while the game still runs
    ASSERT_EQ(rec.size(), 17u);
    // SaveZibou sets slot 0 of the level's entry and SaveBonusClef slot 3. Slots 1 and 2, which
    // LoadBonusCoeur and LoadBonusTrefle read, must stay false.
    EXPECT_EQ(rec[10].asList(), (eng::Value::List{eng::Value(true), eng::Value(false), eng::Value(false), eng::Value(true)}));
    EXPECT_TRUE(rec[16].asList()[4].asBool());
    // Two calls of AddZibouCount take the count from 0 to 2, and the remaining slots keep their
    // reset values although three writers touched this entry.
    EXPECT_EQ(rec[0].asList(), settings(2, 1, "ru"));
    EXPECT_TRUE(g.game->LoadData(16, 4));
    EXPECT_TRUE(g.game->LoadBonusClef(10));
    EXPECT_FALSE(g.game->LoadBonusCoeur(10));
    EXPECT_EQ(g.game->LoadZibouCount(), 2);
    EXPECT_EQ(g.game->LoadQuality(), 1);
}

TEST(Record, ResetBringsBackTheDeviceLanguageAndDefaults) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string(), "it");
    g.game->SaveLanguage("ja");
    g.game->SaveQuality(2);
    g.game->SaveZibou(3, true);
    g.game->AddZibouCount();
    // The reset needs the language that was given to start, so the game has to remember it: the
    // result is "it", neither the saved "ja" nor the fallback "en".
    g.game->ResetDatas();
    EXPECT_EQ(g.game->LoadLanguage(), "it");
    EXPECT_EQ(g.game->LoadQuality(), 3);
    EXPECT_EQ(g.game->LoadZibouCount(), 0);
    EXPECT_FALSE(g.game->LoadZibou(3));
}

TEST(Record, SecondRunKeepsTheRecordAndSaysSo) {
    TempFolder d;
    {
        // This game ends with its block, so it has closed before a second one opens the same
        // folder.
        GameWorld g;
        g.start(d.path.string());
        g.game->SaveBonusTrefle(5, true);
    }
    GameWorld g;
    // The device now speaks another language. The first start named none and stored "en", and that
    // stored value wins over the device's "de".
    g.start(d.path.string(), "de");
    EXPECT_TRUE(g.game->LoadBonusTrefle(5));
    EXPECT_EQ(g.game->LoadLanguage(), "en") << "a stored record is not reset";
}

TEST(Record, ADamagedRecordIsRepairedKeepingWhatIsValid) {
    // The first two records stop after three entries and have to grow to 17. The third has 17
    // entries, but those from 3 on are plain numbers and become reset entries. Inside it, the
    // quality "x" becomes 3, and level 2's "no" becomes false while the true values on both sides
    // of it stay.
    struct Case {
        const char* why;
        std::string stored;
    };
    // Entry 0 keeps its count and language; level 2's find survives wherever it still stands.
    const std::vector<Case> cases = {
        {"too few entries", R"({"SavedData":[[true,4,3,"fr"],[false,false,false,false],[true,false,true,false]]})"},
        {"too few slots", R"({"SavedData":[[true,4,3,"fr"],[false],[true,false,true]]})"},
        {"wrong types", R"({"SavedData":[[true,4,"x","fr"],[1,2,3,4],[true,"no",true,false],5,6,7,8,9,10,11,12,13,14,15,16,17,18]})"},
    };
    for (const Case& c : cases) {
        TempFolder d;
        { std::ofstream(d.path / "PeekwoodMemory.json") << c.stored; }
        GameWorld g;
        g.start(d.path.string());
        EXPECT_EQ(g.game->LoadZibouCount(), 4) << c.why;
        EXPECT_EQ(g.game->LoadLanguage(), "fr") << c.why;
        EXPECT_EQ(g.game->LoadQuality(), 3) << c.why;
        EXPECT_TRUE(g.game->LoadZibou(2)) << c.why;
        EXPECT_TRUE(g.game->LoadBonusTrefle(2)) << c.why;
        // Entry 16 was absent or a number in each case, so its slot 4 can only come from the reset
        // values.
        EXPECT_FALSE(g.game->LoadData(16, 4)) << c.why;
        g.game->SaveBonusClef(15, true);  // the repaired record takes writes to every slot
        EXPECT_TRUE(g.game->LoadBonusClef(15)) << c.why;
        auto rec = onDisk(d.path);
        EXPECT_EQ(rec.size(), 17u) << c.why;
        // The copy is compared byte for byte with what was stored, so it has to be the original
        // text and not the repaired record written out again.
        EXPECT_EQ(readFile(d.path / "PeekwoodMemory.json.damaged"), c.stored) << c.why << ": the damaged file is kept";
    }
}

TEST(Record, OneDamagedSlotCostsThatSlotOnly) {
    struct Case {
        const char* why;
        // Raw JSON text pasted into the record as it stands, so that a case can hold values which
        // no writer would produce.
        std::string settings, level5;
        int quality;
        double count;
        // What slot 1 of level 5 must read after the repair. It is false only where the whole
        // entry is lost.
        bool heart5;
    };
    // Level 5's heart, the count and the quality are stored as true, 7 and 2 unless a case damages them.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // A quality is kept if it is whole and fits an int: 2147483647 stays, 2147483648 becomes 3. A
    // count is kept if it is whole, not negative and no larger than 2^53, up to which a double
    // holds every whole number exactly: 9007199254740992 stays, while -1, 7.5 and 1e300 become 0.
    // The 50000 nested arrays must cost their own slot and nothing around it.
    const std::vector<Case> cases = {
        {"a null in place of a false", R"([true,7,2,"fr"])", "[true,true,null,false]", 2, 7, true},
        {"an object in a slot", R"([true,7,2,"fr"])", R"([true,true,{"x":[1]},false])", 2, 7, true},
        {"deep nesting in a slot", R"([true,7,2,"fr"])", "[true,true," + deep + ",false]", 2, 7, true},
        {"a null for a whole entry", R"([true,7,2,"fr"])", "null", 2, 7, false},
        {"a quality of 2^31", R"([true,7,2147483648,"fr"])", "[true,true,false,false]", 3, 7, true},
        {"a quality below the smallest int", R"([true,7,-2147483649,"fr"])", "[true,true,false,false]", 3, 7, true},
        {"a huge quality", R"([true,7,1e300,"fr"])", "[true,true,false,false]", 3, 7, true},
        {"a quality that is not whole", R"([true,7,2.5,"fr"])", "[true,true,false,false]", 3, 7, true},
        {"a null quality", R"([true,7,null,"fr"])", "[true,true,false,false]", 3, 7, true},
        {"a negative count", R"([true,-1,2,"fr"])", "[true,true,false,false]", 2, 0, true},
        {"a count that is not whole", R"([true,7.5,2,"fr"])", "[true,true,false,false]", 2, 0, true},
        {"a count past 2^53", R"([true,1e300,2,"fr"])", "[true,true,false,false]", 2, 0, true},
        // Valid edges beside a damaged slot stay as they are.
        {"the largest int quality", R"([true,7,2147483647,"fr"])", "[true,true,null,false]", 2147483647, 7, true},
        {"the smallest int quality", R"([true,7,-2147483648,"fr"])", "[true,true,null,false]", -2147483648, 7, true},
        {"the largest whole count", R"([true,9007199254740992,7,"fr"])", "[true,true,null,false]", 7, 9007199254740992.0, true},
    };
    for (const Case& c : cases) {
        // The settings have only their first four slots here. That alone is no damage, as the test
        // of the older record further down shows, so the file set aside is due to the damaged
        // slot.
        std::string stored = R"({"SavedData":[)" + c.settings;
        // Level 5 carries the text of the case. Level 2 carries two finds that must come through
        // each repair, and so does slot 4 of the last entry.
        for (int level = 1; level <= 15; ++level)
            stored += "," + (level == 5 ? c.level5 : level == 2 ? "[true,false,true,false]" : "[false,false,false,false]");
        stored += ",[false,false,false,false,true]]}";
        TempFolder d;
        { std::ofstream(d.path / "PeekwoodMemory.json") << stored; }
        {
            GameWorld g;
            g.start(d.path.string());
            EXPECT_EQ(g.game->LoadQuality(), c.quality) << c.why;
            EXPECT_EQ(g.game->LoadZibouCount(), c.count) << c.why;
            EXPECT_EQ(g.game->LoadLanguage(), "fr") << c.why;
            EXPECT_EQ(g.game->LoadBonusCoeur(5), c.heart5) << c.why;
            EXPECT_FALSE(g.game->LoadBonusTrefle(5)) << c.why << ": the damaged slot takes the reset value";
            // Level 2 lies before the damaged level and entry 16 after it, so a repair that gave
            // up at the first bad slot, or reset the whole record, would show here.
            EXPECT_TRUE(g.game->LoadZibou(2) && g.game->LoadBonusTrefle(2)) << c.why;
            EXPECT_TRUE(g.game->LoadData(16, 4)) << c.why;
            EXPECT_EQ(readFile(d.path / "PeekwoodMemory.json.damaged"), stored) << c.why << ": the damaged file is kept";
        }
        // The mended record is what lands on disk, in the shape a fresh one has.
        auto rec = onDisk(d.path);
        ASSERT_EQ(rec.size(), 17u) << c.why;
        // The entry had four slots in the file and must have all ten now, with the repaired count
        // and quality in their places.
        EXPECT_EQ(rec[0].asList(), settings(c.count, c.quality, "fr"))
            << c.why;
        // heart5 stands for slots 0 and 1 together: both are stored as true, and both are lost
        // when the entry is null. Slot 2 is false either way, whether stored so or damaged.
        EXPECT_EQ(rec[5].asList(), (eng::Value::List{eng::Value(c.heart5), eng::Value(c.heart5), eng::Value(false), eng::Value(false)}))
            << c.why;
    }
}

// The reset test above asks the game, this one reads the file. Language, quality, count, a level
// and the last entry are all changed first, so a part that the erase left on disk would be seen.
TEST(Record, AnEraseIsOnDiskBeforeTheGameCloses) {
    TempFolder d;
    GameWorld g;
    g.start(d.path.string(), "it");
    g.game->SaveLanguage("ja");
    g.game->SaveQuality(1);
    g.game->SaveZibou(3, true);
    g.game->Save(16, 4, true);
    g.game->AddZibouCount();
    g.game->ResetDatas();
    auto rec = onDisk(d.path);  // the game still runs
    ASSERT_EQ(rec.size(), 17u);
    EXPECT_EQ(rec[0].asList(), settings(0, 3, "it"));
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(rec[static_cast<std::size_t>(i)].asList(), eng::Value::List(4, eng::Value(false))) << i;
    EXPECT_EQ(rec[16].asList(), eng::Value::List(5, eng::Value(false)));
}

TEST(Record, AnUnreadableStoreStartsAfreshAndKeepsTheFile) {
    TempFolder d;
    { std::ofstream(d.path / "PeekwoodMemory.json") << "{\"SavedData\": [tru"; }
    // The text breaks off inside a value, so no slot can be saved from it, and the new folder
    // holds no earlier generation to go back to. The game must still start, with a reset record.
    GameWorld g;
    g.start(d.path.string());
    EXPECT_EQ(g.game->LoadZibouCount(), 0);
    EXPECT_EQ(readFile(d.path / "PeekwoodMemory.json.damaged"), "{\"SavedData\": [tru");
}

// A record broken past reading comes back from the generation kept before the last write: the
// last find may be lost, never the whole progress.
TEST(Record, AnUnreadableRecordComesBackFromTheBackup) {
    TempFolder d;
    {
        GameWorld g;
        g.start(d.path.string());
        g.game->SaveLanguage("ko");
        g.game->SaveZibou(4, true);
        // This last write moves the record with level 4's find into the backup. Closing the game
        // with nothing left to write must not make another generation, or the backup would hold
        // level 9's find as well and the check below would fail.
        g.game->SaveZibou(9, true);
    }
    { std::ofstream(d.path / "PeekwoodMemory.json", std::ios::trunc) << "{\"Saved"; }
    GameWorld g;
    g.start(d.path.string());
    EXPECT_TRUE(g.game->LoadZibou(4));
    EXPECT_FALSE(g.game->LoadZibou(9)) << "only the last write is lost";
    EXPECT_EQ(g.game->LoadLanguage(), "ko");
    EXPECT_EQ(readFile(d.path / "PeekwoodMemory.json.damaged"), "{\"Saved");
    EXPECT_TRUE(onDisk(d.path)[4].asList()[0].asBool()) << "the record taken back is on disk at once";
}

// A find the disk refused is written at the next chance: when the game goes to the background (where
// a tablet may end it), and at the latest when it closes.
TEST(Record, AFindTheDiskRefusedIsWrittenAtTheNextChance) {
    for (bool background : {true, false}) {
        SCOPED_TRACE(background ? "to the background" : "at the close");
        TempFolder d;
        {
            GameWorld g;
            g.start(d.path.string());
            // A copy of the real file functions in which only write is replaced, so opening and
            // the other steps still work on the real disk.
            eng::FileLayer full = eng::FileLayer::system();
            // Behaves as write does on a full disk: the comma expression sets errno first and then
            // yields -1.
            full.write = [](int, const void*, std::size_t) -> ssize_t { return errno = ENOSPC, -1; };
            // Put in after start, so the reset record is already on disk and entry 6 can be read
            // from it below.
            g.game->_cookie->setFileLayer(full);
            g.game->SaveZibou(6, true);
            EXPECT_EQ(g.game->SaveProblem(), eng::WriteProblem::DiskFull);
            EXPECT_TRUE(g.game->LoadZibou(6)) << "the find stays in memory";
            EXPECT_FALSE(onDisk(d.path)[6].asList()[0].asBool());
            // The disk takes writes again. The find now waits for GameDeactivate in one round and
            // for the end of g in the other.
            g.game->_cookie->setFileLayer(eng::FileLayer::system());
            if (background) {
                g.game->GameDeactivate();
                EXPECT_TRUE(onDisk(d.path)[6].asList()[0].asBool());
                EXPECT_EQ(g.game->SaveProblem(), eng::WriteProblem::None);
            }
        }
        // The game has closed in both rounds by now. In the first one this also shows that the
        // close did not undo what was written in the background.
        EXPECT_TRUE(onDisk(d.path)[6].asList()[0].asBool());
    }
}

TEST(Record, AnyDamageToTheFileEndsInAWholeRecord) {
    const std::string good = R"({"SavedData":[[true,4,3,"fr"],[true,false,true,false],[false,false,false,false],)"
                             R"([false,false,false,false],[false,false,false,false],[false,false,false,false],)"
                             R"([false,false,false,false],[false,false,false,false],[false,false,false,false],)"
                             R"([false,false,false,false],[false,false,false,false],[false,false,false,false],)"
                             R"([false,false,false,false],[false,false,false,false],[false,false,false,false],)"
                             R"([false,false,false,false],[false,false,false,false,false]]})";
    // The seed is fixed, and the standard fixes the numbers mt19937 gives, so each run tries the
    // same 60 damaged texts and a failure can be repeated.
    std::mt19937 rng(9);
    for (int round = 0; round < 60; ++round) {
        std::string damaged = good;
        for (int i = 0; i < 3; ++i) {
            // The size is taken anew each time, because an erase shortens the text. Three erases
            // remove at most 18 characters, so it never gets empty.
            const std::size_t at = rng() % damaged.size();
            // Writes one of eleven characters, mostly ones that mean something in JSON, over the
            // chosen one; the index runs from 0 to 10 and stays clear of the closing zero. The
            // other branch removes one to six characters, and erase stops at the end of the text
            // by itself.
            if (rng() % 2) damaged[at] = "[]{},tf01\"x"[rng() % 11];
            else damaged.erase(at, 1 + rng() % 6);
        }
        TempFolder d;
        { std::ofstream(d.path / "PeekwoodMemory.json") << damaged; }
        GameWorld g;
        g.start(d.path.string());
        // The highest slots of the first and last entries take writes whatever the damage was.
        g.game->Save(1, 3, true);
        g.game->Save(16, 4, true);
        auto rec = onDisk(d.path);
        ASSERT_EQ(rec.size(), 17u) << damaged;
        EXPECT_TRUE(rec[16].asList()[4].asBool()) << damaged;
        EXPECT_TRUE(rec[1].asList()[3].asBool()) << damaged;
    }
}

TEST(Record, TheRunDrawsAtTheSavedQualityUnlessItAsksForAnother) {
    struct Case {
        int saved;  // 0: a fresh record
        int asked;  // 0: none, as without --quality
        int drawn;
    };
    // The quality asked for wins in both directions: saved 2 and asked 3 draws at 3, saved 3 and
    // asked 2 draws at 2. With neither, the default 3 is drawn.
    const Case cases[] = {{0, 0, 3}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {2, 3, 3}, {3, 2, 2}, {1, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << ", asked " << c.asked);
        TempFolder d;
        // An earlier run stores the quality and closes. For 0 there is no such run, and the game
        // under test creates the record itself.
        if (c.saved) {
            GameWorld before;
            before.start(d.path.string());
            before.game->SaveQuality(c.saved);
        }
        GameWorld g;
        // Has to be set before start, which hands it on to the platform.
        g.quality = c.asked;
        g.start(d.path.string());
        EXPECT_EQ(g.platform.quality, c.drawn);
        EXPECT_EQ(g.game->LoadQuality(), c.saved ? c.saved : 3) << "asking for a quality for one run saves nothing";
    }
}

TEST(Record, ARecordFromBeforeTheParentsSettingsKeepsItsProgressAndGainsTheirDefaults) {
    // The settings end after the language. The missing slots must be filled with defaults without
    // the record counting as damaged.
    std::string stored = R"({"SavedData":[[true,7,2,"fr"])";
    for (int level = 1; level <= 15; ++level) stored += level == 4 ? ",[true,false,true,false]" : ",[false,false,false,false]";
    stored += ",[true,false,false,false,true]]}";
    TempFolder d;
    { std::ofstream(d.path / "PeekwoodMemory.json") << stored; }
    {
        GameWorld g;
        g.start(d.path.string());
        EXPECT_TRUE(g.game->LoadZibou(4) && g.game->LoadBonusTrefle(4));
        EXPECT_TRUE(g.game->LoadData(16, 4));
        EXPECT_EQ(g.game->LoadZibouCount(), 7);
        EXPECT_EQ(g.game->LoadQuality(), 2);
        EXPECT_FALSE(g.game->LoadHint());
        EXPECT_TRUE(g.game->LoadPositionalSound());
        EXPECT_EQ(g.game->LoadPlayTime(), 0);
        EXPECT_FALSE(g.game->LoadChildLock());
    }
    // Nothing was wrong with it: no copy is set aside as damaged, and it is written in the new shape.
    EXPECT_FALSE(std::filesystem::exists(d.path / "PeekwoodMemory.json.damaged"));
    // The first four slots are carried over and slots 4 to 9 are added, which makes the ten slots
    // of a fresh record.
    EXPECT_EQ(onDisk(d.path)[0].asList(), settings(7, 2, "fr"));
}

TEST(Record, TheParentsSettingsAreSavedAndADamagedOneTakesItsDefault) {
    struct Case {
        const char* why;
        const char* tail;  // slots 4 to 9 of the settings entry as stored
        bool hint, pan;
        int minutes;
        bool lock;
    };
    // A play time of 15 is not offered and becomes 0, while 10, 20 and 30 are kept. In the third
    // case the texts and the null give way to the defaults, hint off, sound from where things are
    // and no lock, and the valid 10 between them stays. A negative slot 8 leaves the four settings
    // alone.
    const std::vector<Case> cases = {
        {"all set", "true,false,20,true,0,0", true, false, 20, true},
        {"a play time that is not offered", "true,false,15,true,0,0", true, false, 0, true},
        {"texts for switches", R"("yes","no",10,null,0,0)", false, true, 10, false},
        {"a negative play time counted", "true,true,30,false,-5,0", true, true, 30, false},
    };
    for (const Case& c : cases) {
        std::string stored = std::string(R"({"SavedData":[[true,0,3,"en",)") + c.tail + "]";
        for (int level = 1; level <= 15; ++level) stored += ",[false,false,false,false]";
        stored += ",[false,false,false,false,false]]}";
        TempFolder d;
        { std::ofstream(d.path / "PeekwoodMemory.json") << stored; }
        GameWorld g;
        g.start(d.path.string());
        EXPECT_EQ(g.game->LoadHint(), c.hint) << c.why;
        EXPECT_EQ(g.game->LoadPositionalSound(), c.pan) << c.why;
        EXPECT_EQ(g.game->LoadPlayTime(), c.minutes) << c.why;
        EXPECT_EQ(g.game->LoadChildLock(), c.lock) << c.why;
    }
    // Each writer lands on disk at once.
    TempFolder d;
    GameWorld g;
    g.start(d.path.string());
    g.game->SaveHint(true);
    g.game->SavePositionalSound(false);
    g.game->SavePlayTime(30);
    g.game->SaveChildLock(true);
    // Built from the reset entry with four slots changed, so the comparison also fails if a writer
    // touches a slot that is not its own.
    eng::Value::List want = settings(0, 3, "en");
    want[Game::kSlotHint] = eng::Value(true);
    want[Game::kSlotPan] = eng::Value(false);
    want[Game::kSlotPlayTime] = eng::Value(30);
    want[Game::kSlotChildLock] = eng::Value(true);
    EXPECT_EQ(onDisk(d.path)[0].asList(), want);
    // The play time was 30 before. A value that is not offered does not leave the old one standing
    // but sets it to 0.
    g.game->SavePlayTime(25);
    EXPECT_EQ(g.game->LoadPlayTime(), 0) << "only the offered choices are kept";
}
