#include "engine/platform/SoundDevice.h"

#include <dlfcn.h>

namespace eng {

namespace {
// ALSA's error handler type: file, line, function, errno, then a printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void silenceSoundLibraryErrors() {
    // SDL opens the same library itself later; ours stays loaded so the handler holds.
    static void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
        set(ignoreAlsaError);
}

}  // namespace eng
