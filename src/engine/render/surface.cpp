#include "engine/render/surface.hpp"

#include "engine/base/error.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <vector>

#ifdef __SANITIZE_ADDRESS__
// SDL's video asks for the desktop's message bus, and that library loses a block when there is none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
// GCC 12's leak check guesses the bounds of a driver's thread-local storage, and now and then dies of a bad
// guess.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif

namespace daybook {
namespace {

void startOffscreenVideo() {
    // Without a window nobody reads events, so Ctrl-C must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("Cannot draw off screen: {}", SDL_GetError());
}

void startVisibleVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // Left to itself, SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if ((wanted && *wanted) || (driver != "offscreen" && driver != "dummy" && driver != "evdev"))
            return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw Error("No display was found. Start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY.");
}

void askForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

Uint32 flagsFor(Surface::Kind kind) {
    const Uint32 shown = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    switch (kind) {
    case Surface::Kind::Window: return shown;
    case Surface::Kind::Fullscreen: return shown | SDL_WINDOW_FULLSCREEN_DESKTOP;
    case Surface::Kind::Offscreen: break;
    }
    return SDL_WINDOW_HIDDEN;
}

/// A window learns only later that it has been made to fill the screen; the app is laid out before that.
Size desktopSize(Size otherwise) {
    SDL_DisplayMode mode{};
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? Size{mode.w, mode.h} : otherwise;
}

/// Pictures are large blocks that come and go with the scenes, and a driver that draws in software keeps its
/// textures in the process's own memory. By default the C library raises its threshold for mapping blocks
/// apart to the largest that has been freed, so later pictures go on the heap, and the gaps that they leave
/// there stay resident. With the threshold held where it starts, each is returned to the system as it goes.
void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    constexpr int kLeastMappedBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBlock);
#endif
}

/// Threads that decode and trace come and go with the scenes, and by default each may get a pool of memory of
/// its own, which keeps gaps of its own. Two pools hold less. With one, the drawing thread and the threads
/// that decode wait for each other.
void shareTwoPools() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

/// Mesa keeps a few blocks in statics. Once it has been unloaded nothing points to them, and LeakSanitizer
/// reports them without a name to suppress them by. While it stays loaded there is nothing to suppress.
void keepDriverLoadedForLeakChecks() {
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace

Surface::Surface(Kind kind, Size size, const char* title) {
    returnLargeBlocksAtOnce();
    shareTwoPools();
    kind == Kind::Offscreen ? startOffscreenVideo() : startVisibleVideo();
    askForGles3();
    if (kind == Kind::Fullscreen)
        size = desktopSize(size);
    pWindow =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_OPENGL | flagsFor(kind));
    pContext = pWindow ? SDL_GL_CreateContext(pWindow) : nullptr;
    if (!pContext) {
        const Error error("OpenGL ES 3.0 is not available: {}", SDL_GetError());
        close();
        throw error;
    }
    keepDriverLoadedForLeakChecks();
}

void Surface::close() {
    if (pContext)
        SDL_GL_DeleteContext(pContext);
    if (pWindow)
        SDL_DestroyWindow(pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Surface::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(pWindow, &width, &height);
    return {width, height};
}

void Surface::makeCurrent() const {
    SDL_GL_MakeCurrent(pWindow, pContext);
}

void Surface::present() const {
    SDL_GL_SwapWindow(pWindow);
}

} // namespace daybook
