// The campaign's level descriptions, as UTF-8 lines (texts.cpp writes them
// in code page 1250).
#pragma once

#include <string>
#include <vector>

namespace ag {

std::vector<std::string> levelLines(int shift);

}  // namespace ag
