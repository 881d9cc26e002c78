/*
 * Builds request URLs by percent-encoding keys and values byte by byte and placing them between an
 * existing query and the fragment.
 */
#include "engine/net/Query.h"

namespace eng {

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // c is unsigned, so both indexes stay within 0 to 15: a space (0x20) becomes %20.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string withQuery(std::string url, const QueryParams& params) {
    if (params.empty()) return url;
    // The query goes before a fragment: after it, it would never reach the server.
    size_t hash = url.find('#');
    std::string fragment = hash == std::string::npos ? std::string() : url.substr(hash);
    if (hash != std::string::npos) url.resize(hash);
    // Searched after the fragment is cut off, since a "?" inside a fragment starts no query.
    // Adding b=2 to "p?a=1#top" gives "p?a=1&b=2#top".
    char sep = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : params) {
        url.push_back(sep);
        url += urlEncode(key);
        url.push_back('=');
        url += urlEncode(value);
        sep = '&';
    }
    return url + fragment;
}

}  // namespace eng
