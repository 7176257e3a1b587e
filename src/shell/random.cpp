/*
 * Makes a seed from the system clock's milliseconds, keeping the low 32 bits.
 */
#include <chrono>

#include "shell/builtins.h"

namespace kz {

std::uint32_t timeSeed() {
  auto t = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

}  // namespace kz
