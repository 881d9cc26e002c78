/*
 * Gives the generator whole-file reading and writing, a repeatable hash, and helpers for names and
 * paths. A file that cannot be opened raises ArtError, so callers need not test a result. The hash
 * and name helpers depend on nothing but their arguments.
 */
#include "tools/artgen/util.h"

#include <fstream>
#include <sstream>

namespace artgen {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeFileIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // Sizes are compared first, so the old content is read only when it could be equal.
    if (std::filesystem::exists(path, ec) && std::filesystem::file_size(path, ec) == bytes.size()) {
        if (readFile(path) == bytes) return false;
    }
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The bytes go to a neighbouring ".tmp" file that then takes the target's name, so a failed
    // write leaves the old file as it was. The inner block closes the stream before the rename.
    auto tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw ArtError("cannot write " + path.string());
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw ArtError("cannot write " + path.string());
    }
    std::filesystem::rename(tmp, path);
    return true;
}

uint64_t hashBytes(std::string_view bytes, uint64_t seed) {
    // FNV-1a over 8-byte words: fast enough for a few megabytes and stable everywhere.
    uint64_t h = seed;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t w = 0;
        // Building the word byte by byte, lowest first, gives the same hash on machines of either
        // byte order.
        for (int k = 0; k < 8; ++k) w |= uint64_t(uint8_t(bytes[i + k])) << (8 * k);
        h = (h ^ w) * 1099511628211ull;
        // Multiplication carries changes only towards higher bits; this shift brings them back
        // down.
        h ^= h >> 29;
    }
    for (; i < bytes.size(); ++i) h = (h ^ uint8_t(bytes[i])) * 1099511628211ull;
    return h;
}

std::string hexHash(uint64_t h) {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    // Digits are filled from the right and the rest stay zero, so the length is always 16: 255
    // gives fourteen zeros and "ff".
    for (int i = 15; i >= 0; --i, h >>= 4) s[i] = digits[h & 15];
    return s;
}

bool naturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        bool da = a[i] >= '0' && a[i] <= '9', db = b[j] >= '0' && b[j] <= '9';
        if (da && db) {
            size_t i2 = i, j2 = j;
            while (i2 < a.size() && a[i2] == '0') ++i2;
            while (j2 < b.size() && b[j2] == '0') ++j2;
            size_t ie = i2, je = j2;
            while (ie < a.size() && a[ie] >= '0' && a[ie] <= '9') ++ie;
            while (je < b.size() && b[je] >= '0' && b[je] <= '9') ++je;
            // With leading zeros skipped, the longer digit run is the larger number: "10" beats
            // "9" by 2 digits to 1. Runs of equal length compare as text, so no number is ever
            // converted and long runs cannot overflow.
            if (ie - i2 != je - j2) return ie - i2 < je - j2;
            auto na = a.substr(i2, ie - i2), nb = b.substr(j2, je - j2);
            if (na != nb) return na < nb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out here, and the one with nothing left sorts first. "a07" and "a7" both
    // end together, so neither is less than the other.
    return a.size() - i < b.size() - j;
}

std::string moduleToPath(std::string_view module) {
    std::string p(module);
    for (char& c : p)
        if (c == '.') c = '/';
    return p + ".json";
}

std::string at2x(std::string_view path) {
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "v1.2/back" becomes "v1.2/back@2x".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(path) + "@2x";
    return std::string(path.substr(0, dot)) + "@2x" + std::string(path.substr(dot));
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace artgen
