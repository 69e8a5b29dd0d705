// The game's classes, registered by name: the whole game (the program, in the desktop's and the
// browser's builds alike), or one part of it for a test world.
#pragma once

namespace eng {
class Registry;
}

// The screens: the menus, the pop-ups, the transitions and the shell's own pieces.
void RegisterGameClasses(eng::Registry& r);
// The touch behaviours, the movers and every scenery kind of the catalogue.
void RegisterSceneryClasses(eng::Registry& r);
// The level scenes and everything that hides in them.
void RegisterLevelClasses(eng::Registry& r);
// All three.
void RegisterAllClasses(eng::Registry& r);
