// Natural name order, the order in which sheet frames are numbered: the generator's own.
#pragma once

#include "tools/artgen/util.h"

namespace textgen {

using artgen::naturalLess;

}  // namespace textgen
