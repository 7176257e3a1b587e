#include "platform/sdl/sdl_signals.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace kz {

namespace {
volatile std::sig_atomic_t gQuit = 0;
volatile std::sig_atomic_t gModal = 0;

pid_t gParent = 0;

void onSignal(int sig) {
  if (gModal) _exit(128 + sig);
  gQuit = 1;
}

// SDL draws its box in a child process it forks; that child must not outlive
// the game, which is what the player would see as a box left behind.
void boxChild() {
  if (!gModal) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != gParent) _exit(1);
}
}  // namespace

void installQuitSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  static bool once = false;
  if (!once) {
    once = true;
    gParent = ::getpid();
    ::pthread_atfork(nullptr, nullptr, boxChild);
  }
}

bool quitSignalled() { return gQuit != 0; }

ModalScope::ModalScope() {
  gModal = 1;
  // A signal that came just before the box went up is not left waiting.
  if (gQuit) _exit(128 + SIGTERM);
}
ModalScope::~ModalScope() { gModal = 0; }

}  // namespace kz
