// The friends' cameos of levels 1 to 15, one row per kind: each idles in a loop from "Loop" and
// greets with its voice from "Touch" when touched. They stand apart from the scenery catalogue, since
// they belong to the levels rather than to a theme's scenery.
#include "scenery/SceneryTables.h"
#include "scenery/SpawnRules.h"

namespace scenery {

namespace {

// Jumps by label and not by number, so a row need not know where its idle stretch begins. The art
// of a friend that uses it must carry a "Loop" label.
FrameAction loop() { return goPlay("Loop"); }

// "1 in K: play, otherwise go "Loop"": the snow friends that show themselves only now and then.
FrameAction nowAndThen(int k) { return chance(k, {play()}, {loop()}); }

// The commonest row: the idle stretch jumps back on `idleEnd`, the voice plays on `voiceAt`.
SceneryKind greets(const char* name, int idleEnd, int voiceAt, const char* voice) {
    // The jump on idleEnd keeps the idle playhead out of the frames behind it, so the voice is
    // reached through a touch and not by idling. Zoo_Cochon idles up to 142 and speaks on 143.
    // voiceAt must therefore come after idleEnd: inside the idle stretch it would speak on every
    // round. With no jump after the greeting, the clip plays to its end and wraps to frame 1.
    return {{name}, Behaviour::Meca_Touch, {{idleEnd, {loop()}}, {voiceAt, {cue(voice)}}}};
}

// Also jumps back on `touchEnd` instead of running into the wrap.
SceneryKind greetsBack(const char* name, int idleEnd, int voiceAt, const char* voice, int touchEnd) {
    // Cochon_Neige_B idles up to 82, speaks on 83 and on 123 goes straight back to "Loop", so
    // frames past 123 and those ahead of the label are not played after a greeting. The three
    // frames must rise in this order; a touchEnd before voiceAt would cut the greeting off before
    // the voice.
    return {{name}, Behaviour::Meca_Touch, {{idleEnd, {loop()}}, {voiceAt, {cue(voice)}}, {touchEnd, {loop()}}}};
}

// Enters its idle stretch at a random frame, so that friends side by side do not move in step.
SceneryKind greetsOutOfStep(const char* name, int startSpan, int idleEnd, int voiceAt, const char* voice, int touchEnd) {
    // startSpan has to stay below idleEnd, or a friend could start among its greeting frames and
    // speak untouched: Lapin_Car_A starts within the first 130 frames and turns back on 133. The
    // jump on touchEnd also matters here, because wrapping to frame 1 would draw a new random
    // start after each greeting.
    return {{name},
            Behaviour::Meca_Touch,
            {{1, {randomStart(1, startSpan)}}, {idleEnd, {loop()}}, {voiceAt, {cue(voice)}}, {touchEnd, {loop()}}}};
}

// Peeks out of the snow now and then: frame 4 gives the chance to play on into the idle stretch.
SceneryKind peeks(const char* name, int k, int idleEnd, int voiceAt, const char* voice, int touchEnd) {
    // The chance is drawn each time frame 4 is passed. A miss returns to "Loop"; a hit plays on to
    // idleEnd, which returns there too, and the waiting begins again. The label must therefore lie
    // no later than frame 4, or the draw would be skipped. A larger k means rarer showings:
    // Ecureuil_Neige_A, with 40, comes out after 40 passes on average and Renard_Neige_A, with 75,
    // after 75.
    return {{name},
            Behaviour::Meca_Touch,
            {{1, {loop()}}, {4, {nowAndThen(k)}}, {idleEnd, {loop()}}, {voiceAt, {cue(voice)}}, {touchEnd, {loop()}}}};
}

}  // namespace

// Rows are written out in full where no helper fits: another behaviour, more than one sound, or an
// action on what carries the friend. They keep the helpers' shape, with the idle jump ahead of the
// voice. Cochon_Pirate turns back on 150, speaks on 151, then swings between two sounds from 156
// to 177. Renard_Halloween_B stops its parent on 7 and must reach 51 to let it move again.
const std::vector<SceneryKind>& FriendKinds() {
    using B = Behaviour;
    // Filled on the first call and constant afterwards, since FriendCatalogue keeps pointers to
    // these rows. The frame numbers follow each friend's own timeline, so none can be carried over
    // from a similar friend. The voice need not come right after the idle jump: Ecureuil_Pirate
    // turns back on 110 and speaks on 112, which leaves 111 silent at the start of the greeting.
    static const std::vector<SceneryKind> table = {
        // --- the zoo ---
        greets("Zoo_Cochon", 142, 143, "Voix/Cochon/Salut"),
        greets("Ecureui_Zoo", 95, 96, "Voix/Ecureuil/Salut2"),
        greets("Lapin_Zoo", 148, 149, "Voix/Lapin/Guillis"),
        greets("Renard_Zoo", 100, 101, "Voix/Renard/Rire_guillis"),
        // --- the train ---
        greets("Train_Cochon", 49, 50, "Voix/Cochon/Surpris_joyeux"),
        greets("Ecureuil_Train", 105, 106, "Voix/Ecureuil/Salut"),
        greets("Lapin_Train", 141, 142, "Voix/Lapin/Salut"),
        greets("Renard_Train", 120, 121, "Voix/Renard/Salut"),
        // --- the pirate beach ---
        {{"Cochon_Pirate"},
         B::Meca_Touch,
         {{150, {loop()}},
          {151, {cue("Voix/Cochon/Souleve")}},
          {156, {cue("Woosh_1")}},
          {159, {cue("Woosh_2")}},
          {164, {cue("Woosh_1")}},
          {169, {cue("Woosh_2")}},
          {174, {cue("Woosh_1")}},
          {177, {cue("Woosh_2")}}}},
        greets("Ecureuil_Pirate", 110, 112, "Voix/Ecureuil/Rire_malveillant"),
        {{"Lapin_Pirate"},
         B::Meca_Touch,
         {{132, {loop()}},
          {133, {cue("Voix/Lapin/Colere")}},
          {138, {cue("Woosh_1")}},
          {142, {cue("Woosh_1")}},
          {146, {cue("Woosh_1")}}}},
        greets("Renard_Pirate", 105, 107, "Voix/Renard/Fache"),
        // --- the autumn wood ---
        greets("Cochon_Automn", 86, 88, "Voix/Cochon/Salut"),
        greets("Lapin_Automn", 142, 143, "Voix/Lapin/Etonnement_content"),
        {{"Renard_Automn"},
         B::Meca_Touch_Only,
         {{1, {randomStart(1, 80)}}, {81, {loop()}}, {82, {cue("Voix/Renard/Salut")}}, {120, {loop()}}}},
        // --- the snowy mountain ---
        greetsBack("Cochon_Neige_B", 82, 83, "Voix/Cochon/Salut", 123),
        peeks("Neige_Cochon_A", 50, 61, 63, "Voix/Cochon/Salut2", 103),
        peeks("Ecureuil_Neige_A", 40, 70, 72, "Voix/Ecureuil/Salut2", 113),
        greets("Ecureuil_Neige_B", 101, 102, "Voix/Ecureuil/Interrogatif"),
        peeks("Lapin_Neige_A", 66, 71, 73, "Voix/Lapin/Salut2", 113),
        greetsOutOfStep("Lapin_Neige_B", 75, 79, 80, "Voix/Lapin/Hesitant", 118),
        peeks("Renard_Neige_A", 75, 67, 69, "Voix/Renard/Salut2", 105),
        greets("Renard_Neige_B", 120, 121, "Voix/Renard/Rire_long"),
        // --- the mine ---
        greets("Cochon_Mine", 8, 9, "Voix/Cochon/Pleur_court"),
        greets("Ecureuil_Mine", 85, 86, "Voix/Ecureuil/Salut"),
        greetsBack("Lapin_Mine", 10, 11, "Voix/Lapin/Fache", 49),
        greets("Renard_Mine", 55, 56, "Voix/Renard/Soulagement_danger"),
        // --- the sky ---
        greets("Cochon_Sky_A", 49, 51, "Voix/Cochon/Salut2"),
        greets("Cochon_Sky_B", 54, 55, "Voix/Cochon/Salut"),
        greets("Cochon_Sky_C", 60, 61, "Voix/Cochon/Degout"),
        greets("Ecureuil_Sky_A", 40, 41, "Voix/Ecureuil/Interrogatif"),
        greets("Ecureuil_Sky_B", 101, 102, "Voix/Ecureuil/Salut2"),
        greetsBack("Lapin_Sky_A", 49, 50, "Voix/Lapin/Salut", 98),
        greetsOutOfStep("Lapin_Sky_B", 75, 79, 80, "Voix/Lapin/Salut2", 118),
        greets("Lapin_Sky_C", 37, 38, "Voix/Lapin/Soulagement_danger"),
        greets("Renard_Sky_A", 128, 129, "Voix/Renard/Surpris_joyeux"),
        greets("Renard_Sky_B", 102, 103, "Voix/Renard/Grognement"),
        greets("Renard_Sky_C", 120, 121, "Voix/Renard/Salut2"),
        // --- the road ---
        greetsOutOfStep("Cochon_Car_A", 45, 49, 50, "Voix/Cochon/Salut2", 96),
        greetsOutOfStep("Cochon_Car_B", 50, 54, 55, "Voix/Cochon/Salut", 101),
        greets("Ecureuil_Car_A", 95, 96, "Voix/Ecureuil/Cri_reussite"),
        greets("Ecureuil_Car_B", 81, 82, "Voix/Ecureuil/Interrogatif"),
        greets("Ecureuil_Car_C", 101, 102, "Voix/Ecureuil/Salut"),
        greetsOutOfStep("Lapin_Car_A", 130, 133, 134, "Voix/Lapin/Salut", 173),
        greetsOutOfStep("Lapin_Car_B", 75, 79, 80, "Voix/Lapin/Salut2", 118),
        greetsOutOfStep("Reanrd_Car_A", 95, 100, 101, "Voix/Renard/Salut2", 140),
        greetsOutOfStep("Renard_Car_B", 115, 120, 121, "Voix/Renard/Salut", 155),
        // --- the haunted manor ---
        greetsBack("Cochon_Halloween", 80, 83, "Voix/Cochon/Rire_malveillant", 120),
        {{"Ecureuil_Halloween"}, B::Meca_Touch_Only, {{100, {loop()}}, {101, {cue("Voix/Ecureuil/Rire_moqueur")}}}},
        greets("Lapin_Halloween", 129, 130, "Voix/Lapin/Rire_malveillant"),
        greetsOutOfStep("Renard_Halloween_A", 70, 100, 101, "Voix/Renard/Rire_moqueur", 132),
        // What carries this fox stands still while it laughs.
        {{"Renard_Halloween_B"},
         B::Meca_Touch,
         {{6, {loop()}}, {7, {parentStop(), cue("Voix/Renard/Rire_moqueur2")}}, {51, {parentPlay()}}}},
        // --- the carnival ---
        greetsOutOfStep("Cochon_Carnaval_A", 130, 139, 141, "Voix/Cochon/Cri_reussite", 184),
        {{"Cochon_Carnaval_B"},
         B::Meca_Touch,
         {{1, {randomStart(1, 140)}},
          {143, {loop()}},
          {145, {cue("Voix/Cochon/Rire_guillis"), cue("Boing_1")}},
          {167, {loop()}}}},
        {{"Cochon_Carnaval_C"},
         B::Meca_Touch,
         {{1, {randomStart(1, 60)}},
          {63, {loop()}},
          {66, {cue("Voix/Cochon/Grognement")}},
          {72, {cue("Metal_Cling_1")}},
          {75, {cue("Woosh_2")}},
          {78, {cue("Metal_Cling_2")}},
          {82, {cue("Woosh_2")}},
          {85, {cue("Metal_Cling_3")}},
          {89, {cue("Woosh_2")}},
          {92, {cue("Metal_Cling_1")}},
          {96, {cue("Woosh_2")}},
          {105, {loop()}}}},
        greets("Ecureuil_Carnaval_A", 133, 134, "Voix/Ecureuil/Salut2"),
        {{"Ecureuil_Carnaval_B"},
         B::Meca_Touch,
         {{75, {loop()}}, {76, {cue("Voix/Ecureuil/Admiration")}}, {79, {cue("Woosh_4")}}, {103, {cue("Ding_5")}}}},
        {{"Ecureuil_Carnaval_C"},
         B::Meca_Touch,
         {{74, {loop()}},
          {75, {cue("Voix/Ecureuil/Colere")}},
          {77, {cue("Metal_Cling_3")}},
          {89, {cue("Woosh_2")}},
          {105, {cue("Metal_Cling_2")}}}},
        greetsOutOfStep("Lapin_Carnaval_A", 115, 120, 121, "Voix/Lapin/Grognement", 151),
        greetsBack("Lapin_Carnaval_B", 101, 102, "Voix/Lapin/Cri_reussite", 145),
        {{"Lapin_Carnaval_C"},
         B::Meca_Touch,
         {{80, {loop()}}, {81, {cue("Voix/Lapin/Souleve")}}, {82, {cue("Woosh_3")}}, {146, {loop()}}}},
        greetsOutOfStep("Renard_Carnaval_A", 135, 141, 142, "Voix/Renard/Grognement", 176),
        greetsOutOfStep("Renard_Carnaval_B", 100, 105, 106, "Voix/Renard/Rire_guillis", 140),
        // The magic puff comes out of the fox's own hands, turned anew each time.
        {{"Renard_Carnaval_C"},
         B::Meca_Touch,
         {{1, {randomStart(1, 70)}},
          {74, {loop()}},
          {75, {cue("Voix/Renard/Admiration")}},
          {82, {spawn(spawn_rules::Renard_Carnaval_C()), cue("Boum_5")}},
          {83, {oneOf({"Feather_1", "Feather_2"})}},
          {105, {loop()}}}},
        // --- the street ---
        {{"Cochon_Rue_A"},
         B::Meca_Touch_Only,
         {{61, {loop()}}, {62, {oneOf("Trumpet_", 1, 5), cue("Voix/Cochon/Soupir")}}}},
        greets("Cochon_Rue_B", 53, 54, "Voix/Cochon/Attire"),
        greetsBack("Ecureuil_Rue_A", 101, 103, "Voix/Ecureuil/Salut", 145),
        {{"Ecureuil_Rue_B"},
         B::Meca_Touch,
         {{105, {loop()}}, {106, {cue("Voix/Ecureuil/Etonnement")}}, {111, {cue("Flag_1")}}}},
        greets("Lapin_Rue_A", 55, 56, "Voix/Lapin/Attire"),
        greets("Lapin_Rue_B", 141, 142, "Voix/Lapin/Salut3"),
        greets("Renard_Rue_A", 40, 41, "Voix/Renard/Cri_reussite"),
        greetsOutOfStep("Renard_Rue_B", 70, 100, 101, "Voix/Renard/Salut", 130),
    };
    return table;
}

// Pairs rows with programs as Catalogue() does, but from this one table. Neither list includes the
// other, so code that needs both scenery and friends has to consult both.
const std::vector<CatalogueEntry>& FriendCatalogue() {
    // The lambda is called on the spot and its result kept, so the programs are built once, on the
    // first call, and later calls cost no more than returning the list.
    static const std::vector<CatalogueEntry> all = [] {
        std::vector<CatalogueEntry> out;
        // The loop variable must be a reference: the entry stores its address, and a copy would be
        // gone after its round. The program is shared and const, so holders of an entry can keep
        // it without building or altering their own.
        for (const SceneryKind& k : FriendKinds()) out.push_back({&k, std::make_shared<const KindProgram>(k)});
        return out;
    }();
    return all;
}

}  // namespace scenery
