/*
 * Ties class names to the factories that build their clips, then states what the art of the hiding
 * things must offer. The factories and the rules for Zibou's variants and the sea targets come
 * from the same tables, so a new row there gets both. The bonus items and ornaments are written
 * out by hand in each half, and their names and frames have to be kept in step.
 */
#include "level/LevelClasses.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Registry.h"
#include "level/Bonus.h"
#include "level/Level.h"
#include "level/Level16.h"
#include "level/SceneryLevels.h"
#include "level/SeaTargets.h"
#include "level/SkyLevel.h"
#include "level/StreetRobotsSheepLevels.h"
#include "level/VehicleLevels.h"
#include "level/ZibouLevels.h"
#include "level/Zibou.h"
#include "shell/AssetRules.h"

void RegisterLevelClasses(eng::Registry& r) {
    // Level1 is registered only here and so runs on the plain base class; Level2 to Level15 are
    // added again below under the same names, with classes of their own.
    for (int n = 1; n <= 15; ++n)
        r.add("Level" + std::to_string(n),
              [n](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<Level>(e, s, n); });
    r.add<Level2>("Level2");
    r.add<Level3>("Level3");
    r.add<Level4>("Level4");
    r.add<Level5>("Level5");
    r.add<Level6>("Level6");
    r.add<Level7>("Level7");
    r.add<Level8>("Level8");
    r.add<Level9>("Level9");
    r.add<Level10>("Level10");
    r.add<Level11>("Level11");
    r.add<Level12>("Level12");
    r.add<Level13>("Level13");
    r.add<Level14>("Level14");
    r.add<Level15>("Level15");
    r.add<Level16>("Level16");
    // The factory keeps a reference to its variant, so the table's entries must stay in place for
    // as long as clips can be built.
    for (const ZibouVariant& v : ZibouVariants())
        r.add(v.name, [&v](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<Meca_Zibou>(e, s, v); });
    r.add("Bonus_Coeur_Anim", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<BonusItem>(e, s, 1, 20); });
    r.add("Bonus_Trefle_Anim", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<BonusItem>(e, s, 2, 20); });
    r.add("Bonus_Clef_Anim", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<BonusItem>(e, s, 3, 19); });
    r.add<Main_Diams_FX_Shiny>("Main_Diams_FX_Shiny");
    for (const char* n : {"Main_Bonus_Coeur", "Main_Bonus_Trefle", "Main_Bonus_Clef"}) r.add<MainBonusOrnament>(n);
    // The entries live in a static table, so the captured reference stays valid. The return type
    // is spelled out because the two branches make pointers to different classes.
    for (const SeaTarget& t : SeaTargets())
        r.add(t.name, [&t](eng::Engine& e, const eng::Symbol* s) -> std::shared_ptr<eng::Clip> {
            if (t.kindA) return std::make_shared<SeaTargetA>(e, s, t);
            return std::make_shared<SeaTargetB>(e, s, t);
        });

    std::vector<AssetRule> rules;
    for (const ZibouVariant& v : ZibouVariants()) {
        AssetRule a{v.name, v.foundEnd, {"Found", v.foundLoop}, {}};
        // A label is asked for only when the variant has that stretch: a zero idleEnd without
        // loopFromStart needs no "Loop", and a zero peekEnd needs neither "ON" nor "OFF".
        if (v.idleEnd || v.loopFromStart) a.labels.push_back("Loop");
        if (v.peekEnd) a.labels.insert(a.labels.end(), {"ON", "OFF"});
        rules.push_back(a);
    }
    rules.push_back({"Bonus_Coeur_Anim", 20, {"Found"}, {}});
    rules.push_back({"Bonus_Trefle_Anim", 20, {"Found"}, {}});
    rules.push_back({"Bonus_Clef_Anim", 19, {"Found"}, {}});
    rules.push_back({"Main_Diams_FX_Shiny", 151, {}, {}});
    for (const char* n : {"Main_Bonus_Coeur", "Main_Bonus_Trefle", "Main_Bonus_Clef"}) rules.push_back({n, 12, {}, {}});
    for (const SeaTarget& t : SeaTargets()) {
        AssetRule a{t.name, t.lastFrame, {"Touch"}, {}};
        // Empty labels are skipped: Mer_Zibou_A asks for Touch, Loop and Found_Loop with frame
        // 177, Mer_Cochon_A for Touch alone with frame 113.
        if (*t.idleLabel) a.labels.push_back(t.idleLabel);
        if (*t.lastLabel) a.labels.push_back(t.lastLabel);
        rules.push_back(a);
    }
    AddAssetRules(std::move(rules));
}
