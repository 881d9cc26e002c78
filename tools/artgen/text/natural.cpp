/*
 * Walks two names in step, comparing digit runs as numbers and other characters one by one, until
 * they differ or one ends.
 */
#include "natural.h"

#include <cctype>

namespace textgen {

bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
            const unsigned long long va = std::stoull(a.substr(i, ie - i));
            const unsigned long long vb = std::stoull(b.substr(j, je - j));
            if (va != vb) return va < vb;
            // Equal values still need an order: "a1" goes before "a01".
            if (ie - i != je - j) return ie - i < je - j;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // The name with less left comes first; equal names give false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

}  // namespace textgen
