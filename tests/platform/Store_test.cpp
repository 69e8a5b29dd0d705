// The local store: atomic flushes, and files that cannot be read are set aside, never lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {
// Each object owns one folder for the life of a test. The process id keeps test programs running
// side by side apart, and the counter keeps two objects of one program apart. The destructor
// deletes the folder, so a copy of the object would delete it under the first one. A store
// declared after its TempDir is destroyed before it, so its closing write still finds the folder.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("zibou-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        // A killed run leaves its folder behind and process ids are reused, so anything already at
        // this path goes first; a leftover Mem.json would otherwise be loaded as the test's own.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    static int& counter() {
        static int c = 0;
        return c;
    }
};

// A file that cannot be opened reads as an empty string, so comparing with "" does not tell a
// missing file from an empty one.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Mixes a flag, a number, a text and an inner list with a fraction, so one comparison covers each
// of these kinds. Different n give unequal values, which is how the tests tell one generation from
// the next.
eng::Value sample(int n) {
    return eng::Value(eng::Value::List{eng::Value(true), eng::Value(n), eng::Value("fr"),
                                       eng::Value(eng::Value::List{eng::Value(false), eng::Value(2.5)})});
}
}  // namespace

TEST(Store, FlushedValuesComeBack) {
    TempDir d;
    {
        // The inner scope ends this store before the next one opens the folder, so what is read
        // back below comes from disk and not from memory.
        eng::LocalStore s(d.path.string(), "Mem");
        s.set("k", sample(7));
        ASSERT_TRUE(s.flush());
        EXPECT_FALSE(fs::exists(d.path / "Mem.json.tmp"));
    }
    eng::LocalStore s(d.path.string(), "Mem");
    ASSERT_TRUE(s.get("k"));
    EXPECT_EQ(*s.get("k"), sample(7));
}

TEST(Store, PendingChangesAreWrittenOnClose) {
    TempDir d;
    { eng::LocalStore s(d.path.string(), "Mem"); s.set("k", sample(1)); }
    // No flush was called above, so the key can be found here only if the first store had written
    // it by the time it was destroyed.
    eng::LocalStore s(d.path.string(), "Mem");
    EXPECT_TRUE(s.has("k"));
}

TEST(Store, UnreadableFilesAreSetAsideUntouched) {
    // What of "k" was whole before the damage: nothing, or of the cut list the number its comma ended.
    const std::vector<std::pair<std::string, std::size_t>> bad = {
        {"", 0}, {"{", 0}, {"[1,2]", 0}, {"\"k\"", 0}, {"{\"k\": [1,]}", 1}, {"{\"k\": [1]]}", 1}, {"{\"k\": [1}", 0},
        {"\xff\xfe garbage", 0}, {"{\"k\": \"" + std::string(eng::LocalStore::kMaxFileBytes, 'x') + "\"}", 0}};
    // The number is how many items of the list at "k" survive. In [1,]} the comma proves the 1 was
    // complete, so one item stays; in [1]]} the list closed before the stray bracket, so one stays
    // too; in [1} nothing ended the number, so none does. The last row is well-formed JSON and
    // fails on its length alone.
    for (const auto& [content, kept] : bad) {
        TempDir d;
        { std::ofstream(d.path / "Mem.json", std::ios::binary) << content; }
        eng::LocalStore s(d.path.string(), "Mem");
        // A missing key counts as 0 items, so this line does not tell "k" lost from "k" kept as an
        // empty list.
        EXPECT_EQ(s.has("k") ? s.get("k")->asList().size() : 0u, kept) << content;
        ASSERT_FALSE(s.setAside().empty()) << content;
        EXPECT_EQ(slurp(s.setAside()), content) << "the damaged file is kept as it was";
    }
}

namespace {
// `depth` lists, one inside the other, around `inner`.
std::string nested(int depth, const std::string& inner) {
    // nested(2, "7") gives "[[7]]". The text is built without recursion, so the 100000 levels used
    // below cost the test no stack.
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}
// Wraps from the inside out: nestedValue(2, 7) makes [7], then [[7]]. Depth 0 returns the inner
// value as it came.
eng::Value nestedValue(int depth, eng::Value inner) {
    for (int i = 0; i < depth; ++i) inner = eng::Value(eng::Value::List{std::move(inner)});
    return inner;
}
}  // namespace

TEST(Store, AValueThatIsNoValueOfTheStoreIsReadAsANullInItsPlace) {
    using eng::Value;
    using L = Value::List;
    // In the row nested too deep, the list at "k" is level 1, so 31 of the lists inside it fit.
    // They are the 30 that nestedValue adds plus the L{Value()} at the centre, whose null stands
    // where level 33 began. In the last row 31 + 1 = 32 lists fit exactly and the 7 survives.
    struct Case {
        const char* why;
        std::string k;
        Value expected;
    };
    // The list at "k" is one level; the decoder keeps 32 levels and cuts what lies deeper.
    const std::vector<Case> cases = {
        {"a null", "null", Value()},
        {"a null in a list", "[true, null, 3]", L{true, Value(), 3}},
        {"an object in a list", R"([true, {"a": [1, {"b": 2}]}, 3])", L{true, Value(), 3}},
        {"lists nested too deep", "[1, " + nested(100000, "7") + ", \"x\"]", L{1, nestedValue(30, L{Value()}), "x"}},
        {"lists nested just deep enough", nested(32, "7"), nestedValue(31, L{7})},
    };
    for (const Case& c : cases) {
        TempDir d;
        // The value under test sits between two good members. "after" comes back only if the
        // decoder skips the bad value to its exact end and carries on from there.
        const std::string content = R"({"before": [false, "a"], "k": )" + c.k + R"(, "after": 2.5})";
        { std::ofstream(d.path / "Mem.json", std::ios::binary) << content; }
        eng::LocalStore s(d.path.string(), "Mem");
        EXPECT_TRUE(s.setAside().empty()) << c.why << ": one bad value does not cost the whole file";
        ASSERT_TRUE(s.get("k")) << c.why;
        EXPECT_EQ(*s.get("k"), c.expected) << c.why;
        ASSERT_TRUE(s.get("before") && s.get("after")) << c.why;
        EXPECT_EQ(*s.get("before"), (L{false, "a"})) << c.why;
        EXPECT_EQ(*s.get("after"), Value(2.5)) << c.why;
        // The same text goes through decodeValue without a file or a key around it, so the store
        // and the bare decoder cannot drift apart on nulls or on the depth limit.
        eng::Value bare;
        ASSERT_TRUE(eng::decodeValue(c.k, bare)) << c.why;
        EXPECT_EQ(bare, c.expected) << c.why << ": the bare decoder reads it the same way";
    }
}

TEST(Store, FailedFlushKeepsMemoryAndReportsIt) {
    TempDir d;
    eng::LocalStore s((d.path / "sub").string(), "Mem");
    // The folder "sub" was not made by the test before the store was opened on it; the next
    // statement creates it together with the obstacle inside.
    s.set("k", sample(3));
    // A folder where the temporary file should go makes the write fail.
    fs::create_directories(d.path / "sub" / "Mem.json.tmp");
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.error().empty());
    EXPECT_EQ(*s.get("k"), sample(3));
    fs::remove_all(d.path / "sub" / "Mem.json.tmp");
    // Nothing is set again before this call, so it can succeed only with the value that the failed
    // flush left in memory.
    EXPECT_TRUE(s.flush()) << "the next flush can still succeed";
}

// A child process rewrites the record without pause while the parent kills it at an arbitrary
// moment, then opens what is on disk. Twelve rounds share one folder, so each round starts from
// whatever the kill before it left behind.
TEST(Store, AKillDuringFlushLeavesTheOldOrTheNewRecord) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no fork(): the kill test runs in the desktop build only";
#endif
    TempDir d;
    { eng::LocalStore s(d.path.string(), "Mem"); s.set("k", sample(0)); s.flush(); }
    // The fixed seed repeats the same twelve delays, between 2000 and 21999 microseconds, on each
    // run. Where in a flush the kill lands still depends on the machine.
    std::mt19937 rng(42);
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = ::fork();
        // A failed fork gives -1, and kill(-1, SIGKILL) would signal every process this user may
        // signal, so the test has to stop before it gets there.
        ASSERT_GE(pid, 0);
        // The loop has no exit, so the child never returns into the test runner and never runs the
        // TempDir destructor, which would delete the folder the parent is about to check.
        if (pid == 0) {
            eng::LocalStore s(d.path.string(), "Mem");
            for (int i = 1;; ++i) {
                s.set("k", sample(i));
                // The length runs from 20000 to 20006 and changes with each write, so neighbouring
                // records differ in size as well as in content.
                s.set("pad", eng::Value(std::string(20000 + i % 7, 'x')));  // big enough to be caught mid-write
                s.flush();
            }
        }
        ::usleep(2000 + rng() % 20000);
        ::kill(pid, SIGKILL);
        // waitpid returns once the child has ended, so no writer is left when the parent opens the
        // store, and no zombie process stays behind.
        int status = 0;
        ::waitpid(pid, &status, 0);
        eng::LocalStore s(d.path.string(), "Mem");
        EXPECT_TRUE(s.setAside().empty()) << "round " << round << ": the file was left broken";
        ASSERT_TRUE(s.get("k")) << "round " << round;
        // How many writes the child finished is unknown, so only the shape of the value is checked
        // and not its number.
        EXPECT_TRUE(s.get("k")->isList());
    }
}

TEST(Store, AStaleLongerTemporaryFileDoesNotSpoilTheNextSave) {
    TempDir d;
    // Left by an earlier run that stopped between writing the temporary file and renaming it.
    { std::ofstream(d.path / "Mem.json.tmp", std::ios::binary) << "{\"k\": \"" << std::string(5000, 'x') << "\"}\n"; }
    {
        // The new record is far shorter than the 5000 letters in the stale file. Written over it
        // without truncation, it would keep the old tail, and the trailing bytes would make the
        // saved file unreadable.
        eng::LocalStore s(d.path.string(), "Mem");
        s.set("k", sample(5));
        ASSERT_TRUE(s.flush());
    }
    eng::LocalStore s(d.path.string(), "Mem");
    EXPECT_TRUE(s.setAside().empty()) << "the saved file was unreadable";
    ASSERT_TRUE(s.get("k"));
    EXPECT_EQ(*s.get("k"), sample(5));
}

namespace {
using eng::Value;

// A record shaped like the game's: entry 0 the settings, then sixteen lists of flags.
std::string recordText(int generation) {
    // The record has 17 entries: the settings at 0, four flags each at 1 to 15 and five at 16.
    // Generation 1 gives [true, false, false, false] and generation 2 gives [true, true, false,
    // false], so any entry shows which record it came from.
    Value::List rec;
    rec.push_back(Value::List{true, generation, 3, "fr"});
    for (int e = 1; e <= 16; ++e) {
        Value::List flags(e == 16 ? 5 : 4, Value(false));
        flags[0] = Value(true);
        flags[1] = Value(generation > 1);  // every entry of the second generation differs from the first
        rec.push_back(Value(std::move(flags)));
    }
    // entryStart searches for two brackets side by side, so it relies on encodeValue putting no
    // space between the outer list and its first entry.
    return std::string(R"({"SavedData":)") + eng::encodeValue(Value(std::move(rec))) + "}\n";
}

// The check is an EXPECT because gtest's ASSERT macros return without a value and do not compile
// in a function that returns one.
Value::List entriesOf(const std::string& text) {
    std::map<std::string, Value> m;
    EXPECT_TRUE(eng::decodeStore(text, m));
    return m["SavedData"].asList();
}

// Where entry k begins in a record's text (for k = 17, the list's closing bracket).
std::size_t entryStart(const std::string& text, int k) {
    // This finds the outer list's bracket, and the scan starts one character later, inside that
    // list. Depth 0 therefore means "between entries". Brackets inside texts would be counted too,
    // which holds here because the record's one text is "fr".
    std::size_t i = text.find("[[");
    int depth = 0, seen = 0;
    for (i = i + 1; i < text.size(); ++i) {
        // The right side of each && runs only if the left side held, so seen counts just the
        // brackets met at depth 0. In "[[a],[b]]" with k = 1, the bracket at 1 raises seen to 1,
        // the one at 3 brings depth back to 0, and the one at 5 matches.
        if (text[i] == '[' && depth++ == 0 && seen++ == k) return i;
        // The outer list's own closing bracket takes depth to -1. With 17 entries, k = 17 matches
        // no opening bracket and ends here.
        if (text[i] == ']' && --depth < 0) return i;
    }
    return text.size();
}

// Putting a zero after each byte is UTF-16 only for ASCII input, which the record's text is.
std::string utf16le(const std::string& s) {
    std::string out = "\xff\xfe";
    for (char c : s) out += c, out += '\0';
    return out;
}
}  // namespace

TEST(Store, EachFlushKeepsTheGenerationItReplaces) {
    // Where the disk has no links the backup is a copy; where it is full, the older backup stays.
    for (bool links : {true, false}) {
        SCOPED_TRACE(links ? "links" : "no links");
        TempDir d;
        eng::LocalStore s(d.path.string(), "Mem");
        eng::FileLayer io = eng::FileLayer::system();
        // The comma expression sets errno first and then returns -1, as the system call would.
        // Every hard link now fails, which forces the store to make its backup another way.
        if (!links) io.link = [](const char*, const char*) { return errno = EPERM, -1; };
        s.setFileLayer(io);
        s.set("k", sample(1));
        ASSERT_TRUE(s.flush());
        EXPECT_FALSE(fs::exists(d.path / "Mem.json.bak")) << "nothing older than the first write";
        const std::string first = slurp(d.path / "Mem.json");
        s.set("k", sample(2));
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(slurp(d.path / "Mem.json.bak"), first);
        // Nothing changed since the last flush. If the backup were renewed here, both files would
        // hold the same record and the older generation would be gone.
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(slurp(d.path / "Mem.json.bak"), first) << "writing the same record again keeps the older generation";
        const std::string second = slurp(d.path / "Mem.json");
        s.set("k", sample(3));
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(slurp(d.path / "Mem.json.bak"), second);

        const std::string third = slurp(d.path / "Mem.json");
        eng::FileLayer full = io;
        full.write = [](int, const void*, std::size_t) -> ssize_t { return errno = ENOSPC, -1; };
        s.setFileLayer(full);
        s.set("k", sample(4));
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(slurp(d.path / "Mem.json"), third);
        // Both outcomes are allowed, because the backup may or may not have been renewed to the
        // third record before the write failed. An empty or partial backup would match neither.
        EXPECT_TRUE(slurp(d.path / "Mem.json.bak") == second || slurp(d.path / "Mem.json.bak") == third)
            << "a failed flush leaves a backup of a generation the record had";
        // The value set last is still unsaved and the store is destroyed at the end of the loop
        // body, so it gets a working layer back for its closing write.
        s.setFileLayer(io);
    }
}

// Every kind of damage sets the broken file aside as it was, and the record comes back from what
// it still holds whole and, for the rest, from the backup: at most the last write is lost.
TEST(Store, ADamagedRecordComesBackFromItsCompleteEntriesAndTheBackup) {
    const std::string older = recordText(1), newer = recordText(2);
    // cutMid lies three bytes into entry 5, so entries 0 to 4 are whole and five count as newest.
    // The other cut falls right after the comma that follows entry 8, so nine do.
    const std::size_t cutMid = entryStart(newer, 5) + 3, between = entryStart(newer, 9);
    enum class Put { Bytes, Folder, Pipe, Link, Unreadable };
    struct Case {
        const char* kind;
        Put put;
        std::string bytes;
        int newest;  // leading entries that come from the damaged (newest) record; the rest are older
    };
    std::string flipped = newer;
    // Turns the first flag of entry 7 from "true" into "trte". The seven entries before it stay
    // readable.
    flipped[flipped.find("true", entryStart(newer, 7)) + 2] = 't';
    std::string badByte = newer;
    // The byte before an entry's bracket is the comma that separates it from the one before. Entry
    // 11 has already closed with its own bracket there, so twelve entries, 0 to 11, still count as
    // whole.
    badByte[entryStart(newer, 12) - 1] = '\xff';
    std::string nulByte = newer;
    nulByte[entryStart(newer, 10) - 1] = '\0';
    std::string noComma = newer;
    noComma.erase(entryStart(newer, 14) - 1, 1);
    std::string huge = newer;
    // The added spaces keep the JSON valid but push the file over the size limit. They stand
    // before entry 4, so entries 0 to 3 are what can be read within it.
    huge.insert(entryStart(newer, 4), std::string(eng::LocalStore::kMaxFileBytes, ' '));
    // Replaces the text in entry 0, quotes included, so damage there leaves no complete entry and
    // all 17 must come from the backup. The lambda returns a copy, not a reference to its local
    // string.
    auto language = [&](const std::string& code) {
        std::string t = newer;
        return t.replace(t.find("\"fr\""), 4, code);
    };
    const std::vector<Case> cases = {
        {"an empty file", Put::Bytes, "", 0},
        {"only the first byte", Put::Bytes, newer.substr(0, 1), 0},
        {"cut inside the key", Put::Bytes, newer.substr(0, 6), 0},
        {"cut before the first entry", Put::Bytes, newer.substr(0, entryStart(newer, 0)), 0},
        {"cut inside an entry", Put::Bytes, newer.substr(0, cutMid), 5},
        {"cut between two entries", Put::Bytes, newer.substr(0, between), 9},
        {"cut before the closing brackets", Put::Bytes, newer.substr(0, entryStart(newer, 17)), 17},
        {"one invalid UTF-8 byte in a text", Put::Bytes, language("\"f\xff\""), 0},
        {"an overlong UTF-8 sequence", Put::Bytes, language("\"\xc0\xaf\""), 0},
        {"a lone surrogate escape", Put::Bytes, language(R"("\ud800")"), 0},
        {"a raw control character in a text", Put::Bytes, language("\"f\x01\""), 0},
        {"an invalid byte between entries", Put::Bytes, badByte, 12},
        {"a missing comma", Put::Bytes, noComma, 14},
        {"a flipped letter in a literal", Put::Bytes, flipped, 7},
        {"trailing bytes", Put::Bytes, newer + "garbage", 17},
        {"a second object after the record", Put::Bytes, newer + "{}", 17},
        {"a NUL byte between entries", Put::Bytes, nulByte, 10},
        {"a zeroed file", Put::Bytes, std::string(newer.size(), '\0'), 0},
        {"UTF-16 with a byte-order mark", Put::Bytes, utf16le(newer), 0},
        {"a bare list", Put::Bytes, newer.substr(newer.find('['), newer.rfind(']') - newer.find('[') + 1), 0},
        {"over 1 MiB", Put::Bytes, huge, 4},
        {"a folder", Put::Folder, "", 0},
        {"a named pipe", Put::Pipe, "", 0},
        {"a link to another file", Put::Link, "", 0},
        {"an unreadable file", Put::Unreadable, newer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.put == Put::Unreadable && ::geteuid() == 0) continue;  // the superuser reads any file
        TempDir d;
        const fs::path file = d.path / "Mem.json";
        { std::ofstream(d.path / "Mem.json.bak", std::ios::binary) << older; }
        switch (c.put) {
            case Put::Bytes: std::ofstream(file, std::ios::binary) << c.bytes; break;
            // The inner folder makes this one non-empty, so a plain rmdir could not clear the name
            // for the repaired record.
            case Put::Folder: fs::create_directories(file / "inside"); break;
            // Opening a pipe for reading normally waits for a writer, and there is none here, so a
            // store that opened it that way would hang the test.
            case Put::Pipe: ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); break;
            // The link's target holds a perfectly good newer record, yet the row expects 0 newest
            // entries: the store must not read through the link.
            case Put::Link:
                std::ofstream(d.path / "elsewhere", std::ios::binary) << newer;
                fs::create_symlink(d.path / "elsewhere", file);
                break;
            case Put::Unreadable:
                std::ofstream(file, std::ios::binary) << c.bytes;
                fs::permissions(file, fs::perms::none);
                break;
        }
        eng::LocalStore s(d.path.string(), "Mem");
        ASSERT_FALSE(s.setAside().empty());
        // The other kinds have no bytes to compare: a pipe would block the reader, and a folder or
        // a file without permissions would read as empty.
        if (c.put == Put::Bytes) {
            EXPECT_EQ(slurp(s.setAside()), c.bytes) << "the damaged file is kept as it was";
        }
        // Expected in every row, even where all 17 entries come from the damaged file, as with
        // trailing bytes.
        EXPECT_TRUE(s.restoredBackup());
        EXPECT_EQ(s.salvaged(), c.newest > 0);
        ASSERT_TRUE(s.get("SavedData"));
        const Value::List got = s.get("SavedData")->asList(), olderEntries = entriesOf(older), newerEntries = entriesOf(newer);
        ASSERT_EQ(got.size(), 17u);
        for (int e = 0; e < 17; ++e)
            EXPECT_EQ(got[static_cast<std::size_t>(e)], (e < c.newest ? newerEntries : olderEntries)[static_cast<std::size_t>(e)]) << "entry " << e;
        // The store is still open and nobody called flush, so the repaired record must have been
        // written while it was being opened.
        EXPECT_EQ(entriesOf(slurp(file)), got) << "what came back is the record on disk at once";
        EXPECT_EQ(slurp(d.path / "Mem.json.bak"), older) << "the backup is not replaced by a repair";
        if (c.put == Put::Unreadable) fs::permissions(s.setAside(), fs::perms::owner_all);
    }
}

TEST(Store, WithoutABackupADamagedRecordStillGivesBackItsCompleteEntries) {
    TempDir d;
    const std::string text = recordText(2);
    { std::ofstream(d.path / "Mem.json", std::ios::binary) << text.substr(0, entryStart(text, 6) + 2); }
    eng::LocalStore s(d.path.string(), "Mem");
    EXPECT_FALSE(s.restoredBackup());
    ASSERT_TRUE(s.get("SavedData"));
    const Value::List got = s.get("SavedData")->asList(), all = entriesOf(text);
    // The cut lies two bytes into entry 6, so entries 0 to 5 come back. With no backup to fill the
    // rest, the list is simply shorter.
    EXPECT_EQ(got, Value::List(all.begin(), all.begin() + 6));
}

TEST(Store, SalvageKeepsOnlyWhatWasWholeBeforeTheDamage) {
    using L = Value::List;
    // The field cut names the member whose list was still open when the text broke off, and is
    // empty where no list was open. An unfinished inner list is dropped entirely: [[1], [2, 3
    // gives [[1]], not [[1], [2]], although a comma ended the 2.
    struct Case {
        std::string text;
        std::map<std::string, Value> members;
        std::string cut;
    };
    const std::vector<Case> cases = {
        {R"({"a": [1, 2, 3)", {{"a", L{1, 2}}}, "a"},  // the 3 may have been 30
        {R"({"a": true, "b": 12)", {{"a", true}}, ""},
        {R"({"a": 12, )", {{"a", 12}}, ""},              // its comma says the 12 ended there
        {R"({"a": 12,)", {{"a", 12}}, ""},
        {R"({"a": 12x)", {}, ""},                        // the damage may have taken its last digits
        {R"({"a": [1, 2, )", {{"a", L{1, 2}}}, "a"},
        {R"({"a": [1, 2,)", {{"a", L{1, 2}}}, "a"},
        {R"({"a": [1, 2, tru)", {{"a", L{1, 2}}}, "a"},
        {R"({"a": true, "b": "tex)", {{"a", true}}, ""},
        {R"({"a": [[1], [2, 3)", {{"a", L{Value(L{1})}}}, "a"},  // Value(...): an inner list under every compiler
        {R"({"a": [{"x": 1}, true, {"y")", {{"a", L{Value(), true}}}, "a"},
        {R"({"a": 1} and more)", {{"a", 1}}, ""},
        {R"({"a": 1, "b": [true] "c")", {{"a", 1}, {"b", L{true}}}, ""},
        {"[1, 2]", {}, ""},
        {"\xef\xbb", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const eng::StoreSalvage s = eng::salvageStore(c.text);
        EXPECT_FALSE(s.whole);
        EXPECT_EQ(s.members, c.members);
        EXPECT_EQ(s.cutKey, c.cut);
    }
    const eng::StoreSalvage whole = eng::salvageStore(R"({"a": [1, 2], "b": "x"})");
    EXPECT_TRUE(whole.whole);
    EXPECT_EQ(whole.members, (std::map<std::string, Value>{{"a", L{1, 2}}, {"b", "x"}}));
}

namespace {
// A file layer whose calls fail with `err` at the step named.
eng::FileLayer failing(const std::string& step, int err) {
    // Starts from the real calls, so the steps before the failing one really touch the disk. A
    // step name that matches no line below gives a layer that does not fail at all.
    eng::FileLayer io = eng::FileLayer::system();
    // err is captured by value because the returned layer outlives this function's parameters.
    if (step == "write") io.write = [err](int, const void*, std::size_t) -> ssize_t { return errno = err, -1; };
    // A write that takes 0 bytes reports no error and sets no errno, so err plays no part; the
    // store has to notice the missing progress itself.
    if (step == "short write") io.write = [](int, const void*, std::size_t) -> ssize_t { return 0; };
    if (step == "fsync") io.fsync = [err](int) { return errno = err, -1; };
    if (step == "rename") io.rename = [err](const char*, const char*) { return errno = err, -1; };
    return io;
}
}  // namespace

TEST(Store, AFailedFlushSaysWhyKeepsTheOldFileAndIsWrittenAtTheNextChance) {
    struct Case {
        const char* step;
        int err;
        eng::WriteProblem problem;
    };
    const Case cases[] = {
        {"write", ENOSPC, eng::WriteProblem::DiskFull},   {"short write", 0, eng::WriteProblem::DiskFull},
        {"write", EDQUOT, eng::WriteProblem::DiskFull},   {"fsync", EIO, eng::WriteProblem::Other},
        {"rename", EACCES, eng::WriteProblem::NotWritable}, {"rename", EROFS, eng::WriteProblem::NotWritable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.err));
        TempDir d;
        {
            eng::LocalStore s(d.path.string(), "Mem");
            s.set("k", sample(1));
            ASSERT_TRUE(s.flush());
            const std::string before = slurp(d.path / "Mem.json");
            s.setFileLayer(failing(c.step, c.err));
            s.set("k", sample(2));
            EXPECT_FALSE(s.flush());
            // The reason follows from errno: ENOSPC, EDQUOT and a write without progress mean a
            // full disk, EACCES and EROFS a place that cannot be written, and EIO falls under
            // Other.
            EXPECT_EQ(s.problem(), c.problem);
            EXPECT_TRUE(s.dirty());
            EXPECT_EQ(*s.get("k"), sample(2));
            EXPECT_EQ(slurp(d.path / "Mem.json"), before) << "the old record is untouched";
            EXPECT_FALSE(fs::exists(d.path / "Mem.json.tmp"));
            // The store is destroyed at the next brace while still dirty. With the failing layer
            // in place its closing write would fail as well, and the check after the reopening
            // would find the old value.
            s.setFileLayer(eng::FileLayer::system());
        }
        eng::LocalStore s(d.path.string(), "Mem");
        EXPECT_EQ(*s.get("k"), sample(2)) << "the close wrote what the failed flush could not";
        EXPECT_EQ(s.problem(), eng::WriteProblem::None);
    }
}

TEST(Store, ALinkPlantedAtTheTemporaryNameIsNotWrittenThrough) {
    TempDir d;
    { std::ofstream(d.path / "victim", std::ios::binary) << "precious"; }
    fs::create_symlink(d.path / "victim", d.path / "Mem.json.tmp");
    eng::LocalStore s(d.path.string(), "Mem");
    s.set("k", sample(4));
    ASSERT_TRUE(s.flush()) << s.error();
    EXPECT_EQ(slurp(d.path / "victim"), "precious");
    // Renaming a link moves the link itself, so a store that kept the one at the temporary name
    // would leave Mem.json pointing at the victim.
    EXPECT_FALSE(fs::is_symlink(d.path / "Mem.json"));
    eng::LocalStore again(d.path.string(), "Mem");
    EXPECT_EQ(*again.get("k"), sample(4));
}
