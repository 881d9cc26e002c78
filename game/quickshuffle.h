#pragma once
#include <utility>
#include <vector>

#include "game/random.h"

// Shuffles list in place on the game's generator and returns it. Positions counted from 1:
// for k from n - 1 down to 1, draw j from 1 to k + 1 and swap positions k and j.
template <class T>
std::vector<T>& quickshuffle(std::vector<T>& list, Random& rng) {
    const int n = int(list.size());
    for (int k = n - 1; k >= 1; --k) {
        int j = rng.between(1, k + 1);
        std::swap(list[size_t(k - 1)], list[size_t(j - 1)]);
    }
    return list;
}
