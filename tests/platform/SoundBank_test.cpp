// The decoded cues follow the screens: those a new screen names are decoded in the background, those
// no screen uses any more are let go (while a sound still playing lives on), a cue asked before it is
// ready is decoded first and handed over, and nothing that failed is remembered. Without a thread the
// same holds, decoding when asked. A fake decoder counts its calls.
#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include "platform/LateCues.h"
#include "platform/SoundBank.h"

namespace {

struct Fixture {
    std::mutex m;
    std::map<std::string, int> decodes;      // calls by file
    std::vector<std::string> handed;         // what ready was told, in order ("-" before a failure)
    std::atomic<int> alive{0};               // decoded sounds not yet freed
    std::vector<std::string> missing;        // files that cannot be decoded
    eng::SoundBank bank;
    explicit Fixture(bool threaded)
        : bank(
              [this](const std::string& rel) -> eng::SoundBank::Sound {
                  {
                      std::lock_guard lock(m);
                      ++decodes[rel];
                      for (const std::string& x : missing)
                          if (x == rel) return nullptr;
                  }
                  ++alive;
                  return eng::SoundBank::Sound(new int(1), [this](void* p) {
                      delete static_cast<int*>(p);
                      --alive;
                  });
              },
              [this](const std::string& rel, const eng::SoundBank::Sound& s) {
                  std::lock_guard lock(m);
                  handed.push_back(s ? rel : "-" + rel);
              },
              threaded) {}
    int decodesOf(const std::string& rel) {
        std::lock_guard lock(m);
        return decodes[rel];
    }
};

}  // namespace

TEST(SoundBank, AScreensCuesAreDecodedAheadAndLetGoWhenNoScreenUsesThem) {
    Fixture f(true);
    if (!f.bank.threaded()) GTEST_SKIP() << "no thread to decode ahead on";
    f.bank.want({"Sound/A.mp3", "Sound/B.mp3", "Sound/Click.mp3"});
    f.bank.waitIdle();
    EXPECT_EQ(f.bank.decodedCount(), 3u);
    eng::SoundBank::Sound playing = f.bank.get("Sound/A.mp3");  // a channel still plays A
    ASSERT_TRUE(playing);
    // The next screen uses B and C, and the interface's click stays.
    f.bank.want({"Sound/B.mp3", "Sound/C.mp3", "Sound/Click.mp3"});
    f.bank.waitIdle();
    EXPECT_FALSE(f.bank.isDecoded("Sound/A.mp3"));
    EXPECT_TRUE(f.bank.isDecoded("Sound/C.mp3"));
    EXPECT_EQ(f.decodesOf("Sound/B.mp3"), 1) << "kept, not decoded again";
    EXPECT_EQ(f.alive, 4) << "A lives on while it plays";
    playing.reset();
    EXPECT_EQ(f.alive, 3);
    EXPECT_TRUE(f.handed.empty()) << "nobody asked for these";
}

TEST(SoundBank, ACueAskedBeforeItIsReadyIsDecodedFirstAndHandedOver) {
    Fixture f(true);
    if (!f.bank.threaded()) GTEST_SKIP() << "no thread to decode ahead on";
    f.missing = {"Sound/Gone.mp3"};
    std::vector<std::string> many;
    for (int i = 0; i < 200; ++i) many.push_back("Sound/S" + std::to_string(i) + ".mp3");
    f.bank.want(many);
    EXPECT_FALSE(f.bank.get("Sound/Asked.mp3"));
    EXPECT_FALSE(f.bank.get("Sound/Gone.mp3"));
    f.bank.waitIdle();
    ASSERT_EQ(f.handed.size(), 2u);
    EXPECT_EQ(f.handed[0], "Sound/Asked.mp3");
    EXPECT_EQ(f.handed[1], "-Sound/Gone.mp3");
    EXPECT_TRUE(f.bank.get("Sound/Asked.mp3")) << "kept while this screen shows";
    // A file that could not be decoded (not fetched yet) is tried again at the next ask.
    EXPECT_FALSE(f.bank.get("Sound/Gone.mp3"));
    f.bank.waitIdle();
    EXPECT_EQ(f.decodesOf("Sound/Gone.mp3"), 2);
    // Asked cues count as the current screen's until the next one comes.
    f.bank.want({});
    EXPECT_EQ(f.bank.decodedCount(), 0u);
}

TEST(SoundBank, WithoutAThreadCuesAreDecodedWhenAskedAndStillLetGo) {
    Fixture f(false);
    f.missing = {"Sound/Gone.mp3"};
    f.bank.want({"Sound/A.mp3", "Sound/B.mp3"});
    EXPECT_EQ(f.bank.decodedCount(), 0u) << "nothing decoded ahead on the one thread";
    EXPECT_TRUE(f.bank.get("Sound/A.mp3"));
    EXPECT_TRUE(f.bank.get("Sound/A.mp3"));
    EXPECT_EQ(f.decodesOf("Sound/A.mp3"), 1);
    EXPECT_FALSE(f.bank.get("Sound/Gone.mp3"));
    EXPECT_FALSE(f.bank.get("Sound/Gone.mp3"));
    EXPECT_EQ(f.decodesOf("Sound/Gone.mp3"), 2);
    f.bank.want({"Sound/B.mp3"});
    EXPECT_EQ(f.bank.decodedCount(), 0u);
    EXPECT_EQ(f.alive, 0);
    EXPECT_TRUE(f.handed.empty());
}

TEST(LateCues, ACueReadyLatePlaysOnlyWhileItStillAnswersWhatAskedIt) {
    using Clock = eng::LateCues::Clock;
    using ms = std::chrono::milliseconds;
    const Clock::time_point t0{};
    struct Case {
        const char* what;
        int readyAfterMs;
        bool stoppedBetween, made;
        std::size_t plays;
    };
    const Case cases[] = {
        {"ready within the wait", 40, false, true, 2},
        {"ready just at the wait", 100, false, true, 2},
        {"ready too late", 101, false, true, 0},
        {"everything stopped meanwhile", 10, true, true, 0},
        {"could not be decoded", 10, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LateCues late(ms(100));
        late.ask("Sound/A.mp3", 1, -0.2f, t0);
        late.ask("Sound/B.mp3", 1, 0, t0);
        late.ask("Sound/A.mp3", 1, 0.3f, t0);  // the same cue twice: two plays
        if (c.stoppedBetween) late.stopped();
        const auto due = late.ready("Sound/A.mp3", c.made, t0 + ms(c.readyAfterMs));
        ASSERT_EQ(due.size(), c.plays);
        if (c.plays) {
            EXPECT_FLOAT_EQ(due[1].pan, 0.3f);
        }
        EXPECT_EQ(late.waiting(), c.stoppedBetween || c.readyAfterMs > 100 ? 0u : 1u) << "B still waits while it may";
        EXPECT_EQ(due.size() + late.waiting() + late.dropped(), 3u) << "every ask plays, waits or is counted as dropped";
    }
}
