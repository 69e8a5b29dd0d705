// Registers the level scenes and everything that hides in them.
#pragma once

namespace eng {
class Registry;
}

void RegisterLevelClasses(eng::Registry& r);
