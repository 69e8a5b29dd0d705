/*
 * Turns the names of cues, musics and ambiances into file paths for the bound engine to play, and
 * lists the files those names stand for. Playing goes through g_engine, so until Bind has set it
 * the playing calls do nothing. A cue runs from PlayRandomSound or PlaySound through SoundPath to
 * playAudio, with the pan that PanOf works out unless the switch is off; music and ambiances pass
 * no pan. The tables of families and voices feed only the lists, and ExpectedFiles builds its
 * paths with the same functions as playback, so the two cannot differ in spelling.
 */
#include "shell/SoundControl.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {
// Borrowed, not owned: the engine must outlive its binding, or be unbound first with
// Bind(nullptr).
eng::Engine* g_engine = nullptr;
// Kept apart from the engine, so the switch can be set before Bind and survives a new binding.
bool g_positional = true;

// A stem and one of its numbers make a cue: "Bip_" and 4 give "Bip_4", the file Sound/Bip_4.mp3.
struct Family {
    const char* stem;
    std::vector<int> numbers;
};

// The numbered families of cues, with exactly the numbers that exist.
const std::vector<Family>& families() {
    // The numbers are spelled out because a count would not do: Bip_ skips 3 and Boum_ starts at
    // 4. Playback never looks here, so a cue left out can still be asked for but is missing from
    // CueNames.
    static const std::vector<Family> f = {
        {"Accordeon_", {1, 2, 3, 4, 5}}, {"Ball_Bounce_", {1, 2, 3}}, {"Ball_Catch_", {1}},
        {"Balloon_Pop_", {1, 2, 3}}, {"Bats_Flying_", {1, 2, 3}}, {"Bip_", {1, 2, 4, 5, 6}},
        {"Blow_", {1, 2, 3}}, {"Boing_", {1}}, {"Bongos_", {1, 2, 3, 4, 5, 6}}, {"Boum_", {4, 5}},
        {"Bus_Door_", {1}}, {"Car_Brake_", {1, 2}}, {"Car_Klaxon_", {1, 2, 3, 4}}, {"Car_Start_", {1}},
        {"Car_Window_", {1, 2, 3}}, {"Cat_Meow_", {1}}, {"Chicken_", {1, 2, 3, 4}}, {"Clac_", {1, 2, 3}},
        {"Cow_", {1, 2}}, {"Ding_", {1, 3, 4, 5, 11, 12, 13, 14, 15}}, {"Doing_", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"Door_Close_", {1, 2, 3, 4, 5, 6}}, {"Door_Open_", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"Door_Space_", {1, 2}}, {"Elephant_Trumpet_", {1}}, {"Explosion_", {1, 2, 3}}, {"Fart_", {1, 2, 3}},
        {"Feather_", {1, 2}}, {"Flag_", {1}}, {"Ghost_", {1}}, {"Grass_Hit_", {1, 2, 3, 4}},
        {"Grass_Impact_", {1, 2, 3, 4}}, {"Gravel_", {1, 2, 3}}, {"Horse_", {1, 2, 3}}, {"Laugh_", {1}},
        {"Lion_Roar_", {1, 2, 3}}, {"Mecanic_", {1, 2}}, {"Metal_Chain_", {1}}, {"Metal_Cling_", {1, 2, 3}},
        {"Metal_Close_", {1, 2, 3}}, {"Metal_Explosion_", {1}}, {"Metal_Hit_", {1, 2, 3, 4, 5}},
        {"Metal_Impact_", {1, 2, 3}}, {"Mouse_", {1}}, {"Owl_", {1, 2}}, {"Parrot_", {1, 2, 3}},
        {"Piano_Scary_", {1, 2, 3, 4, 5}}, {"Pok_", {1, 2, 3}}, {"Pop_", {1, 2, 3, 4, 5, 6}},
        {"Pouet_", {1, 2, 3, 4}}, {"Pshit_", {1, 2, 3}}, {"Rock_Hit_", {1, 2, 3, 4}},
        {"Rock_Impact_", {1, 2, 3, 4}}, {"Roster_", {1}}, {"Sand_", {1, 2, 3}}, {"Sheep_", {1, 2, 3, 4, 5}},
        {"Snake_", {1}}, {"Snow_", {1, 2, 3, 4, 5}}, {"Snow_Dry_", {1, 2, 3, 4, 5}},
        {"Snow_Ice_", {1, 2, 3, 4, 5}}, {"Spider_", {1, 2}}, {"Splash_", {1}}, {"Thunder_", {1, 2, 3}},
        {"Train_", {1}}, {"Truck_Klaxon_", {1}}, {"Truck_Siren_", {1}}, {"Trumpet_", {1, 2, 3, 4, 5}},
        {"Water_Splash_", {1, 2, 3}}, {"Wolf_Hip_", {1}}, {"Wolf_Run_", {1}}, {"Wood_", {1, 3}},
        {"Wood_Barrel_Hit_", {1, 2, 3}}, {"Wood_Creak_", {1, 2, 3}}, {"Wood_Hit_", {1, 2, 3, 4, 5}},
        {"Wood_Impact_", {1, 2, 3}}, {"Wood_Plank_Hit_", {1, 2, 3}}, {"Woosh_", {1, 2, 3, 4}},
        {"Xylophone_", {1, 2, 3, 4, 5, 6, 7, 8}}, {"Yawn_", {1, 2}},
        // The soft answers to a tap on nothing, well under the others.
        {"Answer_Bubble_", {1, 2}}, {"Answer_Pat_", {1, 2}}, {"Answer_Petal_", {1, 2}}, {"Answer_Puff_", {1, 2}},
        {"Answer_Spark_", {1, 2}}, {"Answer_Twinkle_", {1, 2}},
    };
    return f;
}

// Each character has its own list, as they do not share the same utterances: Salut3 exists for
// Zibou and Lapin only.
struct Voice {
    const char* character;
    std::vector<const char*> utterances;
};

const std::vector<Voice>& voices() {
    static const std::vector<Voice> v = {
        {"Zibou", {"Cri_reussite", "Etonnement", "Rire_court", "Rire_guillis", "Salut", "Salut2", "Salut3", "Surpris_joyeux"}},
        {"Cochon", {"Attire", "Cri_reussite", "Degout", "Etonnement_content", "Grognement", "Pleur_court", "Rire_guillis",
                    "Rire_malveillant", "Salut", "Salut2", "Souleve", "Soupir", "Surpris_joyeux"}},
        {"Ecureuil", {"Admiration", "Attire", "Colere", "Cri_reussite", "Etonnement", "Interrogatif", "Rire_malveillant",
                      "Rire_moqueur", "Salut", "Salut2"}},
        {"Lapin", {"Attire", "Colere", "Cri_reussite", "Etonnement_content", "Fache", "Grognement", "Guillis", "Hesitant",
                   "Rire_malveillant", "Salut", "Salut2", "Salut3", "Soulagement_danger", "Souleve"}},
        {"Renard", {"Admiration", "Cri_reussite", "Etonnement_content", "Fache", "Grognement", "Rire_guillis", "Rire_long",
                    "Rire_moqueur", "Rire_moqueur2", "Salut", "Salut2", "Soulagement_danger", "Surpris_joyeux"}},
    };
    return v;
}

}  // namespace

void SoundControl::Bind(eng::Engine* engine) { g_engine = engine; }

std::string SoundControl::SoundPath(std::string_view cue) { return "Sound/" + std::string(cue) + ".mp3"; }
std::string SoundControl::MusicPath(std::string_view name) { return "Music/" + std::string(name) + ".mp3"; }
std::string SoundControl::AmbiancePath(int n) { return "Ambiance/Amb_" + std::to_string(n) + ".mp3"; }

void SoundControl::SetPositional(bool on) { g_positional = on; }

float SoundControl::PanOf(const eng::DisplayObject* actor) {
    if (!actor) return 0;
    bool inLevel = false;
    // The search starts at the parent, so the Level itself used as actor stays centred, as does
    // anything with no Level above it.
    for (const eng::DisplayObject* p = actor->parent(); p && !inLevel; p = p->parent()) inLevel = p->isA("Level");
    if (!inLevel) return 0;
    const eng::Rect b = actor->stageBounds();
    // Something without width has no middle to measure, so its own origin on the stage stands in.
    const float x = b.w > 0 ? b.x + b.w / 2 : actor->localToGlobal({0, 0}).x;
    const float half = actor->engine().stageWidth() / 2;
    // The distance from the centre is clamped before it is scaled, so a thing beyond the edge pans
    // no further than one at it. On a stage 1000 wide, x 750 gives 250 / 500 = 0.5 and a pan of
    // 0.175; x 1200 gives 1.4, cut to 1, and a pan of 0.35.
    return std::clamp((x - half) / half, -1.0f, 1.0f) * kMaxPan;
}

void SoundControl::PlaySound(std::string_view cue) {
    // The pan is worked out once, as the cue starts, from the engine's current actor; the playback
    // does not follow the thing if it moves later.
    if (g_engine) g_engine->playAudio(SoundPath(cue), 1, g_positional ? PanOf(g_engine->actor()) : 0.0f);
}

void SoundControl::PlayRandomSound(const std::vector<std::string_view>& cues) {
    if (!g_engine || cues.empty()) return;  // an empty list plays nothing
    const auto n = cues.size();
    // Scales the draw to an index and drops the fraction: with three cues, 0.5 gives 1.5 and so
    // index 1. The line below keeps a draw that reaches n, such as 1.0, on the last cue instead of
    // past the end.
    auto i = static_cast<std::size_t>(g_engine->random().next() * static_cast<double>(n));
    if (i >= n) i = n - 1;
    PlaySound(cues[i]);
}

void SoundControl::PlayMusic(std::string_view name) {
    if (g_engine) g_engine->playAudio(MusicPath(name), 1);
}

void SoundControl::PlayAmbiance(int number) {
    if (g_engine) g_engine->playAudio(AmbiancePath(number), kAmbianceLoops);
}

void SoundControl::StopAllSound() {
    // Music and ambiances stop along with the cues, so a screen that wants its music to go on must
    // start it again.
    if (g_engine) g_engine->stopAllAudio();
}

const std::vector<std::string>& SoundControl::InterfaceCues() {
    static const std::vector<std::string> c = {"Menu_Button_Click", "Menu_Button_Start", "Menu_Button_Option",
                                               "Menu_Button_Delete", "Menu_Button_Wrong"};
    return c;
}

std::vector<std::string> SoundControl::CueNames() {
    // A copy, so that the additions below do not grow the shared list that InterfaceCues hands out
    // by reference.
    std::vector<std::string> out = InterfaceCues();
    out.insert(out.end(), {"WindMill_On", "WindMill_Off"});
    for (const Family& f : families())
        for (int n : f.numbers) out.push_back(f.stem + std::to_string(n));
    // Voices sit in a folder per character below the cues: Zibou's Salut becomes
    // "Voix/Zibou/Salut", and SoundPath then makes it Sound/Voix/Zibou/Salut.mp3.
    for (const Voice& v : voices())
        for (const char* u : v.utterances) out.push_back(std::string("Voix/") + v.character + "/" + u);
    return out;
}

const std::vector<std::string>& SoundControl::MusicNames() {
    static const std::vector<std::string> m = {"Logo", "Theme_Main", "Theme_Select_Level",
                                               "Jingle_Level_Start", "Jingle_Zibou_Found", "Jingle_Bonus_Found"};
    return m;
}

std::vector<std::string> SoundControl::ExpectedFiles() {
    std::vector<std::string> out;
    for (const std::string& c : CueNames()) out.push_back(SoundPath(c));
    for (const std::string& m : MusicNames()) out.push_back(MusicPath(m));
    // Ambiances are numbered from 1, with kAmbiances itself included.
    for (int i = 1; i <= kAmbiances; ++i) out.push_back(AmbiancePath(i));
    return out;
}
