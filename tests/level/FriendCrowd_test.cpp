// The carnival holds all twelve of its friend kinds, three of each animal; standing in a bunch, two of
// one animal read as copies of each other. So in the level as it loads, every friend's nearest
// neighbour is another animal, and two friends of one animal stand well apart across the fair.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "level/ShippedGame.h"
#include "scenery/SceneryKind.h"
#include "scenery/SceneryTables.h"

namespace {

struct Placed {
    std::string kind;
    std::string animal;
    eng::Point at;
};

// The animal a friend kind shows, from its name (two of the names are spelled short).
std::string animalOf(const std::string& kind) {
    for (const char* a : {"Cochon", "Ecureui", "Lapin", "Renard", "Reanrd"})
        if (kind.find(a) != std::string::npos) return a == std::string("Reanrd") ? "Renard" : a;
    return kind;
}

void friendsUnder(const eng::DisplayObject& o, const std::set<std::string>& kinds, std::vector<Placed>& out) {
    for (const auto& c : o.children()) {
        if (kinds.count(c->className()))
            out.push_back({c->className(), animalOf(c->className()), c->localToGlobal({0, 0})});
        else friendsUnder(*c, kinds, out);
    }
}

float distance(eng::Point a, eng::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A friend is about 60 pixels wide: two of one animal stand at least four of them apart.
constexpr float kSameAnimalApart = 240;

}  // namespace

TEST(FriendCrowd, TheCarnivalsFriendsOfOneAnimalNeverStandSideBySide) {
    std::set<std::string> kinds;
    for (const scenery::SceneryKind& k : scenery::FriendKinds()) kinds.insert(k.names.begin(), k.names.end());
    ShippedGame g(13, 1);
    eng::DisplayObject* scene = g.scene(13);
    ASSERT_TRUE(scene);
    std::vector<Placed> friends;
    friendsUnder(*scene, kinds, friends);

    // Every carnival kind, once: A, B and C of each of the four animals.
    std::map<std::string, int> count;
    for (const Placed& f : friends) ++count[f.kind];
    std::map<std::string, int> expected;
    for (const char* a : {"Cochon", "Ecureuil", "Lapin", "Renard"})
        for (const char* v : {"A", "B", "C"}) expected[std::string(a) + "_Carnaval_" + v] = 1;
    EXPECT_EQ(count, expected);

    std::ostringstream crowded;
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const Placed* nearest = nullptr;
        for (std::size_t j = 0; j < friends.size(); ++j) {
            if (j == i) continue;
            const float d = distance(friends[i].at, friends[j].at);
            if (!nearest || d < distance(friends[i].at, nearest->at)) nearest = &friends[j];
            if (j > i && friends[j].animal == friends[i].animal && d < kSameAnimalApart)
                crowded << "\n  " << friends[i].kind << " and " << friends[j].kind << " stand " << d << " px apart";
        }
        if (nearest && nearest->animal == friends[i].animal)
            crowded << "\n  " << friends[i].kind << " has " << nearest->kind << " as its nearest neighbour";
    }
    EXPECT_TRUE(crowded.str().empty()) << crowded.str();
}
