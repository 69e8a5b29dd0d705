// Registers the touch behaviours and every scenery kind, so the art and the scenes create them by name.
#pragma once

namespace eng {
class Registry;
}

void RegisterSceneryClasses(eng::Registry& r);
