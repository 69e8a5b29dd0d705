// The composition of the game: every class that the art and the code create by name, registered
// here at the top so that no folder below has to know the ones above it. Each registration also hands
// the checker (--check-assets) what its classes need of their symbols.
#include "app/Classes.h"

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
#include "level/Zibou.h"
#include "level/ZibouLevels.h"
#include "mechanics/SkySpace.h"
#include "mechanics/StreetRobotsSheep.h"
#include "mechanics/TouchBehaviours.h"
#include "mechanics/Vehicles.h"
#include "menus/BT.h"
#include "menus/LevelCompleted.h"
#include "menus/Logo.h"
#include "menus/MenuMain.h"
#include "menus/MenuOptions.h"
#include "menus/MenuParents.h"
#include "menus/MenuSelection.h"
#include "scenery/Interpreter.h"
#include "scenery/SceneryCheck.h"
#include "scenery/SceneryClasses.h"
#include "scenery/SceneryTables.h"
#include "scenery/Sea.h"
#include "shell/AssetRules.h"
#include "shell/Effects.h"
#include "shell/HomeButton.h"
#include "shell/Transitions.h"

// The class names here must match the names in the art letter for letter, since a symbol finds its
// class by that string. The names written out below are not the whole set: the three calls at the
// end pass the same registry on for more.
void RegisterGameClasses(eng::Registry& r) {
    r.add<Logo>("Logo");
    r.addBase<BT>("BT");
    r.add<MenuMain>("MenuMain");
    r.add<Bt_Jouer>("Bt_Jouer");
    r.add<Bt_Options>("Bt_Options");
    r.add<Bt_BackToMenuMain>("Bt_BackToMenuMain");
    r.add<Bt_MenuSelection>("Bt_MenuSelection");
    r.add<Bt_Logo_Letter>("Bt_Logo_Letter");
    // Seven names lead to one class, so a change to Zibou_Intro reaches all of these intros, and
    // another costume that behaves the same needs only its name in this list.
    for (const char* z : {"Zibou_Intro", "Zibou_Intro_Anim_Clown", "Zibou_Intro_Astro", "Zibou_Intro_Cowboy",
                          "Zibou_Intro_Halloween", "Zibou_Intro_Noel", "Zibou_Intro_Pirate"})
        r.add<Zibou_Intro>(z);
    r.add<MenuSelection>("MenuSelection");
    r.add<Bt_Level>("Bt_Level");
    r.addBase<Bt_LevelBonus>("Bt_LevelBonus");
    r.add<Bt_Locked>("Bt_Locked");
    r.add<Menu_Selection_Titre_HL>("Menu_Selection_Titre_HL");
    r.add<FX_Zibou_Complete>("FX_Zibou_Complete");
    r.add<Bonus_Complete_Loader>("Bonus_Complete_Loader");
    r.add<GUI_Bt_Home>("GUI_Bt_Home");
    r.add<MainTransition>("MainTransition");
    r.add<BackToMainTransition>("BackToMainTransition");
    r.add<LevelTransition>("LevelTransition");
    r.add<NextLevelTransition>("NextLevelTransition");
    r.add<MenuSelectionTransition>("MenuSelectionTransition");
    RegisterScreenClasses(r);
    RegisterOptionsClasses(r);
    RegisterParentsClasses(r);
}

// Besides registering classes, this hands the checker the scenery's asset rules, so a test world
// that calls only this part gets those rules but not the ones that RegisterLevelClasses builds.
void RegisterSceneryClasses(eng::Registry& r) {
    r.addBase<Meca_Touch>("Meca_Touch");
    r.addBase<Meca_Touch_Play>("Meca_Touch_Play");
    r.addBase<Meca_Touch_Only>("Meca_Touch_Only");
    // The same class is registered again below as "Carnaval_Zibou_Balon", so a change to its
    // counting reaches those balloons too.
    r.addBase<Meca_Touch_Count>("Meca_Touch_Count");
    r.addBase<Meca_Touch_Remove>("Meca_Touch_Remove");
    r.addBase<Meca_Touch_Remove2>("Meca_Touch_Remove2");
    r.addBase<Meca_Touch_Path>("Meca_Touch_Path");
    r.addBase<Meca_Touch_Scrub>("Meca_Touch_Scrub");
    r.addBase<Meca_Touch_Scrub_Play>("Meca_Touch_Scrub_Play");
    r.addBase<Meca_Touch_Scrub_Only>("Meca_Touch_Scrub_Only");
    r.addBase<Meca_Touch_Play_Stop>("Meca_Touch_Play_Stop");
    // The movers with logic of their own, by the class names the art gives them; a mover whose logic
    // is not written is a drawn, animated clip whose children stay reachable and touchable.
    RegisterVehicleClasses(r);
    RegisterSkySpaceClasses(r);
    RegisterStreetRobotsSheepClasses(r);
    RegisterSeaClasses(r);
    // A plain eng::Clip adds no behaviour of its own to this name. The list has one entry now, and
    // the loop takes more names as they come.
    for (const char* name : {"Sky_Balloon_A_Move"})
        r.addBase<eng::Clip>(name);
    // The carnival's Zibou balloons pop after a number of touches that the level sets.
    r.addBase<Meca_Touch_Count>("Carnaval_Zibou_Balon");
    // Each entry pairs a record with the program that runs it. The record is dereferenced here, so
    // no entry in either catalogue may hold a null record.
    for (const scenery::CatalogueEntry& k : scenery::Catalogue()) scenery::RegisterProgram(r, *k.record, k.program);
    for (const scenery::CatalogueEntry& k : scenery::FriendCatalogue()) scenery::RegisterProgram(r, *k.record, k.program);
    AddAssetRules(scenery::SceneryAssetRules());
}


// Registers the level scenes and the things hidden in them, then builds the checker's rules from
// the same tables, so that a row added to a table gets both its class and its rule.
void RegisterLevelClasses(eng::Registry& r) {
    // Level 1 needs nothing beyond the base; every other level has a class of its own.
    r.add("Level1", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<Level>(e, s, 1); });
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
    // The factory keeps a reference to the table row and makes no copy, so the rows must stay in
    // place for as long as the registry can create clips. If ZibouVariants() returned a fresh
    // vector, these references would dangle once the loop ended.
    for (const ZibouVariant& v : ZibouVariants())
        r.add(v.name, [&v](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<Meca_Zibou>(e, s, v); });
    // One class serves all three bonuses, told apart by the numbers 1, 2 and 3. The last
    // arguments, 20, 20 and 19, appear again in the asset rules below for the same names: change
    // both together.
    r.add("Bonus_Coeur_Anim", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<BonusItem>(e, s, 1, 20); });
    r.add("Bonus_Trefle_Anim", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<BonusItem>(e, s, 2, 20); });
    r.add("Bonus_Clef_Anim", [](eng::Engine& e, const eng::Symbol* s) { return std::make_shared<BonusItem>(e, s, 3, 19); });
    r.add<Main_Diams_FX_Shiny>("Main_Diams_FX_Shiny");
    for (const char* n : {"Main_Bonus_Coeur", "Main_Bonus_Trefle", "Main_Bonus_Clef"}) r.add<MainBonusOrnament>(n);
    // The return type is spelled out because the two branches make pointers to different classes,
    // which a lambda cannot deduce as one type. As above, the row is held by reference and must
    // outlive the registry's factories.
    for (const SeaTarget& t : SeaTargets())
        r.add(t.name, [&t](eng::Engine& e, const eng::Symbol* s) -> std::shared_ptr<eng::Clip> {
            if (t.kindA) return std::make_shared<SeaTargetA>(e, s, t);
            return std::make_shared<SeaTargetB>(e, s, t);
        });

    std::vector<AssetRule> rules;
    for (const ZibouVariant& v : ZibouVariants()) {
        AssetRule a{v.name, v.foundEnd, {"Found", v.foundLoop}, {}};
        // Labels are asked for only where the row uses them. A variant with peekEnd set but
        // neither idleEnd nor loopFromStart must have "Found", its own foundLoop label, "ON" and
        // "OFF", and is not asked for "Loop".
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
        // Both labels are C strings, and an empty one means the target has none. The test reads
        // the first character, so a row without a label must hold "" and not a null pointer.
        if (*t.idleLabel) a.labels.push_back(t.idleLabel);
        if (*t.lastLabel) a.labels.push_back(t.lastLabel);
        rules.push_back(a);
    }
    AddAssetRules(std::move(rules));
}

void RegisterAllClasses(eng::Registry& r) {
    RegisterGameClasses(r);
    RegisterSceneryClasses(r);
    RegisterLevelClasses(r);
}
