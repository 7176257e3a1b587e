// The command language of the headless scenario runner.
#pragma once

#include <iosfwd>

#include "app/session.h"

namespace kz {

// Runs commands from `in` against the session until the input ends or a
// `close`; returns the exit status (2 after a bad line, else 0).
int runScript(Session& session, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace kz
