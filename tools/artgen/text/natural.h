// Natural name order, the order in which sheet frames are numbered.
#pragma once

#include <string>

namespace textgen {

// "c1-2" before "c1-10": digit runs compare by value.
bool naturalLess(const std::string& a, const std::string& b);

}  // namespace textgen
