// The campaign's level descriptions, as UTF-8 lines (texts.cpp writes them
// in code page 1250).
#pragma once

#include <string>
#include <vector>

#include "shell/line_file.h"

namespace ag {

std::vector<std::string> levelLines(const kz::LineFile& line, const kz::LineShift& shift);

}  // namespace ag
