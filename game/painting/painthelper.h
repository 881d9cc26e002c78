#pragma once

// The painting engine module; its instances and level-grid operations come with the
// painting issue. Held in the registry from start-up.
class painthelper {};
