// The level selection screen shows the record: four counters over levels 1 to 15, four markers on each
// level card, five on the bonus card, and the bonus card itself once all fifteen levels are solved.
#include <gtest/gtest.h>

#include <array>

#include "menus/MenuSelection.h"
#include "shell/GameWorld.h"

namespace {

// Every marker has a distinct frame for each state, and every card child a frame per level, so a
// marker or picture on the wrong frame shows.
std::string selectionArt() {
    std::string cards;
    // Cards stand 60 apart and are 50 wide, so their hit areas do not touch. Card 15 lies at x
    // 900, and the bonus card at y 400 is well clear of the row.
    for (int i = 1; i <= 15; ++i)
        cards += R"({"symbol": "Bt_Level", "name": "Bt_Level)" + std::to_string(i) + R"(", "keys": [{"f": 1, "x": )" +
                 std::to_string(60 * i) + R"(, "y": 100}]},)";
    // Level15 and Level16 are empty symbols, present so that the two levels opened by the button
    // test can be built. The bonus card's symbol is Bt_Level16, its class Bt_LevelBonus and its
    // instance name Bt_Level_Bonus; the tests look it up by the last.
    return std::string(R"({"symbols":{
      "Cadre_Mask": {}, "LevelTransition": {"frames": 36}, "Level15": {}, "Level16": {},
      "Marker": {"frames": 2, "stops": [1, 2]},
      "PerLevel": {"frames": 15, "stops": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]},
      "Bt_Level": {"hit": {"rect": [-25, -25, 50, 50]}, "layers": [
         {"symbol": "PerLevel", "name": "Decor"}, {"symbol": "PerLevel", "name": "Number_fond"},
         {"symbol": "PerLevel", "name": "NumberLevel"},
         {"symbol": "Marker", "name": "Zibou"}, {"symbol": "Marker", "name": "BonusCoeur"},
         {"symbol": "Marker", "name": "BonusTrefle"}, {"symbol": "Marker", "name": "BonusClef"}]},
      "Bt_Level16": {"class": "Bt_LevelBonus", "hit": {"rect": [-25, -25, 50, 50]}, "layers": [
         {"symbol": "Marker", "name": "Zibou"}, {"symbol": "Marker", "name": "Cochon"},
         {"symbol": "Marker", "name": "Ecureuil"}, {"symbol": "Marker", "name": "Lapin"},
         {"symbol": "Marker", "name": "Renard"}]},
      "Menu_Selection_Counter": {"layers": [
         {"text": {"dynamic": "0/15"}, "name": "ZibouCount"}, {"text": {"dynamic": "0/15"}, "name": "CoeurCount"},
         {"text": {"dynamic": "0/15"}, "name": "TrefleCount"}, {"text": {"dynamic": "0/15"}, "name": "ClefCount"}]},
      "MenuSelection": {"frames": 21, "layers": [)") +
           cards + R"(
         {"symbol": "Bt_Level16", "name": "Bt_Level_Bonus", "keys": [{"f": 1, "x": 512, "y": 400}]},
         {"symbol": "Menu_Selection_Counter", "name": "Counter"}]}
    }})";
}

// Which of a level's four finds the record holds: Zibou, heart, clover, key.
using Finds = std::array<bool, 4>;
constexpr Finds Z{true, false, false, false}, H{false, true, false, false}, C{false, false, true, false},
    K{false, false, false, true}, All{true, true, true, true}, None{};

struct SelectionCase {
    const char* name;
    std::array<Finds, 15> levels;  // levels 1 to 15
    std::array<bool, 5> bonus;     // entry 16: Zibou, pig, squirrel, rabbit, fox
};
// gtest calls this to print a parameter, so a failure names the row instead of dumping its bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

// The second row gives counts of 3, 2, 6 and 4 for Zibou, heart, clover and key, so two swapped
// counters would show. Two rows stop at 14 solved levels, one lacking level 15 and the other level
// 1. The first of them also has 15 hearts and a full bonus entry, and still the bonus card must
// stay hidden.
const SelectionCase kCases[] = {
    {"Fresh", {}, {}},
    // One kind of find per level, each counter a different number, level 15 holding all four.
    {"OneFindPerLevel", {Z, Z, None, H, C, C, C, K, C, K, K, None, C, None, All}, {false, true, false, true, false}},
    {"FourteenSolvedAndEverythingElse", {All, All, All, All, All, All, All, All, All, All, All, All, All, All, H},
     {true, true, true, true, true}},
    {"FourteenSolvedMissingTheFirst", {K, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z}, {}},
    {"FifteenSolvedNothingElse", {Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z}, {true, false, false, false, false}},
};

class SelectionScreen : public testing::TestWithParam<SelectionCase> {};

struct SelectionWorld {
    TempFolder data;  // outlives the game, whose store writes once more as it closes
    // Declared before g, which is built from its c_str(), so the text exists first and is
    // destroyed later.
    std::string art = selectionArt();
    GameWorld g{art.c_str()};
    SelectionWorld() { g.start(data.path.string()); }
    eng::DisplayObject* at(const std::string& path) const { return g.game->findPath("ContainerMain/MenuSelection/" + path); }
    // Frames count from 1, so -1 for a missing node or one that is no clip cannot pass for a real
    // frame.
    int frameOf(const std::string& path) const {
        eng::DisplayObject* o = at(path);
        return o && o->asClip() ? o->asClip()->currentFrame() : -1;
    }
    // "(missing)" cannot equal a counter text such as "3/15", so an absent field fails the
    // comparison.
    std::string textOf(const std::string& path) const {
        eng::DisplayObject* o = at(path);
        return o && o->kind() == eng::NodeKind::Text ? static_cast<eng::TextField*>(o)->text() : "(missing)";
    }
};

}  // namespace

TEST_P(SelectionScreen, CountersCardsAndTheBonusCardShowTheRecord) {
    const SelectionCase& c = GetParam();
    SelectionWorld w;
    std::array<int, 4> counts{};
    // Only the finds are written, and counted along the way. Slots left alone check that an
    // untouched record reads as not found.
    for (int level = 1; level <= 15; ++level)
        for (int slot = 0; slot < 4; ++slot)
            if (c.levels[level - 1][slot]) {
                w.g.game->Save(level, slot, true);
                ++counts[slot];
            }
    for (int slot = 0; slot < 5; ++slot)
        if (c.bonus[slot]) w.g.game->Save(16, slot, true);
    // The screen is loaded after the record is filled, so it is built from the finished record and
    // needs no later update.
    w.g.game->LoadMenuSelection();
    w.g.w.ticks(3);

    const char* counters[] = {"ZibouCount", "CoeurCount", "TrefleCount", "ClefCount"};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(w.textOf(std::string("Counter/") + counters[slot]), std::to_string(counts[slot]) + "/15");

    const char* markers[] = {"Zibou", "BonusCoeur", "BonusTrefle", "BonusClef"};
    for (int level = 1; level <= 15; ++level) {
        const std::string card = "Bt_Level" + std::to_string(level) + "/";
        // All three pictures have one frame per level, so card 7 must show frame 7 in each; a card
        // that took its neighbour's number would show.
        for (const char* picture : {"Decor", "Number_fond", "NumberLevel"})
            EXPECT_EQ(w.frameOf(card + picture), level) << card << picture;
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(w.frameOf(card + markers[slot]), c.levels[level - 1][slot] ? 2 : 1) << card << markers[slot];
    }

    eng::DisplayObject* bonus = w.at("Bt_Level_Bonus");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->visible(), counts[0] == 15) << "the bonus card waits for all fifteen levels, and only for them";
    const char* friends[] = {"Zibou", "Cochon", "Ecureuil", "Lapin", "Renard"};
    // The markers are checked even while the bonus card is hidden, so they have to follow the
    // record whether or not all levels are solved.
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(w.frameOf(std::string("Bt_Level_Bonus/") + friends[slot]), c.bonus[slot] ? 2 : 1) << friends[slot];
}

// Each row's name becomes part of its test's name. gtest needs these to be unique and free of
// spaces and punctuation, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Records, SelectionScreen, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SelectionCase>& i) { return std::string(i.param.name); });

// A two-digit card and the bonus card each lead to their own level, through the transition.
TEST(SelectionScreenButtons, PressingACardLoadsItsLevel) {
    for (const char* card : {"Bt_Level15", "Bt_Level_Bonus"}) {
        SelectionWorld w;
        // The bonus card can be pressed only when it is visible, which takes all fifteen levels
        // solved.
        for (int level = 1; level <= 15; ++level) w.g.game->SaveZibou(level, true);
        w.g.game->LoadMenuSelection();
        w.g.w.ticks(3);
        eng::DisplayObject* button = w.at(card);
        ASSERT_NE(button, nullptr);
        // The hit area reaches 25 to each side of the card's origin, so the origin in stage
        // coordinates is the middle of the card.
        const eng::Point p = button->localToGlobal({0, 0});
        w.g.w.tap(p.x, p.y);
        // Fifteen ticks are fewer than the 36 frames of the transition: the level has to be in
        // place before those have played through.
        w.g.w.ticks(15);
        const char* expected = std::string(card) == "Bt_Level15" ? "ContainerMain/Level15" : "ContainerMain/Level16";
        EXPECT_NE(w.g.game->findPath(expected), nullptr) << card;
        EXPECT_EQ(w.g.game->NumCurrentLevel, std::string(card) == "Bt_Level15" ? 15 : 16) << card;
    }
}

// Every 3 s the zoom wakes one card, drawn among the fifteen level cards alone: each of them in
// turn, never the bonus card, never none.
TEST(SelectionScreenButtons, TheZoomWakesOneOfTheFifteenLevelCards) {
    SelectionWorld w;
    for (int level = 1; level <= 15; ++level) w.g.game->SaveZibou(level, true);  // the bonus card shows
    w.g.game->LoadMenuSelection();
    w.g.w.ticks(3);
    auto* screen = dynamic_cast<MenuSelection*>(w.g.game->findPath("ContainerMain/MenuSelection"));
    ASSERT_NE(screen, nullptr);
    std::vector<eng::DisplayObject*> cards;
    for (int level = 1; level <= 16; ++level) cards.push_back(w.at(level == 16 ? "Bt_Level_Bonus" : "Bt_Level" + std::to_string(level)));
    std::array<int, 16> woken{};
    for (int step = 0; step < 300; ++step) {
        screen->Bt_Zoom();
        int grown = 0;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            ASSERT_NE(cards[i], nullptr);
            if (cards[i]->scaleX() == 1.1f && cards[i]->scaleY() == 1.1f) ++grown, ++woken[i];
            w.g.w.e.scheduler().cancelTweensOf(cards[i]);
            cards[i]->setScaleX(1);
            cards[i]->setScaleY(1);
        }
        EXPECT_EQ(grown, 1) << "step " << step;
    }
    for (int level = 1; level <= 15; ++level) EXPECT_GT(woken[level - 1], 0) << "Bt_Level" << level;
    EXPECT_EQ(woken[15], 0) << "the bonus card is not one of the fifteen";
}

// A card that shows nothing takes no tap: the bonus card before the fifteen levels are solved, every
// card while the screen is faded out or a card squashed flat, and a card hidden while a press is on
// its way to it.
TEST(SelectionScreenButtons, ACardThatShowsNothingTakesNoTap) {
    enum class Hidden { BonusUnearned, ScreenFadedOut, CardSquashed, HiddenOnTheWay };
    for (Hidden how : {Hidden::BonusUnearned, Hidden::ScreenFadedOut, Hidden::CardSquashed, Hidden::HiddenOnTheWay}) {
        SCOPED_TRACE(static_cast<int>(how));
        SelectionWorld w;
        w.g.game->LoadMenuSelection();
        w.g.w.ticks(3);
        eng::DisplayObject* card = w.at(how == Hidden::BonusUnearned ? "Bt_Level_Bonus" : "Bt_Level3");
        ASSERT_NE(card, nullptr);
        const eng::Point p = card->localToGlobal({0, 0});
        w.g.w.audio.played.clear();
        switch (how) {
            case Hidden::BonusUnearned: break;
            case Hidden::ScreenFadedOut: w.g.game->findPath("ContainerMain/MenuSelection")->setAlpha(0); break;
            case Hidden::CardSquashed:
                card->setScaleX(0);
                card->setScaleY(0);
                break;
            case Hidden::HiddenOnTheWay:
                card->setVisible(false);
                card->dispatchHere(eng::InputEvent{eng::EventType::PointerDown, 0, p.x, p.y, card, card});
                break;
        }
        if (how != Hidden::HiddenOnTheWay) w.g.w.tap(p.x, p.y);
        w.g.w.ticks(15);
        EXPECT_EQ(w.g.w.played(), std::vector<std::string>{});
        EXPECT_EQ(w.g.game->findPath("ContainerMain/Level3"), nullptr);
        EXPECT_EQ(w.g.game->findPath("ContainerMain/Level16"), nullptr);
    }
}
