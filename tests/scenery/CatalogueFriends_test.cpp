// The friends' cameos of levels 1 to 15 on the shipped art: every kind is drawn, placed in its level,
// idles by itself without a sound and greets a touch with its voice from its friend's folder. The
// table below is written apart from the rows, so a wrong row does not pass by its own mistake.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "ShippedArtWorld.h"
#include "platform/SvgRaster.h"
#include "scenery/SceneryTables.h"

using namespace scenery;

namespace {

// Plays the friends' cameos on the shipped art and holds them against kFriends, the expected
// table, which most tests walk in a loop or take one entry at a time through EachFriend. A test
// that plays builds its own PaintedWorld, places a clip, lets some ticks pass, touches it, then
// reads the playhead and the cues heard. The frame labelled Touch divides a friend's timeline:
// lower frames are the idle, the rest belongs to the greeting. Where chance decides, the random
// draws are queued beforehand. The last test plays nothing and compares the drawings' keyframes
// instead.
struct Friend {
    const char* name;
    int level;
    bool touchOnly;     // Meca_Touch_Only rather than Meca_Touch
    const char* voice;  // the greeting, from the friend's own folder
};

// The names are keys, looked up letter for letter in the rows and in the art, so odd spellings
// such as Ecureui_Zoo and Reanrd_Car_A have to stay as they are.
const std::vector<Friend> kFriends = {
    {"Zoo_Cochon", 1, false, "Voix/Cochon/Salut"},
    {"Ecureui_Zoo", 1, false, "Voix/Ecureuil/Salut2"},
    {"Lapin_Zoo", 1, false, "Voix/Lapin/Guillis"},
    {"Renard_Zoo", 1, false, "Voix/Renard/Rire_guillis"},
    {"Train_Cochon", 2, false, "Voix/Cochon/Surpris_joyeux"},
    {"Ecureuil_Train", 2, false, "Voix/Ecureuil/Salut"},
    {"Lapin_Train", 2, false, "Voix/Lapin/Salut"},
    {"Renard_Train", 2, false, "Voix/Renard/Salut"},
    {"Cochon_Pirate", 3, false, "Voix/Cochon/Souleve"},
    {"Ecureuil_Pirate", 3, false, "Voix/Ecureuil/Rire_malveillant"},
    {"Lapin_Pirate", 3, false, "Voix/Lapin/Colere"},
    {"Renard_Pirate", 3, false, "Voix/Renard/Fache"},
    {"Cochon_Automn", 5, false, "Voix/Cochon/Salut"},
    {"Lapin_Automn", 5, false, "Voix/Lapin/Etonnement_content"},
    {"Renard_Automn", 5, true, "Voix/Renard/Salut"},
    {"Cochon_Neige_B", 7, false, "Voix/Cochon/Salut"},
    {"Neige_Cochon_A", 7, false, "Voix/Cochon/Salut2"},
    {"Ecureuil_Neige_A", 7, false, "Voix/Ecureuil/Salut2"},
    {"Ecureuil_Neige_B", 7, false, "Voix/Ecureuil/Interrogatif"},
    {"Lapin_Neige_A", 7, false, "Voix/Lapin/Salut2"},
    {"Lapin_Neige_B", 7, false, "Voix/Lapin/Hesitant"},
    {"Renard_Neige_A", 7, false, "Voix/Renard/Salut2"},
    {"Renard_Neige_B", 7, false, "Voix/Renard/Rire_long"},
    {"Cochon_Mine", 8, false, "Voix/Cochon/Pleur_court"},
    {"Ecureuil_Mine", 8, false, "Voix/Ecureuil/Salut"},
    {"Lapin_Mine", 8, false, "Voix/Lapin/Fache"},
    {"Renard_Mine", 8, false, "Voix/Renard/Soulagement_danger"},
    {"Cochon_Sky_A", 9, false, "Voix/Cochon/Salut2"},
    {"Cochon_Sky_B", 9, false, "Voix/Cochon/Salut"},
    {"Cochon_Sky_C", 9, false, "Voix/Cochon/Degout"},
    {"Ecureuil_Sky_A", 9, false, "Voix/Ecureuil/Interrogatif"},
    {"Ecureuil_Sky_B", 9, false, "Voix/Ecureuil/Salut2"},
    {"Lapin_Sky_A", 9, false, "Voix/Lapin/Salut"},
    {"Lapin_Sky_B", 9, false, "Voix/Lapin/Salut2"},
    {"Lapin_Sky_C", 9, false, "Voix/Lapin/Soulagement_danger"},
    {"Renard_Sky_A", 9, false, "Voix/Renard/Surpris_joyeux"},
    {"Renard_Sky_B", 9, false, "Voix/Renard/Grognement"},
    {"Renard_Sky_C", 9, false, "Voix/Renard/Salut2"},
    {"Cochon_Car_A", 10, false, "Voix/Cochon/Salut2"},
    {"Cochon_Car_B", 10, false, "Voix/Cochon/Salut"},
    {"Ecureuil_Car_A", 10, false, "Voix/Ecureuil/Cri_reussite"},
    {"Ecureuil_Car_B", 10, false, "Voix/Ecureuil/Interrogatif"},
    {"Ecureuil_Car_C", 10, false, "Voix/Ecureuil/Salut"},
    {"Lapin_Car_A", 10, false, "Voix/Lapin/Salut"},
    {"Lapin_Car_B", 10, false, "Voix/Lapin/Salut2"},
    {"Reanrd_Car_A", 10, false, "Voix/Renard/Salut2"},
    {"Renard_Car_B", 10, false, "Voix/Renard/Salut"},
    {"Cochon_Halloween", 11, false, "Voix/Cochon/Rire_malveillant"},
    {"Ecureuil_Halloween", 11, true, "Voix/Ecureuil/Rire_moqueur"},
    {"Lapin_Halloween", 11, false, "Voix/Lapin/Rire_malveillant"},
    {"Renard_Halloween_A", 11, false, "Voix/Renard/Rire_moqueur"},
    {"Renard_Halloween_B", 11, false, "Voix/Renard/Rire_moqueur2"},
    {"Cochon_Carnaval_A", 13, false, "Voix/Cochon/Cri_reussite"},
    {"Cochon_Carnaval_B", 13, false, "Voix/Cochon/Rire_guillis"},
    {"Cochon_Carnaval_C", 13, false, "Voix/Cochon/Grognement"},
    {"Ecureuil_Carnaval_A", 13, false, "Voix/Ecureuil/Salut2"},
    {"Ecureuil_Carnaval_B", 13, false, "Voix/Ecureuil/Admiration"},
    {"Ecureuil_Carnaval_C", 13, false, "Voix/Ecureuil/Colere"},
    {"Lapin_Carnaval_A", 13, false, "Voix/Lapin/Grognement"},
    {"Lapin_Carnaval_B", 13, false, "Voix/Lapin/Cri_reussite"},
    {"Lapin_Carnaval_C", 13, false, "Voix/Lapin/Souleve"},
    {"Renard_Carnaval_A", 13, false, "Voix/Renard/Grognement"},
    {"Renard_Carnaval_B", 13, false, "Voix/Renard/Rire_guillis"},
    {"Renard_Carnaval_C", 13, false, "Voix/Renard/Admiration"},
    {"Cochon_Rue_A", 14, true, "Voix/Cochon/Soupir"},
    {"Cochon_Rue_B", 14, false, "Voix/Cochon/Attire"},
    {"Ecureuil_Rue_A", 14, false, "Voix/Ecureuil/Salut"},
    {"Ecureuil_Rue_B", 14, false, "Voix/Ecureuil/Etonnement"},
    {"Lapin_Rue_A", 14, false, "Voix/Lapin/Attire"},
    {"Lapin_Rue_B", 14, false, "Voix/Lapin/Salut3"},
    {"Renard_Rue_A", 14, false, "Voix/Renard/Cri_reussite"},
    {"Renard_Rue_B", 14, false, "Voix/Renard/Salut"},
};

// The voice folder of a kind, from the friend its name holds (two names are spelled short).
std::string folderOf(const std::string& kind) {
    for (const char* f : {"Cochon", "Ecureuil", "Lapin", "Renard"})
        if (kind.find(f) != std::string::npos) return f;
    // Reached only when no full name matched: Ecureui_Zoo gives Ecureuil here, and Reanrd_Car_A
    // gives Renard on the next line.
    if (kind.find("Ecureui") != std::string::npos) return "Ecureuil";
    if (kind.find("Reanrd") != std::string::npos) return "Renard";
    return "";
}

// The engine is handed the address of the masks member, so a world has to stay where it was built
// and must not be copied or moved.
struct PaintedWorld : ShippedArtWorld {
    eng::RasterMasks masks{std::string(ZIBOU_BINARY_DIR) + "/raster-cache-tests"};
    PaintedWorld() { e.setPixelHitTester(&masks); }
    // Keeps the cues that begin with "Voix/", in the order heard and with repeats, so the size of
    // the result counts how often a friend spoke.
    std::vector<std::string> voices() const {
        std::vector<std::string> out;
        for (const std::string& c : cues())
            if (c.rfind("Voix/", 0) == 0) out.push_back(c);
        return out;
    }
    // The first frame of the greeting. The kind must name a symbol of the art, since the result of
    // find is used at once.
    int touchFrame(const std::string& kind) { return e.art().find(kind)->frameOfLabel("Touch"); }
};

// Whether a symbol places `name` anywhere inside it.
bool places(const eng::ArtLibrary& art, const eng::Symbol& s, const std::string& name, int depth = 0) {
    // Bounds the search to nine levels, 0 to 8, so that a symbol placed inside itself can't
    // recurse for ever.
    if (depth > 8) return false;
    for (const eng::Layer& L : s.layers) {
        if (L.kind != eng::LayerKind::Symbol) continue;
        if (L.symbol == name) return true;
        // A layer whose symbol the library does not know is passed over and the search goes on
        // with the next one.
        if (const eng::Symbol* c = art.find(L.symbol); c && places(art, *c, name, depth + 1)) return true;
    }
    return false;
}

// The friend clips (idle and greeting) that a symbol places anywhere inside it.
void friendClips(const eng::ArtLibrary& art, const eng::Symbol& s, std::set<std::string>& out, int depth = 0) {
    if (depth > 8) return;
    for (const eng::Layer& L : s.layers) {
        if (L.kind != eng::LayerKind::Symbol) continue;
        // The eyes and the talking mouth share the prefix but are parts, not whole friends;
        // gathered here, they would be asked for a body drawing by the costume test. A clip that
        // is gathered is not searched any deeper.
        if (L.symbol.rfind("Friend_", 0) == 0 && L.symbol != "Friend_Eyes" && L.symbol != "Friend_Mouth_Talk")
            out.insert(L.symbol);
        else if (const eng::Symbol* c = art.find(L.symbol)) friendClips(art, *c, out, depth + 1);
    }
}

class EachFriend : public testing::TestWithParam<Friend> {};
// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Friend.
// Failures then show the kind's name instead of raw bytes.
void PrintTo(const Friend& f, std::ostream* os) { *os << f.name; }

}  // namespace

TEST(CatalogueFriends, TheRowsHoldTheSeventyTwoKindsWithTheirBehaviourAndVoice) {
    // Points into the table that FriendKinds() returns, which therefore has to outlive the loop. A
    // name held by two rows is caught by emplace, whose second is false when the key is already
    // there.
    std::map<std::string, const SceneryKind*> rows;
    for (const SceneryKind& k : FriendKinds())
        for (const std::string& n : k.names) EXPECT_TRUE(rows.emplace(n, &k).second) << n << " twice";
    // With 72 names on both sides, finding each expected name in the rows also proves that no row
    // is left over.
    EXPECT_EQ(rows.size(), 72u);
    EXPECT_EQ(kFriends.size(), 72u);
    int touchOnly = 0;
    for (const Friend& f : kFriends) {
        auto it = rows.find(f.name);
        if (it == rows.end()) {
            // Goes on after a missing row, so that one run reports all the missing names.
            ADD_FAILURE() << f.name << " has no row";
            continue;
        }
        touchOnly += f.touchOnly;
        EXPECT_EQ(it->second->behaviour, f.touchOnly ? Behaviour::Meca_Touch_Only : Behaviour::Meca_Touch) << f.name;
        // Comparing sets lets a kind cue its voice more than once, but a second voice or none at
        // all fails. Other sounds are not looked at.
        std::set<std::string> voices;
        for (const FrameEntry& e : it->second->frames)
            for (const FrameAction& a : e.actions)
                for (const std::string& t : a.text)
                    if (a.op == Op::Cue && t.rfind("Voix/", 0) == 0) voices.insert(t);
        EXPECT_EQ(voices, std::set<std::string>{f.voice}) << f.name;
    }
    // Renard_Automn, Ecureuil_Halloween and Cochon_Rue_A.
    EXPECT_EQ(touchOnly, 3);
}

TEST(CatalogueFriends, EveryKindIsDrawnAndPlacedInItsOwnLevel) {
    PaintedWorld w;
    ExpectEveryNameScripted(w, FriendKinds());
    for (const Friend& f : kFriends) {
        // The scene's symbol is named by its number, so level 5 is "Level5". The cameo may sit
        // deep inside it, in a nested symbol.
        const eng::Symbol* scene = w.e.art().find("Level" + std::to_string(f.level));
        ASSERT_TRUE(scene);
        EXPECT_TRUE(places(w.e.art(), *scene, f.name)) << f.name << " is not placed in level " << f.level;
    }
}

TEST(CatalogueFriends, AFriendLeftAloneLoopsItsIdleStretchAndNeverGreetsByItself) {
    PaintedWorld w;
    std::vector<std::pair<const Friend*, std::shared_ptr<eng::Clip>>> all;
    // The kinds share one world and run side by side, so a single pass of 900 ticks covers them
    // all.
    for (const Friend& f : kFriends) all.emplace_back(&f, w.place(f.name, f.name, 500, 400));
    std::map<std::string, std::set<int>> seen;
    for (int t = 0; t < 900; ++t) {  // thirty seconds
        w.ticks(1);
        for (auto& [f, c] : all) {
            ASSERT_LT(c->currentFrame(), w.touchFrame(f->name)) << f->name << " greets by itself at tick " << t;
            seen[f->name].insert(c->currentFrame());
        }
    }
    // The front of an empty list is never taken: the message is put together only when the check
    // fails.
    EXPECT_TRUE(w.cues().empty()) << w.cues().front();
    // More than two different frames must have been shown, so a clip resting on one frame or
    // flicking between two does not count as idling.
    for (auto& [f, c] : all) EXPECT_GT(seen[f->name].size(), 2u) << f->name << " stands still";
}

TEST_P(EachFriend, ATouchPlaysItsGreetingWithItsVoiceThenItIdlesAgain) {
    const Friend& f = GetParam();
    PaintedWorld w;
    auto c = w.place(f.name, f.name, 500, 400);
    w.ticks(3);
    w.tapOn(*c);
    w.ticks(8);
    // The comparison is with the whole list, so a second voice within these ticks would fail as
    // well.
    ASSERT_EQ(w.voices(), std::vector<std::string>{f.voice});
    // "Voix/" is five letters long, so the folder starts at index 5: for Cochon_Mine, six letters
    // from there in "Voix/Cochon/Pleur_court" give "Cochon".
    EXPECT_EQ(folderOf(f.name), std::string(f.voice).substr(5, folderOf(f.name).size()));
    // The greeting ends and the friend idles again, without a second word.
    w.ticks(300);
    // A playhead below the Touch frame is back in the idle stretch.
    EXPECT_LT(c->currentFrame(), w.touchFrame(f.name));
    EXPECT_EQ(w.voices().size(), 1u);
}

TEST_P(EachFriend, ASecondTouchDuringTheGreetingRestartsItUnlessTheKindIgnoresIt) {
    const Friend& f = GetParam();
    PaintedWorld w;
    auto c = w.place(f.name, f.name, 500, 400);
    w.ticks(3);
    w.tapOn(*c);
    // Short enough for the second touch to fall inside the greeting. After its end, a kind that
    // ignores touches while greeting would speak again too.
    w.ticks(4);
    w.tapOn(*c);
    w.ticks(8);
    EXPECT_EQ(w.voices().size(), f.touchOnly ? 1u : 2u);
}

// The two parameterised tests run once per entry, which makes 144 tests.
INSTANTIATE_TEST_SUITE_P(CatalogueFriends, EachFriend, testing::ValuesIn(kFriends));

TEST(CatalogueFriends, TheSnowFriendsPlayOnIntoTheirIdleStretchOnlyWhenTheirChanceComes) {
    struct Gate {
        const char* kind;
        double pass;  // the largest r with ceil(r * K) = 1
    };
    // For Neige_Cochon_A, K is 50: a draw of 0.020001 gives ceil(1.00005) = 2 and loops, while
    // 0.019999 gives ceil(0.99995) = 1 and plays on. The margin of 1e-6 keeps rounding from
    // deciding.
    for (const Gate g : {Gate{"Neige_Cochon_A", 1.0 / 50}, Gate{"Ecureuil_Neige_A", 1.0 / 40},
                         Gate{"Lapin_Neige_A", 1.0 / 66}, Gate{"Renard_Neige_A", 1.0 / 75}}) {
        SCOPED_TRACE(g.kind);
        PaintedWorld w;
        auto c = w.place(g.kind, g.kind, 500, 400);
        // Far more draws than the 60 ticks should need, so that real chance has no say in the
        // loop.
        for (int i = 0; i < 100; ++i) w.e.random().queue(g.pass + 1e-6);  // just above the chance: back to "Loop"
        int highest = 0;
        for (int t = 0; t < 60; ++t) {
            w.ticks(1);
            highest = std::max(highest, c->currentFrame());
        }
        EXPECT_LE(highest, 4) << "frames 2 to 4 over and over";
        // The refusing draws still left over must go first, or they would be used before the
        // passing ones queued next.
        w.e.random().clearQueue();
        for (int i = 0; i < 3; ++i) w.e.random().queue(g.pass - 1e-6);
        w.ticks(6);
        EXPECT_GT(c->currentFrame(), 4) << "the chance came: it plays on";
        EXPECT_TRUE(w.cues().empty());
    }
}

TEST(CatalogueFriends, TheFoxOnTheBroomHoldsTheBroomStillWhileItLaughs) {
    PaintedWorld w;
    auto broom = w.place("Halloween_Balai_Renard", "Balai", 300, 300);
    ASSERT_TRUE(broom);
    eng::Clip* fox = w.clipIn(*broom, "Renard");
    ASSERT_TRUE(fox);
    w.ticks(10);
    // The broom has to be moving before the touch, or finding it stopped afterwards would prove
    // nothing.
    ASSERT_TRUE(broom->isPlaying());
    w.tapAt(*fox, {0, 0});  // the middle: the broom glides on while the finger goes down
    w.ticks(3);
    EXPECT_FALSE(broom->isPlaying()) << "stopped from frame 7";
    const int held = broom->currentFrame();
    w.ticks(30);
    EXPECT_EQ(broom->currentFrame(), held);
    EXPECT_EQ(w.voices(), std::vector<std::string>{"Voix/Renard/Rire_moqueur2"});
    // Now 3 + 30 + 20 = 53 ticks have gone by since the touch, enough to bring the fox past frame
    // 51.
    w.ticks(20);
    EXPECT_TRUE(broom->isPlaying()) << "set going again on frame 51";
}

TEST(CatalogueFriends, TheCarnivalFoxsMagicPuffComesOutOfItsHandsAndGoesAway) {
    PaintedWorld w;
    auto fox = w.place("Renard_Carnaval_C", "Renard", 500, 400);
    w.ticks(2);
    w.tapOn(*fox);
    int puffs = 0;
    // Goes tick by tick and stops at the first puff, so that its place and turn are read as it
    // appears.
    for (int t = 0; t < 20; ++t) {
        w.ticks(1);
        puffs = w.countOf(*fox, "Carnaval_Renard_FX_Magie");
        if (puffs) break;
    }
    ASSERT_EQ(puffs, 1);
    // A plain pointer that does not keep the puff alive. It is good only until the 60 ticks below,
    // during which the puff goes away.
    const eng::DisplayObject* puff = nullptr;
    for (std::size_t i = 0; i < fox->numChildren(); ++i)
        if (fox->childAt(i)->isA("Carnaval_Renard_FX_Magie")) puff = fox->childAt(i);
    // The bounds are in the fox's own coordinates, not the scene's: the fox stands at 500, 400,
    // yet the puff lies within 25 of the point 35, -20.
    EXPECT_GE(puff->x(), 10);
    EXPECT_LE(puff->x(), 60);
    EXPECT_GE(puff->y(), -45);
    EXPECT_LE(puff->y(), 5);
    EXPECT_GE(puff->rotation(), -45);
    EXPECT_LE(puff->rotation(), 45);
    const auto heard = w.cues();
    // Searched for in the list, as the greeting's voice may be heard along with it.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Boum_5"), heard.end());
    w.ticks(60);
    EXPECT_EQ(w.countOf(*fox, "Carnaval_Renard_FX_Magie"), 0);
}

TEST(CatalogueFriends, EveryCameoWearsACostumeOfItsSceneThatMovesWithItsHead) {
    // The costume is a drawing of the costumed clip that the bare friend lacks; it is worn on the head,
    // so in every frame of the idle and the greeting it stands, turns and squashes as the body does.
    PaintedWorld w;
    const eng::ArtLibrary& art = w.e.art();
    for (const Friend& f : kFriends) {
        SCOPED_TRACE(f.name);
        const eng::Symbol* kind = art.find(f.name);
        ASSERT_TRUE(kind);
        std::set<std::string> worn;
        friendClips(art, *kind, worn);
        EXPECT_FALSE(worn.empty()) << "draws no friend clip";
        const std::string bare = "Friend_" + folderOf(f.name);
        for (const std::string& clip : worn) {
            SCOPED_TRACE(clip);
            // "_Hello" has six letters. The size is tested first because the subtraction is
            // unsigned and would wrap round on a shorter name. The ending decides whether the clip
            // is held against the bare greeting or the bare idle.
            const bool hello = clip.size() > 6 && clip.compare(clip.size() - 6, 6, "_Hello") == 0;
            const eng::Symbol* plain = art.find(hello ? bare + "_Hello" : bare);
            const eng::Symbol* dressed = art.find(clip);
            ASSERT_TRUE(plain && dressed);
            ASSERT_NE(clip, plain->name) << "the bare friend, in no costume";
            std::set<std::string> own;
            // The drawings of the bare friend; a drawing of the dressed clip that is not among
            // them counts as costume.
            for (const eng::Layer& L : plain->layers) own.insert(L.svg);
            const eng::Layer* body = nullptr;
            std::vector<const eng::Layer*> costume;
            for (const eng::Layer& L : dressed->layers) {
                if (L.kind != eng::LayerKind::Svg) continue;
                // The suffix "_body.svg" has nine letters. If several layers end in it, the last
                // one is the body.
                if (L.svg.size() > 9 && L.svg.compare(L.svg.size() - 9, 9, "_body.svg") == 0) body = &L;
                if (!own.count(L.svg)) costume.push_back(&L);
            }
            ASSERT_TRUE(body);
            ASSERT_FALSE(costume.empty()) << "wears nothing the bare friend lacks";
            for (const eng::Layer* c : costume)
                for (int frame = 1; frame <= dressed->frames; ++frame) {
                    const eng::Keyframe a = c->sample(frame), b = body->sample(frame);
                    // The values must agree outright; a steady distance is not enough. A hat's
                    // offset from the body therefore belongs in its drawing, not in the layer's x
                    // and y. Scales get the tighter limit, 0.001 against 0.01, since a small
                    // change of scale shows far more than the same change of place.
                    ASSERT_TRUE(std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f &&
                                std::abs(a.r - b.r) < 0.01f && std::abs(a.sx - b.sx) < 0.001f &&
                                std::abs(a.sy - b.sy) < 0.001f)
                        << c->svg << " leaves the head at frame " << frame;
                }
        }
    }
}
