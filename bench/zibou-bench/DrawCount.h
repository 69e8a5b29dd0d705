// What one frame hands SDL: how many textured quads, in how many draw calls, covering how much of
// the drawing area. The benchmark program stands in for SDL's drawing entry points and passes every
// call on, so the count is of what the renderer really submits, however it batches.
#pragma once

namespace bench {

struct DrawCount {
    long calls = 0;
    long quads = 0;
    double area = 0;  // pixels, of the parts of the quads that fall inside the drawing area
};

// Counts the calls made between start and stop; `width` x `height` is the drawing area.
void startCounting(int width, int height);
DrawCount stopCounting();

}  // namespace bench
