// A screen part that redraws itself from the progress record when asked (the level buttons).
#pragma once

class Refreshable {
public:
    virtual ~Refreshable() = default;
    virtual void Refresh() = 0;
};
