// The parental gate: the drawn question, the typed answer given by a held key, the closing, the way
// it guards the options screen, what its text tells the grown-up, and a child's random taps and holds.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "menus/ParentalControl.h"
#include "menus/ScreenWorld.h"

namespace {
// Stage centres of the fixture's keys (the gate stands at the stage centre, 512 x 384).
eng::Point keyAt(int digit) {
    const int i = digit == 0 ? 9 : digit - 1;
    return {512.0f - 250 + 90.0f * (i % 5), 384.0f + 52 + 100.0f * (i / 5)};
}
constexpr eng::Point kOK{742, 486};
constexpr eng::Point kBetweenKeys{512 - 205, 384 + 102};  // on the window, between the two rows
constexpr eng::Point kOutside{kOutsideX, kOutsideY};

// A null node, or one that is not a text field, gives a marker text, so a missing child shows up
// as a failed comparison and not as a crash. The kind check is what makes the static_cast valid.
std::string textOf(eng::DisplayObject* o) {
    return o && o->kind() == eng::NodeKind::Text ? static_cast<eng::TextField*>(o)->text() : std::string("<none>");
}

void press(ScreenWorld& g, eng::Point p, int ticks, int id = 0, eng::Point release = {-1, -1}) {
    auto& e = g.w.e;
    e.input(eng::Engine::RawKind::Down, id, p.x, p.y, id == 0);
    g.w.ticks(ticks);
    if (release.x >= 0) e.input(eng::Engine::RawKind::Move, id, release.x, release.y, id == 0), p = release;
    e.input(eng::Engine::RawKind::Up, id, p.x, p.y, id == 0);
    g.w.ticks(1);
}

void type(ScreenWorld& g, const std::string& digits) {
    for (char c : digits) press(g, keyAt(c - '0'), 2);
}

struct Gate {
    ScreenWorld g;
    std::shared_ptr<ParentalControl> gate;  // kept, so its fields can be read once it has closed

    // The default draws ask 51 + 51.
    explicit Gate(double kind = 0.0, double a = 0.0, double b = 0.0) {
        for (double v : {kind, a, b}) g.w.e.random().queue(v);
        g.open("ParentalControl");
        gate = std::dynamic_pointer_cast<ParentalControl>(g.popUp()->shared_from_this());
    }
    bool open() const { return g.popUp() == gate.get(); }
    std::string shown() const { return textOf(gate->childByName("QuestionTxt")); }
};
}  // namespace

TEST(ParentalControl, TheQuestionIsASumOrProductOfTwoDigitNumbersWithAThreeDigitAnswer) {
    const double grid[] = {0.0, 0.13, 0.5, 0.77, 0.999};
    std::set<std::string> questions;
    int sums = 0, products = 0;
    for (double kind : {0.0, 0.49, 0.5, 0.999})
        for (double a : grid)
            for (double b : grid) {
                const auto d = ParentalControl::Draw(kind, a, b);
                SCOPED_TRACE(d.question);
                int x = 0, y = 0;
                char op[8] = {};
                ASSERT_EQ(std::sscanf(d.question.c_str(), "%d %7s %d = ?", &x, op, &y), 3);
                ASSERT_GE(x, 10);
                ASSERT_LE(x, 99);
                if (std::string(op) == "+") {
                    ++sums;
                    EXPECT_EQ(d.answer, x + y);
                    EXPECT_GE(y, 10);
                } else {
                    ++products;
                    EXPECT_EQ(std::string(op), "\u00d7");
                    EXPECT_EQ(d.answer, x * y);
                    EXPECT_LE(y, 9);
                }
                EXPECT_GE(d.answer, 100);
                EXPECT_LE(d.answer, 999);
                questions.insert(d.question);
            }
    EXPECT_GT(sums, 0);
    EXPECT_GT(products, 0);
    EXPECT_GT(questions.size(), 30u) << "drawn, not picked from a short list";
}

TEST(ParentalControl, OnlyTheTypedAnswerGivenByHoldingTheGreenKeyCounts) {
    struct Case {
        const char* what;
        const char* typed;
        int held;
        bool slideOff;
        bool success, open, judged;
    };
    // The question is 51 + 51 = ?, its answer 102.
    const Case cases[] = {
        {"right digits, key held", "102", 31, false, true, false, true},
        {"a fourth digit is not taken", "1029", 31, false, true, false, true},
        {"right digits, let go too soon", "102", 20, false, false, true, false},
        {"right digits, held, slid off the key", "102", 31, true, false, true, false},
        {"wrong digits held", "103", 31, false, false, false, true},
        {"too few digits held", "10", 31, false, false, false, true},
        {"nothing typed, key held", "", 31, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gate t;
        ASSERT_EQ(t.gate->Answer, "102");
        type(t.g, c.typed);
        press(t.g, kOK, c.held, 0, c.slideOff ? kBetweenKeys : eng::Point{-1, -1});
        EXPECT_EQ(t.gate->success, c.success);
        EXPECT_EQ(t.open(), c.open);
        EXPECT_EQ(t.g.logged("ParentalControl FAIL!"), c.judged && !c.success);
        EXPECT_EQ(t.g.logged("Control Parental Timer OK"), c.held >= 31);
    }
}

TEST(ParentalControl, TheTypedDigitsStandInPlaceOfTheQuestionMark) {
    Gate t(0.7, 0.0, 0.999);  // 21 x 9
    EXPECT_EQ(t.shown(), "21 \u00d7 9 = ?");
    type(t.g, "18");
    EXPECT_EQ(t.shown(), "21 \u00d7 9 = 18");
    type(t.g, "97");
    EXPECT_EQ(t.shown(), "21 \u00d7 9 = 189");
    EXPECT_TRUE(t.open());
}

TEST(ParentalControl, APressOutsideTheWindowClosesItAndOneBetweenTheKeysDoesNot) {
    Gate t;
    press(t.g, kBetweenKeys, 2);
    EXPECT_TRUE(t.open());
    press(t.g, kOutside, 2);
    EXPECT_FALSE(t.open());
    EXPECT_FALSE(t.g.logged("ParentalControl FAIL!"));
    EXPECT_FALSE(t.gate->success);
}

TEST(ParentalControl, TheGreenKeyListensOnlyToTheFingerThatPressedItWhateverRests) {
    Gate t;
    auto& e = t.g.w.e;
    // A thumb rests on the window: it is the primary pointer, and the keys answer the other finger.
    e.input(eng::Engine::RawKind::Down, 0, kBetweenKeys.x, kBetweenKeys.y, true);
    t.g.w.ticks(1);
    for (char c : std::string("102")) {
        const eng::Point p = keyAt(c - '0');
        e.input(eng::Engine::RawKind::Down, 1, p.x, p.y, false);
        t.g.w.ticks(1);
        e.input(eng::Engine::RawKind::Up, 1, p.x, p.y, false);
        t.g.w.ticks(1);
    }
    EXPECT_EQ(t.gate->Typed, "102");
    e.input(eng::Engine::RawKind::Down, 1, kOK.x, kOK.y, false);
    t.g.w.ticks(10);
    // A third finger on the same key and the thumb let go change nothing of the hold.
    e.input(eng::Engine::RawKind::Down, 2, kOK.x + 20, kOK.y, false);
    e.input(eng::Engine::RawKind::Up, 0, kBetweenKeys.x, kBetweenKeys.y, true);
    t.g.w.ticks(10);
    e.input(eng::Engine::RawKind::Up, 2, kOK.x + 20, kOK.y, false);
    t.g.w.ticks(11);
    EXPECT_TRUE(t.gate->TimeOK);
    EXPECT_TRUE(t.open());
    e.input(eng::Engine::RawKind::Up, 1, kOK.x, kOK.y, false);
    t.g.w.ticks(1);
    EXPECT_TRUE(t.gate->success);
    EXPECT_FALSE(t.open());
}

TEST(ParentalControl, TheOptionsButtonOpensTheGateAndOnlyTheRightHeldAnswerGoesOnToTheOptions) {
    struct Case {
        const char* what;
        const char* typed;
        int held;
        bool options;
    };
    const Case cases[] = {
        {"right answer held", "102", 31, true},
        {"let go too soon, then held", "102", 15, true},
        {"wrong answer held", "120", 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenWorld g("de");
        g.game->SaveZibou(5, true);
        g.game->LoadMenuMain();
        g.w.ticks(2);
        const std::string record = g.storeFile();
        for (double v : {0.0, 0.0, 0.0}) g.w.e.random().queue(v);
        g.w.tap(924, 98);  // Bt_Options
        auto* gate = dynamic_cast<ParentalControl*>(g.popUp());
        ASSERT_NE(gate, nullptr) << "the release of the press that opened it leaves it open";
        EXPECT_EQ(g.game->findPath("ContainerMain/MenuOptions"), nullptr);
        g.w.ticks(25);
        type(g, c.typed);
        press(g, kOK, c.held);
        if (c.held < 31) press(g, kOK, 31);
        EXPECT_EQ(g.popUp(), nullptr);
        EXPECT_EQ(g.game->findPath("ContainerMain/MenuOptions") != nullptr, c.options);
        EXPECT_EQ(g.game->findPath("ContainerMain/MenuMain") != nullptr, !c.options);
        EXPECT_EQ(g.storeFile(), record);
        EXPECT_EQ(g.game->LoadLanguage(), "de");
    }
}

// A small child at the gate: taps and holds anywhere, often on the keypad, until the gate closes or
// the child wanders off. At most one visit in a thousand may get through.
TEST(ParentalControl, AChildsRandomTapsAndHoldsAlmostNeverPassIt) {
    ScreenWorld g;
    std::mt19937 rng(20270105);
    std::uniform_real_distribution<float> u(0, 1);
    constexpr int kVisits = 1000, kActionsPerVisit = 60;
    int passes = 0, keypadPresses = 0;
    for (int visit = 0; visit < kVisits; ++visit) {
        eng::Clip* opened = g.open("ParentalControl");
        ASSERT_NE(opened, nullptr);
        // Kept, so that its result can be read once it has closed.
        auto gate = std::dynamic_pointer_cast<ParentalControl>(opened->shared_from_this());
        ASSERT_NE(gate, nullptr);
        for (int a = 0; a < kActionsPerVisit && g.popUp() == gate.get(); ++a) {
            // Half the presses aim at the keypad (-300 to 300 across, 12 to 192 down), half anywhere.
            const eng::Point p = u(rng) < 0.5f ? eng::Point{512 - 300 + 600 * u(rng), 384 + 12 + 180 * u(rng)}
                                               : eng::Point{1024 * u(rng), 768 * u(rng)};
            keypadPresses += p.y > 396 && p.y < 576 && p.x > 212 && p.x < 812;
            const int ticks = u(rng) < 0.6f ? 1 + static_cast<int>(4 * u(rng)) : 20 + static_cast<int>(70 * u(rng));
            press(g, p, ticks);
        }
        passes += gate->success;
        if (g.popUp()) g.game->ClearPopUpContainer();
        g.w.ticks(1);
    }
    EXPECT_GT(keypadPresses, kVisits) << "the child reached the keypad";
    EXPECT_LE(passes, kVisits / 1000);
}

// The grown-up is told how long to hold, in every language, on the gate and in the string tables.
TEST(ParentalControl, ItsTextSaysToHoldForTheSecondTheGateWaits) {
    ASSERT_EQ(ParentalControl::kHoldMs, 1000);
    eng::ArtLibrary art;
    std::vector<eng::Problem> problems;
    art.loadFolder(std::string(ZIBOU_SOURCE_DIR) + "/assets/art", problems);
    const eng::Symbol* s = art.find("ParentalControl");
    ASSERT_NE(s, nullptr);
    int explanations = 0;
    for (const eng::Layer& l : s->layers) {
        // The explanation is the smaller of the two literal texts on each language frame.
        if (l.kind != eng::LayerKind::Text || l.text.literal.empty() || l.text.bold) continue;
        ++explanations;
        EXPECT_NE(l.text.literal.find('1'), std::string::npos) << "frame " << l.from << ": " << l.text.literal;
        EXPECT_EQ(l.text.literal.find('2'), std::string::npos) << "frame " << l.from << ": " << l.text.literal;
    }
    EXPECT_EQ(explanations, 14);
    for (const char* code : {"de", "en", "es", "fr", "it", "ja", "ko", "zh-CN", "hi", "ms", "nl", "pt", "ru", "thai"}) {
        eng::StringTable t;
        ASSERT_TRUE(t.loadFile(std::string(ZIBOU_SOURCE_DIR) + "/assets/strings/" + code + "/Peekwood_" + code + ".xml"));
        const std::string* expl = t.find("IDS_PARENTAL_CONTROL_EXPL");
        ASSERT_NE(expl, nullptr) << code;
        EXPECT_NE(expl->find('1'), std::string::npos) << code << ": " << *expl;
        EXPECT_EQ(expl->find('2'), std::string::npos) << code << ": " << *expl;
    }
}
