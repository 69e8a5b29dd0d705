// Bounded random mutation of the three readers of outside files: the store's decoder, the string
// table reader and the art loader. Every mutant must be refused or read without a crash or a hang.
#include <gtest/gtest.h>

#include <random>

#include "engine/Art.h"
#include "platform/Store.h"
#include "engine/Strings.h"

namespace {

// Applies one to six edits, each to the result of the one before, so cuts, copies and stray
// characters pile up in one mutant. All randomness comes from the caller's generator; the tests
// seed it with a constant, so a failing round comes back when the same build runs again.
std::string mutate(const std::string& seed, std::mt19937& rng) {
    std::string s = seed;
    const int edits = 1 + static_cast<int>(rng() % 6);
    // A truncation at position 0 leaves nothing, and the next draw of a position would then be a
    // remainder by zero, so the loop stops on an empty string.
    for (int i = 0; i < edits && !s.empty(); ++i) {
        const std::size_t at = rng() % s.size();
        switch (rng() % 5) {
            case 0: s[at] = static_cast<char>(rng() % 256); break;                  // flip a byte
            // The count may run past the end: erase clamps it, so a cut of 8 at the last byte
            // removes just that byte.
            case 1: s.erase(at, 1 + rng() % 8); break;                              // cut
            case 2: s.insert(at, s.substr(rng() % s.size(), 1 + rng() % 16)); break;  // duplicate a piece
            case 3: s.resize(at); break;                                            // truncate
            // The 11 is the number of characters in the literal and must change with it.
            default: s.insert(at, 1, "[]{}\",:<>/&"[rng() % 11]); break;            // a structural character
        }
    }
    return s;
}

constexpr int kRounds = 3000;

}  // namespace

TEST(Mutation, StoreDecoderNeverCrashes) {
    const std::string seed = R"([[true,0,3,"fr"],[false,true,false,false],[true,false,false,true],[false,false,false,false,false]])";
    std::mt19937 rng(1);
    int accepted = 0;
    for (int i = 0; i < kRounds; ++i) {
        eng::Value v;
        accepted += eng::decodeValue(mutate(seed, rng), v);
    }
    // Guards the test itself: a decoder that refused every mutant would fail here, and one that
    // accepted every mutant would fail the next check.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, kRounds);
}

TEST(Mutation, StringTableReaderNeverCrashesAndKeepsItsTableOnBadInput) {
    const std::string seed = R"(<?xml version="1.0" encoding="UTF-8"?>
<xliff version="1.0" xml:lang="fr"><file original="Peekwood" datatype="plaintext" source-language="EN"><header/><body>
<trans-unit id="001" resname="IDS_AUREVOIR_TITLE"><source>À bientôt !</source></trans-unit>
<trans-unit id="002" resname="IDS_BRAVO"><source>BRAVO</source></trans-unit>
</body></file></xliff>)";
    eng::StringTable t;
    // The unmutated seed has to load, or refusals in the loop would say nothing about the
    // mutations.
    ASSERT_TRUE(t.loadXliff(seed));
    std::mt19937 rng(2);
    for (int i = 0; i < kRounds; ++i) {
        // A fresh table each round, so a size of zero after a refusal shows that no entries of a
        // half-read file stay behind.
        eng::StringTable m;
        if (!m.loadXliff(mutate(seed, rng))) {
            EXPECT_EQ(m.size(), 0u);
        }
    }
}

TEST(Mutation, ArtLoaderReportsInsteadOfCrashing) {
    const std::string seed = R"({"symbols": {"A": {"frames": 12, "labels": {"Touch": 5, "Loop": 2}, "stops": [1, 12],
      "hit": {"rect": [-10, -10, 20, 20]}, "class": "Meca_Touch",
      "layers": [{"svg": "a.svg"}, {"symbol": "B", "name": "b", "from": 2, "to": 9,
                  "keys": [{"f": 2, "x": 1, "ease": "out"}, {"f": 9, "x": 5, "sx": -1, "a": 0.5, "v": false}]},
                 {"text": {"literal": "0/15", "size": 20, "color": "#ffffff", "align": "center"}, "name": "T"}]},
      "B": {"frames": 3}}})";
    std::mt19937 rng(3);
    for (int i = 0; i < kRounds; ++i) {
        eng::ArtLibrary lib;
        std::vector<eng::Problem> problems;
        lib.loadText(mutate(seed, rng), "m.json", problems);
        // The stop table has one entry more than there are frames, so 12 frames need 13 and a
        // frame number counted from 1 can index it directly.
        for (auto& [name, s] : lib.symbols()) {
            // Whatever loaded is usable: every frame has its entries and layers lie inside the symbol.
            ASSERT_EQ(s->stopAt.size(), static_cast<std::size_t>(s->frames) + 1);
            for (const eng::Layer& L : s->layers) {
                ASSERT_GE(L.from, 1);
                ASSERT_LE(L.to, s->frames);
                // The seed's svg layer lists no keys, so the loader has to supply at least one
                // itself.
                ASSERT_FALSE(L.keys.empty());
            }
        }
    }
}
