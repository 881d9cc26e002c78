/*
 * Looks on the X root window for the property a window manager leaves there, using the libX11
 * already in the process. False needs an X11 window, a loaded library and all four functions
 * resolved; short of that the answer stays true.
 */
#include "engine/app/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace eng {

bool windowIsManaged(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads the version to learn which struct layout the caller was built
    // with, so it has to be filled in first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // SDL loads libX11 itself when it drives X11; ask the same library.
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD gives a handle only for a library already loaded; dlclose below gives up that
    // extra reference.
    if (!lib) return true;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    using Root = Window (*)(Display*);
    auto intern = reinterpret_cast<InternAtom>(dlsym(lib, "XInternAtom"));
    auto get = reinterpret_cast<GetProperty>(dlsym(lib, "XGetWindowProperty"));
    auto release = reinterpret_cast<Free>(dlsym(lib, "XFree"));
    auto root = reinterpret_cast<Root>(dlsym(lib, "XDefaultRootWindow"));
    bool managed = true;
    Display* d = info.info.x11.display;
    if (intern && get && release && root && d) {
        // A window manager of today names its check window on the root window.
        Atom check = intern(d, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // An absent property still returns Success, with zero items, hence the count.
        managed = check != 0 &&
                  get(d, root(d), check, 0, 1, False, AnyPropertyType, &type, &format, &items,
                      &after, &data) == Success &&
                  items > 0;
        if (data) release(data);
    }
    dlclose(lib);
    return managed;
#else
    (void)window;
    return true;
#endif
}

}  // namespace eng
