// zr_icon_render: draws an SVG at a square size into a PNG, for the desktop icons the
// install ships (share/icons/hicolor/<size>x<size>/apps).
//
//     zr_icon_render Emblem.svg 48 -o icon-48.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 5 || std::string(argv[3]) != "-o") {
    std::fprintf(stderr, "usage: %s SVG SIZE -o PNG\n", argv[0]);
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size < 8 || size > 1024) {
    std::fprintf(stderr, "zr_icon_render: the size must be 8 to 1024 pixels, got \"%s\"\n", argv[2]);
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  if (!icon) {
    std::fprintf(stderr, "zr_icon_render: cannot draw %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  const bool saved = IMG_SavePNG(icon, argv[4]) == 0;
  if (!saved) std::fprintf(stderr, "zr_icon_render: cannot write %s: %s\n", argv[4], SDL_GetError());
  SDL_FreeSurface(icon);
  return saved ? 0 : 1;
}
