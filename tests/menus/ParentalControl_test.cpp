// The parental gate: the drawn question, the held answer and the closing on every release.
#include <gtest/gtest.h>

#include "menus/ParentalControl.h"
#include "menus/ScreenWorld.h"

namespace {
// Stage centres of the fixture's answer buttons (the gate stands at the stage centre).
constexpr float kButtonX[4] = {0, 342, 512, 682};
constexpr float kButtonY = 514;

std::string textOf(eng::DisplayObject* o) {
    return o && o->kind() == eng::NodeKind::Text ? static_cast<eng::TextField*>(o)->text() : std::string("<none>");
}

struct Gate {
    ScreenWorld g;
    std::shared_ptr<ParentalControl> gate;  // kept, so its fields can be read once it has closed

    // r1 draws the button of the right answer, r2 the question.
    Gate(double r1, double r2) {
        g.w.e.random().queue(r1);
        g.w.e.random().queue(r2);
        g.open("ParentalControl");
        gate = std::dynamic_pointer_cast<ParentalControl>(g.popUp()->shared_from_this());
    }
    std::string buttonText(int n) { return textOf(gate->childByName("Button" + std::to_string(n))->childByName("Txt")); }
    bool open() const { return g.popUp() == gate.get(); }
    // Presses button `from`, holds it for `ticks`, then releases on button `to` (0: outside the buttons).
    void hold(int from, int ticks, int to) {
        auto& e = g.w.e;
        e.input(eng::Engine::RawKind::Down, 0, kButtonX[from], kButtonY, true);
        g.w.ticks(ticks);
        const float x = to ? kButtonX[to] : kOutsideX, y = to ? kButtonY : kOutsideY;
        if (to != from) e.input(eng::Engine::RawKind::Move, 0, x, y, true);
        e.input(eng::Engine::RawKind::Up, 0, x, y, true);
        g.w.ticks(1);
    }
};
}  // namespace

TEST(ParentalControl, TheRightAnswerGoesOnTheDrawnButtonAndTheWrongOnesKeepTheirOrder) {
    struct Case {
        double r1, r2;
        int good, question;
        int onButton[3];  // which candidate (0 right, 1 and 2 wrong) each button shows
    };
    const Case cases[] = {
        {0.0, 0.0, 1, 0, {0, 1, 2}},
        {0.34, 0.5, 2, 1, {2, 0, 1}},
        {0.999, 0.999, 3, 2, {1, 2, 0}},
        {0.67, 0.2, 3, 0, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        Gate t(c.r1, c.r2);
        EXPECT_EQ(t.gate->NumGoodAnswer, c.good);
        EXPECT_EQ(t.gate->NumQuestion, c.question);
        EXPECT_EQ(textOf(t.gate->childByName("QuestionTxt")), t.gate->Questions[static_cast<std::size_t>(c.question)]);
        const auto& a = t.gate->Answers[static_cast<std::size_t>(c.question)];
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(t.buttonText(b + 1), a[static_cast<std::size_t>(c.onButton[b])]) << "button " << b + 1;
        EXPECT_FALSE(t.gate->TimeOK);
        EXPECT_FALSE(t.gate->success);
    }
}

TEST(ParentalControl, TheQuestionsAreSumsWhoseFirstCandidateIsRight) {
    Gate t(0, 0);
    for (std::size_t q = 0; q < 3; ++q) {
        const std::string& text = t.gate->Questions[q];
        int a = 0, b = 0;
        char op = 0;
        // "a op b = ?"; the operator may be a multi-byte sign.
        ASSERT_EQ(std::sscanf(text.c_str(), "%d", &a), 1) << text;
        const auto opAt = text.find_first_not_of("0123456789 ");
        ASSERT_NE(opAt, std::string::npos);
        const std::string rest = text.substr(opAt);
        const auto bAt = rest.find_first_of("0123456789");
        ASSERT_EQ(std::sscanf(rest.c_str() + bAt, "%d", &b), 1) << text;
        op = rest[0];
        const int expected = op == '+' ? a + b : op == '-' ? a - b : a * b;
        EXPECT_EQ(t.gate->Answers[q][0], std::to_string(expected)) << text;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string& ans = t.gate->Answers[q][k];
            EXPECT_TRUE(ans.size() == 1 || ans.size() == 2) << ans;
            if (k) {
                EXPECT_NE(ans, t.gate->Answers[q][0]);
            }
        }
    }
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
        Gate t(0.5, 0.0);
        ASSERT_EQ(t.gate->NumGoodAnswer, 2);
        t.hold(c.from, c.ticks, c.to);
        EXPECT_EQ(t.gate->success, c.success) << c.what;
        EXPECT_FALSE(t.open()) << c.what;
        EXPECT_EQ(t.g.logged("ParentalControl FAIL!"), c.judged && !c.success) << c.what;
        const std::string judgement = "Button" + std::to_string(c.to) + " 2 " + (c.ticks >= 31 ? "true" : "false");
        EXPECT_EQ(t.g.logged(judgement), c.judged) << c.what;
        EXPECT_EQ(t.g.logged("Control Parental Timer OK"), c.ticks >= 31) << c.what;
    }
}

TEST(ParentalControl, EachPressRestartsTheHoldAndTheTimerStopsOnceItTicked) {
    Gate t(0.0, 0.0);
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
    t.g.w.ticks(60);
    int ticks = 0;
    for (auto& l : t.g.logLines()) ticks += l == "Control Parental Timer OK";
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(t.open()) << "no release yet";
}

TEST(ParentalControl, AReleaseOutsideTheButtonsClosesWithNoJudgement) {
    Gate t(0.0, 0.0);
    t.g.w.tap(kOutsideX, kOutsideY);
    EXPECT_FALSE(t.open());
    EXPECT_FALSE(t.g.logged("ParentalControl FAIL!"));
    EXPECT_FALSE(t.gate->success);
    EXPECT_NE(t.g.game->findPath("ContainerMain/Level3"), nullptr);
}
