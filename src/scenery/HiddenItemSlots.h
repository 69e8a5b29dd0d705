// Where scenery kinds carry the hidden items, Zibou and the friends: for each carrier, the path of
// instance names below one of its instances that leads to the slot. The level draws make one candidate
// of each set visible; this table lets the asset checker hold each carrier's art to its first step.
#pragma once

#include <string_view>
#include <vector>

namespace scenery {

struct HiddenItemSlot {
    enum Item { Heart, Clover, Key, Zibou, Pig, Squirrel, Rabbit, Fox };
    int level;
    std::string_view carrier;    // the kind (or art symbol) that carries it; empty when it has no name of its own
    std::string_view instances;  // the carriers as the scene places them
    std::string_view path;       // below the carrier, steps separated by '/'
    Item item;
};

const std::vector<HiddenItemSlot>& HiddenItemSlots();

}  // namespace scenery
