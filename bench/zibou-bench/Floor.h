// The floor a frame is compared with: a bare SDL loop on the game's own renderer that draws as many
// quads, covering as much of the drawing area, in one call with one texture, and waits for the frame
// the same way.
#pragma once

#include <SDL.h>

#include <vector>

#include "SdlCounts.h"

namespace bench {

class Floor {
public:
    // Lays out `count.quads` equal squares of `count.area` pixels in all over the drawing area.
    Floor(SDL_Renderer* r, const DrawCount& count);
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    // Clears, draws the quads, shows the frame and waits until it is finished.
    void drawFinished();

private:
    SDL_Renderer* ren_;
    SDL_Texture* tex_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// The frame's own draw calls (recordedCalls) submitted again by a bare loop: the same sprites on the
// same textures, with the filtering each call had, and nothing of the game around them, so that draw over this is what the game's own
// drawing code costs beyond SDL's, apart from what the sprites themselves cost to fill.
void drawRecordedFinished(SDL_Renderer* r, const std::vector<RecordedCall>& calls);

}  // namespace bench
