// SDL's events turned into the engine's, for the desktop's window and the browser's alike: the mouse is one
// finger, each finger on a touch screen is its own, and the escape and back keys are "back".
#pragma once

#include "engine/math/vec2.hpp"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace daybook {

class Engine;
class Surface;

class SdlEvents {
public:
    explicit SdlEvents(const Surface& surface) : pSurface(surface) {}

    /// False for an event that is not the engine's, such as the request to quit.
    bool handle(const SDL_Event& event, Engine& engine);

private:
    void handleWindow(const SDL_Event& event, Engine& engine);
    void handleMouse(const SDL_Event& event, Engine& engine);
    void handleFinger(const SDL_Event& event, Engine& engine);
    static void handleKey(const SDL_Event& event, Engine& engine);

    const Surface& pSurface;
    /// Where the mouse was last reported.
    Vec2 pMouse;
    /// The system's ids of the fingers that are down. A finger's number is its place here, from 1.
    std::vector<std::optional<std::int64_t>> pFingers;
};

} // namespace daybook
