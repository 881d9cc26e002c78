// The build's configuration file, as start-up applies it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BuildSettings b;
    b.apply(std::string_view(reinterpret_cast<const char*>(data), size));
    // Values are single lines: nothing read may carry a line break into a request.
    for (const std::string* v : {&b.analytics_url, &b.analytics_user, &b.analytics_password,
                                 &b.homepage_url, &b.support_mail, &b.store_url, &b.moregames_url})
        if (v->find_first_of("\r\n") != std::string::npos) __builtin_trap();
    return 0;
}
