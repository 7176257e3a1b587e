// SIGTERM and SIGINT. In the event loop they are the platform's request to
// close the window, so the game saves and ends as when its window is closed.
// A modal box runs a loop of its own that never looks at that request, so
// while one is up they end the process at once, and the box with it.
#pragma once

namespace kz {

// Installs the handlers (in place of SDL's, which only queue an event).
void installQuitSignals();
// A signal has asked the game to end.
bool quitSignalled();

// Marks the time a modal box is up.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

}  // namespace kz
