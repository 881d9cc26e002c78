#pragma once
#include <string>
#include <string_view>

namespace eng {

// Text from the network made safe for a terminal line: control characters (C0, DEL, C1),
// line breaks and bytes that are not UTF-8 become \n, \t, \xNN or \u00NN escapes, and a
// backslash is doubled, so a reply can neither move the cursor nor fake a line.
std::string printable(std::string_view text);

}  // namespace eng
