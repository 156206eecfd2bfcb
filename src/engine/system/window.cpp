/*
 * Takes the window apart and tells its size.
 */
#include "engine/system/window.hpp"

#include "engine/render/surface.hpp"
#include "engine/system/accelerometer.hpp"
#include "engine/system/sdlevents.hpp"

#include <SDL.h>

namespace daybook {

Window::~Window() {
    // The events refer to the surface, so they go first.
    pEvents.reset();
    pAccelerometer.reset();
    pSurface.reset();
    SDL_Quit();
}

Size Window::pixels() const {
    return pSurface->pixels();
}

} // namespace daybook
