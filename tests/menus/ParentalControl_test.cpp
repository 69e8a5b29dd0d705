// The parental gate: the drawn question, the held answer, the closing on every release, and the way
// it guards the options screen.
#include <gtest/gtest.h>

#include <set>

#include "menus/ParentalControl.h"
#include "menus/ScreenWorld.h"

namespace {
// Stage centres of the fixture's answer buttons (the gate stands at the stage centre).
constexpr float kButtonX[4] = {0, 342, 512, 682};
// A button stands 130 below the stage centre: 384 + 130 = 514. Entry 0 of kButtonX is not read,
// since hold() takes 0 to mean the outside point.
constexpr float kButtonY = 514;

// A null node, or one that is not a text field, gives a marker text, so a missing child shows up
// as a failed comparison and not as a crash. The kind check is what makes the static_cast valid.
std::string textOf(eng::DisplayObject* o) {
    return o && o->kind() == eng::NodeKind::Text ? static_cast<eng::TextField*>(o)->text() : std::string("<none>");
}

// The draws of one question after the draw of the right answer's button.
struct Draws {
    double kind, a, b, wrong1, wrong2;
    // The order matters: the gate takes these five values in turn as it opens, and swapping two
    // would make its question differ from the one Draw() builds from the same values.
    void queue(eng::Random& r) const {
        for (double v : {kind, a, b, wrong1, wrong2}) r.queue(v);
    }
};

// Presses button `from` (0: outside the buttons), holds it for `ticks`, then releases on button `to`.
void hold(ScreenWorld& g, int from, int ticks, int to) {
    // A slide is one Move sent after the hold has run its ticks, so the pointer rests on `from`
    // for the whole hold. The last tick gives the game one frame after the release before a test
    // looks at it.
    auto& e = g.w.e;
    const float fx = from ? kButtonX[from] : kOutsideX, fy = from ? kButtonY : kOutsideY;
    e.input(eng::Engine::RawKind::Down, 0, fx, fy, true);
    g.w.ticks(ticks);
    const float x = to ? kButtonX[to] : kOutsideX, y = to ? kButtonY : kOutsideY;
    if (to != from) e.input(eng::Engine::RawKind::Move, 0, x, y, true);
    e.input(eng::Engine::RawKind::Up, 0, x, y, true);
    g.w.ticks(1);
}

struct Gate {
    ScreenWorld g;
    std::shared_ptr<ParentalControl> gate;  // kept, so its fields can be read once it has closed

    // r1 draws the button of the right answer, the others the question.
    explicit Gate(double r1, Draws d = {0.2, 0.3, 0.4, 0.5, 0.6}) {
        // The queue is filled after the game has started and before the gate opens, and r1 goes
        // first because the gate draws the button before the question.
        g.w.e.random().queue(r1);
        d.queue(g.w.e.random());
        g.open("ParentalControl");
        // Shares ownership of the pop-up; through a plain pointer `success` and `TimeOK` could not
        // be relied on after the closing.
        gate = std::dynamic_pointer_cast<ParentalControl>(g.popUp()->shared_from_this());
    }
    std::string buttonText(int n) { return textOf(gate->childByName("Button" + std::to_string(n))->childByName("Txt")); }
    // Compares addresses. As `gate` keeps the object alive, no later pop-up can take its address
    // and pass for it.
    bool open() const { return g.popUp() == gate.get(); }
    void hold(int from, int ticks, int to) { ::hold(g, from, ticks, to); }
};

// "a + b = ?" or "a × b = ?" read back: the two numbers and the sign.
struct Parsed {
    // The -1 values mark a question that could not be read; they fall below the ranges the test
    // asserts, so a malformed question fails there.
    int a = -1, b = -1;
    std::string op;
};
Parsed parse(const std::string& q) {
    Parsed p;
    // For "34 + 57 = ?" the spaces are found at 2, 4 and 7, giving 34, the sign and 57, and the
    // rest from 7 must be exactly " = ?". The sign is cut out between two spaces, so its length in
    // bytes does not matter.
    const auto sp1 = q.find(' '), sp2 = q.find(' ', sp1 + 1), sp3 = q.find(' ', sp2 + 1);
    if (sp3 == std::string::npos || q.substr(sp3) != " = ?") return p;
    p.a = std::stoi(q.substr(0, sp1));
    p.op = q.substr(sp1 + 1, sp2 - sp1 - 1);
    p.b = std::stoi(q.substr(sp2 + 1, sp3 - sp2 - 1));
    return p;
}
}  // namespace

TEST(ParentalControl, TheRightAnswerGoesOnTheDrawnButtonAndTheWrongOnesKeepTheirOrder) {
    struct Case {
        double r1;
        Draws d;
        int good;
        int onButton[3];  // which candidate (0 right, 1 and 2 wrong) each button shows
    };
    // 0.34 and 0.67 lie just past one third and two thirds and must give Button2 and Button3. From
    // the right button on, wrapping after the third, the wrong answers follow in order: with
    // Button2 right, Button3 shows the first wrong one and Button1 the second.
    const Case cases[] = {
        {0.0, {0.0, 0.0, 0.0, 0.0, 0.0}, 1, {0, 1, 2}},
        {0.34, {0.7, 0.5, 0.5, 0.9, 0.1}, 2, {2, 0, 1}},
        {0.999, {0.999, 0.999, 0.999, 0.999, 0.999}, 3, {1, 2, 0}},
        {0.67, {0.2, 0.8, 0.1, 0.4, 0.4}, 3, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        Gate t(c.r1, c.d);
        EXPECT_EQ(t.gate->NumGoodAnswer, c.good);
        // Draw() gets the very values queued for the gate, so this test judges the placing alone;
        // the arithmetic is checked in the next one.
        const auto drawn = ParentalControl::Draw(c.d.kind, c.d.a, c.d.b, c.d.wrong1, c.d.wrong2);
        EXPECT_EQ(t.gate->Question, drawn.question);
        EXPECT_EQ(textOf(t.gate->childByName("QuestionTxt")), drawn.question);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(t.buttonText(b + 1), std::to_string(drawn.answers[static_cast<std::size_t>(c.onButton[b])]))
                << "button " << b + 1;
        EXPECT_FALSE(t.gate->TimeOK);
        EXPECT_FALSE(t.gate->success);
    }
}

TEST(ParentalControl, TheQuestionIsASumOrProductOfTwoDigitNumbersWithTwoNearbyWrongAnswers) {
    const double grid[] = {0.0, 0.13, 0.5, 0.77, 0.999};
    std::set<std::string> questions;
    int sums = 0, products = 0;
    // Four kinds times five values for each of the other four draws make 2500 questions, with both
    // ends of the range and both sides of one half among them.
    for (double kind : {0.0, 0.49, 0.5, 0.999})
        for (double a : grid)
            for (double b : grid)
                for (double w1 : grid)
                    for (double w2 : grid) {
                        const auto d = ParentalControl::Draw(kind, a, b, w1, w2);
                        SCOPED_TRACE(d.question);
                        // Digits and the signs every face of the game draws, nothing a font could lack.
                        for (std::size_t i = 0; i < d.question.size(); ++i) {
                            // Plain char may be signed, which would make the bytes of the
                            // multiplication sign negative and keep the comparison with 0x80 from
                            // catching them.
                            const unsigned char ch = static_cast<unsigned char>(d.question[i]);
                            if (ch >= 0x80) continue;  // the multiplication sign, checked as the operator
                            ASSERT_NE(std::string("0123456789 +=?").find(static_cast<char>(ch)), std::string::npos);
                        }
                        const Parsed p = parse(d.question);
                        ASSERT_GE(p.a, 11);
                        ASSERT_LE(p.a, 99);
                        int right = 0;
                        if (p.op == "+") {
                            ++sums;
                            ASSERT_GE(p.b, 11);
                            ASSERT_LE(p.b, 99);
                            right = p.a + p.b;
                        } else {
                            ASSERT_EQ(p.op, "\u00d7");
                            ++products;
                            ASSERT_GE(p.b, 3);
                            ASSERT_LE(p.b, 9);
                            right = p.a * p.b;
                        }
                        EXPECT_EQ(d.answers[0], right);
                        EXPECT_NE(d.answers[1], d.answers[2]);
                        for (int k : {1, 2}) {
                            EXPECT_NE(d.answers[static_cast<std::size_t>(k)], right);
                            EXPECT_GT(d.answers[static_cast<std::size_t>(k)], 0);
                            // With `a` at least 11 the limit is `a` itself: for 34 × 7 = 238 a
                            // wrong answer lies between 204 and 272.
                            EXPECT_LE(std::abs(d.answers[static_cast<std::size_t>(k)] - right), std::max(p.a, 10));
                        }
                        questions.insert(d.question);
                    }
    EXPECT_GT(sums, 0);
    EXPECT_GT(products, 0);
    EXPECT_GT(questions.size(), 40u) << "drawn, not picked from a short list";
}

TEST(ParentalControl, OnlyAnAnswerHeldForASecondCountsAndEveryReleaseCloses) {
    struct Case {
        const char* what;
        int from, ticks, to;
        bool success, judged;
    };
    // The right answer is on Button2 (r1 = 0.5).
    const Case cases[] = {
        {"held on the right answer", 2, 31, 2, true, true},
        {"released too soon", 2, 25, 2, false, true},
        {"held on a wrong one, slid to the right one", 1, 31, 2, true, true},
        {"held on the right one, slid to a wrong one", 2, 31, 3, false, true},
        {"a wrong answer held", 3, 31, 3, false, true},
        {"slid off the buttons", 2, 31, 0, false, false},
    };
    for (const Case& c : cases) {
        Gate t(0.5);
        ASSERT_EQ(t.gate->NumGoodAnswer, 2);
        t.hold(c.from, c.ticks, c.to);
        EXPECT_EQ(t.gate->success, c.success) << c.what;
        EXPECT_FALSE(t.open()) << c.what;
        EXPECT_EQ(t.g.logged("ParentalControl FAIL!"), c.judged && !c.success) << c.what;
        // The line names the button of the release, the good one and whether the hold was long
        // enough, as in "Button2 2 true". For the slide off the buttons this builds "Button0 2
        // true", which must not appear.
        const std::string judgement = "Button" + std::to_string(c.to) + " 2 " + (c.ticks >= 31 ? "true" : "false");
        EXPECT_EQ(t.g.logged(judgement), c.judged) << c.what;
        // The timer's line depends on the length of the hold alone, so it is there after a slide
        // off the buttons too.
        EXPECT_EQ(t.g.logged("Control Parental Timer OK"), c.ticks >= 31) << c.what;
    }
}

TEST(ParentalControl, EachPressRestartsTheHoldAndTheTimerStopsOnceItTicked) {
    Gate t(0.0);
    auto& e = t.g.w.e;
    e.input(eng::Engine::RawKind::Down, 0, kButtonX[1], kButtonY, true);
    t.g.w.ticks(20);
    // A second finger's press on the primary pointer is a fresh press: the hold starts again.
    e.input(eng::Engine::RawKind::Down, 0, kButtonX[1], kButtonY, true);
    t.g.w.ticks(20);
    EXPECT_FALSE(t.gate->TimeOK) << "40 ticks since the first press, 20 since the latest";
    t.g.w.ticks(11);
    EXPECT_TRUE(t.gate->TimeOK);
    EXPECT_FALSE(e.scheduler().timerRunning(t.gate->TheTimer));
    // With the finger still down, a repeating timer would log again during these ticks; the count
    // must stay at 1.
    t.g.w.ticks(60);
    int ticks = 0;
    for (auto& l : t.g.logLines()) ticks += l == "Control Parental Timer OK";
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(t.open()) << "no release yet";
}

TEST(ParentalControl, AReleaseOutsideTheButtonsClosesWithNoJudgement) {
    Gate t(0.0);
    t.g.w.tap(kOutsideX, kOutsideY);
    EXPECT_FALSE(t.open());
    EXPECT_FALSE(t.g.logged("ParentalControl FAIL!"));
    EXPECT_FALSE(t.gate->success);
    EXPECT_NE(t.g.game->findPath("ContainerMain/Level3"), nullptr);
}

TEST(ParentalControl, TheOptionsButtonOpensTheGateAndOnlyARightHeldAnswerGoesOnToTheOptions) {
    struct Case {
        const char* what;
        int from, ticks, to;
        bool options;
    };
    // The right answer is on Button3 (r1 = 0.9).
    const Case cases[] = {
        {"held on the right answer", 3, 31, 3, true},
        {"held on a wrong one, slid to the right one", 1, 31, 3, true},
        {"released too soon", 3, 20, 3, false},
        {"a wrong answer held", 2, 31, 2, false},
        {"a release outside the buttons", 3, 31, 0, false},
        {"a tap outside the window", 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenWorld g("de");
        g.game->SaveZibou(5, true);
        g.game->LoadMenuMain();
        g.w.ticks(2);
        // Taken before the gate opens, so that the comparison at the end shows that neither the
        // gate nor the passage to the options changes the record.
        const std::string record = g.storeFile();
        // Queued after the main menu has loaded, so that nothing drawn there can use it up. The
        // question's own draws are left free, as this test does not read them.
        g.w.e.random().queue(0.9);
        g.w.tap(924, 98);  // Bt_Options
        auto* gate = dynamic_cast<ParentalControl*>(g.popUp());
        ASSERT_NE(gate, nullptr) << "the release of the press that opened it leaves it open";
        EXPECT_EQ(gate->NumGoodAnswer, 3);
        EXPECT_EQ(g.game->findPath("ContainerMain/MenuOptions"), nullptr);
        // The gate was opened by a tap and not by open(), so its pop-in has to be waited out here
        // before the buttons stand at kButtonX.
        g.w.ticks(25);
        hold(g, c.from, c.ticks, c.to);
        EXPECT_EQ(g.popUp(), nullptr);
        EXPECT_EQ(g.game->findPath("ContainerMain/MenuOptions") != nullptr, c.options);
        EXPECT_EQ(g.game->findPath("ContainerMain/MenuMain") != nullptr, !c.options);
        EXPECT_EQ(g.storeFile(), record);
        EXPECT_EQ(g.game->LoadLanguage(), "de");
        EXPECT_TRUE(g.game->LoadZibou(5));
    }
}
