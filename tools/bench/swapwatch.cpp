// Preloaded into a program, this writes the time of each picture that it shows to its standard output. That
// is how the app itself is timed, with nothing built into it for the purpose.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(1, "shown %.3f\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6);
}
