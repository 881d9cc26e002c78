/*
 * Turns arbitrary bytes into one printable line, copying valid UTF-8 by whole sequences and
 * escaping what cannot be shown. utf8Length says how many bytes the next character takes. When it
 * returns 0, printable escapes a single byte and tries again at the next one.
 */
#include "engine/net/Printable.h"

#include <cstdio>

namespace eng {

namespace {

// Length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t utf8Length(std::string_view s) {
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    auto cont = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    // s must not be empty; printable calls this with at least one byte left.
    unsigned char c = b(0);
    // C0 and C1 could only begin overlong forms of ASCII, so the range starts at C2.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && b(1) < 0xA0) return 0;   // overlong
        if (c == 0xED && b(1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && b(1) < 0x90) return 0;
        // F4 90 would begin U+110000, past the last code point.
        if (c == 0xF4 && b(1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char esc[8];
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\') out += '\\';
            out += char(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n", ++i;
        } else if (c == '\r') {
            out += "\\r", ++i;
        } else if (c == '\t') {
            out += "\\t", ++i;
        } else if (std::size_t n = c >= 0x80 ? utf8Length(text.substr(i)) : 0; n > 0) {
            // U+0080 to U+009F are the C1 controls (CSI among them).
            if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
                std::snprintf(esc, sizeof esc, "\\u%04X",
                              unsigned(static_cast<unsigned char>(text[i + 1])));
                out += esc;
            } else {
                out.append(text.substr(i, n));
            }
            i += n;
        } else {
            // A cut-off sequence such as E2 82 at the end comes out as \xE2\x82.
            std::snprintf(esc, sizeof esc, "\\x%02X", unsigned(c));
            out += esc;
            ++i;
        }
    }
    return out;
}

}  // namespace eng
