/*
 * Shows each distinct message once, on standard error and in the box if there is one, while
 * recording keeps repeats too.
 */
#include "toolkit/errors.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/platform.h"

namespace kz {

void ErrorReporter::report(const std::string& message) {
  if (recording_) pending_.push_back(message);
  if (std::find(seen_.begin(), seen_.end(), message) != seen_.end()) return;
  seen_.push_back(message);
  std::fprintf(stderr, "Kurzovka: %s\n", message.c_str());
  if (box_) box_->show("Kurzovka", message);
}

std::vector<std::string> ErrorReporter::drain() {
  std::vector<std::string> out;
  // The swap leaves pending_ empty for the next call.
  out.swap(pending_);
  return out;
}

}  // namespace kz
