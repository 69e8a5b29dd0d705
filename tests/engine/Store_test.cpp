// The local store: atomic flushes, and files that cannot be read are set aside, never lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Store.h"

namespace fs = std::filesystem;

namespace {
// Gives a test its own empty folder: the process id keeps test processes apart, the counter keeps
// folders apart within one. Declare it before any store that uses it. Locals are destroyed in
// reverse order, so a store that still writes on close does so before the folder is removed.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("zibou-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    static int& counter() {
        static int c = 0;
        return c;
    }
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Mixes a bool, a number, a string and a nested list, so one round trip covers several kinds of
// value; `n` tells one record from another.
eng::Value sample(int n) {
    return eng::Value(eng::Value::List{eng::Value(true), eng::Value(n), eng::Value("fr"),
                                       eng::Value(eng::Value::List{eng::Value(false), eng::Value(2.5)})});
}
}  // namespace

TEST(Store, FlushedValuesComeBack) {
    TempDir d;
    {
        // The inner block closes this store before the next one opens, so the values read below
        // come from the file and not from memory.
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
    // No flush was called above: leaving the block destroyed the first store, and that alone had
    // to write the change.
    eng::LocalStore s(d.path.string(), "Mem");
    EXPECT_TRUE(s.has("k"));
}

TEST(Store, UnreadableFilesAreSetAsideUntouched) {
    // Each content fails for its own reason: empty, cut short, a list or a bare string where an
    // object is needed, a trailing comma, bytes that are not JSON. The last is well-formed but too
    // big: its string alone fills kMaxFileBytes, and the key, quotes and braces add 9 bytes.
    const std::vector<std::string> bad = {"", "{", "[1,2]", "\"k\"", "{\"k\": [1,]}", "\xff\xfe garbage",
                                          "{\"k\": \"" + std::string(eng::LocalStore::kMaxFileBytes, 'x') + "\"}"};
    for (const std::string& content : bad) {
        TempDir d;
        { std::ofstream(d.path / "Mem.json", std::ios::binary) << content; }
        eng::LocalStore s(d.path.string(), "Mem");
        EXPECT_FALSE(s.has("k")) << content;
        ASSERT_FALSE(s.setAside().empty()) << content;
        EXPECT_EQ(slurp(s.setAside()), content) << "the damaged file is kept as it was";
    }
}

namespace {
// `depth` lists, one inside the other, around `inner`.
std::string nested(int depth, const std::string& inner) {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}
// Wraps from the inside out, so nestedValue(2, 7) is [[7]] and a depth of 0 gives `inner` back
// unchanged.
eng::Value nestedValue(int depth, eng::Value inner) {
    for (int i = 0; i < depth; ++i) inner = eng::Value(eng::Value::List{std::move(inner)});
    return inner;
}
}  // namespace

TEST(Store, AValueThatIsNoValueOfTheStoreIsReadAsANullInItsPlace) {
    using eng::Value;
    using L = Value::List;
    // `k` is JSON text and `expected` what it must decode to. In the too deep case the outer list
    // is level 1 and nestedValue(30, L{Value()}) supplies 31 more, so the null stands where level
    // 33 began. nested(32, "7") just fits: 31 lists around L{7}.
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
        // The neighbours show that the decoder finds the end of a bad value and reads on from the
        // right place.
        const std::string content = R"({"before": [false, "a"], "k": )" + c.k + R"(, "after": 2.5})";
        { std::ofstream(d.path / "Mem.json", std::ios::binary) << content; }
        eng::LocalStore s(d.path.string(), "Mem");
        EXPECT_TRUE(s.setAside().empty()) << c.why << ": one bad value does not cost the whole file";
        ASSERT_TRUE(s.get("k")) << c.why;
        EXPECT_EQ(*s.get("k"), c.expected) << c.why;
        ASSERT_TRUE(s.get("before") && s.get("after")) << c.why;
        EXPECT_EQ(*s.get("before"), (L{false, "a"})) << c.why;
        EXPECT_EQ(*s.get("after"), Value(2.5)) << c.why;
        eng::Value bare;
        // Here no file object surrounds the value, so equal results mean that object does not use
        // up one of the 32 levels.
        ASSERT_TRUE(eng::decodeValue(c.k, bare)) << c.why;
        EXPECT_EQ(bare, c.expected) << c.why << ": the bare decoder reads it the same way";
    }
}

TEST(Store, FailedFlushKeepsMemoryAndReportsIt) {
    TempDir d;
    eng::LocalStore s((d.path / "sub").string(), "Mem");
    s.set("k", sample(3));
    // A folder where the temporary file should go makes the write fail.
    fs::create_directories(d.path / "sub" / "Mem.json.tmp");
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.error().empty());
    EXPECT_EQ(*s.get("k"), sample(3));
    fs::remove_all(d.path / "sub" / "Mem.json.tmp");
    // The same store is used again without a new set(), so the failed flush must have left the
    // change pending.
    EXPECT_TRUE(s.flush()) << "the next flush can still succeed";
}

TEST(Store, AKillDuringFlushLeavesTheOldOrTheNewRecord) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no fork(): the kill test runs in the desktop build only";
#endif
    // The first record is saved before any child starts, so a kill that comes before the child's
    // first flush still leaves a readable "k".
    TempDir d;
    { eng::LocalStore s(d.path.string(), "Mem"); s.set("k", sample(0)); s.flush(); }
    std::mt19937 rng(42);
    // Each round waits 2 to 22 ms before the kill, to hit different moments of a flush. The seed
    // fixes the delays, but where the kill lands still depends on scheduling.
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must never leave this loop, or it would go on running the tests as a second
        // process. SIGKILL ends it without destructors, so no write on close can repair the file.
        if (pid == 0) {
            eng::LocalStore s(d.path.string(), "Mem");
            for (int i = 1;; ++i) {
                s.set("k", sample(i));
                s.set("pad", eng::Value(std::string(20000 + i % 7, 'x')));  // big enough to be caught mid-write
                s.flush();
            }
        }
        ::usleep(2000 + rng() % 20000);
        ::kill(pid, SIGKILL);
        // Waiting for the child to end makes sure it no longer writes when the parent opens the
        // store.
        int status = 0;
        ::waitpid(pid, &status, 0);
        eng::LocalStore s(d.path.string(), "Mem");
        EXPECT_TRUE(s.setAside().empty()) << "round " << round << ": the file was left broken";
        ASSERT_TRUE(s.get("k")) << "round " << round;
        // Any record from 0 upwards may have survived, so only its shape can be checked, not its
        // number.
        EXPECT_TRUE(s.get("k")->isList());
    }
}

TEST(Store, AStaleLongerTemporaryFileDoesNotSpoilTheNextSave) {
    TempDir d;
    // Left by an earlier run that stopped between writing the temporary file and renaming it.
    { std::ofstream(d.path / "Mem.json.tmp", std::ios::binary) << "{\"k\": \"" << std::string(5000, 'x') << "\"}\n"; }
    {
        eng::LocalStore s(d.path.string(), "Mem");
        s.set("k", sample(5));
        ASSERT_TRUE(s.flush());
    }
    // The new record is far shorter than the 5000 bytes of the stale file. Had the save written
    // over it without truncating, old bytes would follow the record and this second store would
    // set the file aside.
    eng::LocalStore s(d.path.string(), "Mem");
    EXPECT_TRUE(s.setAside().empty()) << "the saved file was unreadable";
    ASSERT_TRUE(s.get("k"));
    EXPECT_EQ(*s.get("k"), sample(5));
}
