// The yardstick for the game's CPU use: a straightforward SDL2 program that
// blits a comparable driving scene (landscape, road, junction, stop, traffic,
// bus) with SDL's own colour-key blits and presents it 60 times a second.
// Usage: sdl_baseline DATA_DIR [SECONDS] [present]; with "present" it only
// clears and presents the frames, the least any game at 60 frames a second does.
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

// Loads each picture once, converts it to the window's pixel format, then redraws the whole list
// every frame straight into the window surface and presents it. Nothing is tracked between frames
// except the frame count, which drives both the small scroll and the pacing. The run ends when its
// seconds are up or the window is closed.
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string d = argv[1];
  int seconds = argc > 2 ? std::atoi(argv[2]) : 3600;
  const bool presentOnly = argc > 3 && std::string(argv[3]) == "present";
  // Keeps SDL from backing the window surface with an accelerated texture; it has to be set before
  // the surface is created.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("baseline", 0, 0, 800, 600, 0);
  SDL_Surface* screen = SDL_GetWindowSurface(w);
  struct Sprite {
    const char* path;
    int x, y;
    bool key;
    SDL_Surface* s = nullptr;
  };
  // List order is drawing order: a later picture covers an earlier one.
  std::vector<Sprite> scene = {
      {"Maps/Map1.bmp", 0, 56, false},           {"Maps/Les1.bmp", 414, 56, true},
      {"Maps/Map2.bmp", 380, 56, false},         {"Silnice/Silnice2.bmp", 0, 256, true},
      {"Silnice/Silnice2.bmp", 900, 256, true},  {"Silnice/Krizovatka.bmp", 150, 256, true},
      {"Zastavka/Stanice1.bmp", 500, 256, true}, {"Doprava/Auto1.bmp", 50, 375, true},
      {"Doprava/Auto5.bmp", 250, 375, true},     {"Doprava/Auto3.bmp", 450, 375, true},
      {"Doprava/AutobusMHD1.bmp", 600, 320, true}, {"Textures/Vozy/Citelis/Citelisa0.bmp", 8, 360, true},
      {"Zastavka/Stanice1a.bmp", 500, 416, true}, {"Zastavka/People12.bmp", 500, 472, true},
      {"Textures/PanelHorni.bmp", 0, 0, false},  {"Textures/PanelDolni.bmp", 0, 556, false},
      // As many small pictures as the game's driving view shows at once.
      {"Chodci/ChodecVlevo1.bmp", 72, 288, true},  {"Chodci/ChodecVlevo2.bmp", 184, 288, true},
      {"Chodci/ChodecVpravo3.bmp", 288, 288, true}, {"Chodci/ChodecVpravo4.bmp", 480, 288, true},
      {"Chodci/ChodecVpravo5.bmp", 608, 288, true}, {"Chodci/ChodecVlevo2a.bmp", 760, 288, true},
      {"Chodci/ChodecVpravo1.bmp", 40, 480, true},  {"Chodci/ChodecVpravo2.bmp", 136, 480, true},
      {"Chodci/ChodecVlevo3.bmp", 192, 480, true},  {"Chodci/ChodecVpravo5a.bmp", 256, 480, true},
      {"Chodci/ChodecVlevo4.bmp", 304, 480, true},  {"Chodci/ChodecVlevo5.bmp", 736, 480, true},
      {"Chodci/ChodecVpravo2a.bmp", 768, 480, true}, {"Silnice/Semafor1a.bmp", 134, 480, true},
      {"Silnice/Semafor2a.bmp", 366, 336, true},   {"Silnice/Znacka50.bmp", 696, 480, true},
      {"Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp", 313, 378, true},
      {"Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp", 147, 378, true},
      {"Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp", 14, 378, true},
      {"Textures/Vozy/Kolo1.bmp", 299, 437, true}, {"Textures/Vozy/Kolo2.bmp", 96, 437, true},
      {"Maps/Strom.bmp", 700, 56, true},          {"Doprava/Auto2.bmp", 820, 375, true},
  };
  for (Sprite& sp : scene) {
    SDL_Surface* raw = SDL_LoadBMP((d + "/" + sp.path).c_str());
    // A picture that fails to load keeps its null surface, and the drawing loop passes over it.
    if (!raw) continue;
    sp.s = SDL_ConvertSurface(raw, screen->format, 0);
    SDL_FreeSurface(raw);
    if (sp.key && sp.s) {
      // The key is the bottom-left pixel, read after conversion so it is in the screen's format.
      // Pitch counts bytes and pixels take four: with pitch 400 and height 50, the index is 49 *
      // 400 / 4 = 4900.
      Uint32 k = static_cast<Uint32*>(sp.s->pixels)[(sp.s->h - 1) * sp.s->pitch / 4];
      SDL_SetColorKey(sp.s, SDL_TRUE | SDL_RLEACCEL, k);
    }
  }
  Uint32 end = SDL_GetTicks() + static_cast<Uint32>(seconds) * 1000;
  int frame = 0;
  while (SDL_GetTicks() < end) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) end = 0;
    SDL_FillRect(screen, nullptr, 0);
    for (Sprite& sp : scene) {
      if (!sp.s || presentOnly) continue;
      // Shifts everything left by 0 to 4 pixels in turn: frame 7 draws x = 150 at 148. The blit
      // overwrites the rectangle with the clipped result, so each one starts fresh.
      SDL_Rect r{sp.x - (frame % 5), sp.y, 0, 0};
      SDL_BlitSurface(sp.s, nullptr, screen, &r);
    }
    SDL_UpdateWindowSurface(w);
    ++frame;
    // Due times come from the total count (16, 33, 50 ms), so rounding never accumulates.
    Uint32 next = static_cast<Uint32>(frame) * 1000 / 60;
    static Uint32 start = SDL_GetTicks();
    Uint32 now = SDL_GetTicks() - start;
    // A late frame skips the sleep; comparing first keeps the unsigned subtraction from wrapping.
    if (next > now) SDL_Delay(next - now);
  }
  SDL_Quit();
  return 0;
}
