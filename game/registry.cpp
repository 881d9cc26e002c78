#include "game/registry.h"

Registry GB;

void Registry::reset() {
    *this = Registry();
}
