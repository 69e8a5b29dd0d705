// Rasterises the game's SVG icon into a square PNG of a given side, for the desktop's icon theme:
//   zibou_icon ICON.svg SIZE OUT.png
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: zibou_icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "zibou_icon: a size from 16 to 1024, not %s\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "zibou_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!s) {
        std::fprintf(stderr, "zibou_icon: %s is not a drawing SDL_image can read: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    const int rc = IMG_SavePNG(s, argv[3]) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "zibou_icon: cannot write %s\n", argv[3]);
    SDL_FreeSurface(s);
    return rc;
}
