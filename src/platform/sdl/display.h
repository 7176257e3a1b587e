// What SDL's own view of the display leaves out.
#pragma once

struct SDL_Window;

namespace kz {

// After SDL_Init: false when SDL found no display and fell back to a driver
// that shows nothing (off-screen, dummy) without SDL_VIDEODRIVER asking for it.
bool videoDriverShowsWindows();
// The window's size as the screen really shows it. SDL takes a full-screen
// request as granted; on an X server without a window manager no one grows
// the window, and it keeps its first size while SDL reports the desktop's.
void shownWindowSize(SDL_Window* window, int& width, int& height);

}  // namespace kz
