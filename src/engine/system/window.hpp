// The app on a desktop: a window that feeds the engine with the mouse, fingers, keys and the accelerometer,
// steps it thirty times a second and sleeps in between.
#pragma once

#include "engine/math/vec2.hpp"
#include "engine/system/device.hpp"

#include <cstdint>
#include <memory>
#include <vector>

union SDL_Event;

namespace daybook {

class Accelerometer;
class Engine;
class Surface;

struct WindowOptions {
    std::string title;
    /// Without one, the largest 4:3 window up to 1280 x 960 that the desktop has room for.
    std::optional<Size> size;
    bool fullscreen = false;
};

/// The engine that it runs must end before it does.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    Size pixels() const;
    /// This machine, with the user's language.
    Device device() const;

    /// Has the engine draw here. Call it before anything is captured.
    void attach(Engine& engine);
    /// Until the window is closed or the app asks to exit.
    void run(Engine& engine);

private:
    void handle(const SDL_Event& event, Engine& engine);
    void handleWindow(const SDL_Event& event, Engine& engine);
    void handleMouse(const SDL_Event& event, Engine& engine);
    void handleFinger(const SDL_Event& event, Engine& engine);
    void handleKey(const SDL_Event& event, Engine& engine);

    std::shared_ptr<Surface> pSurface;
    std::unique_ptr<Accelerometer> pAccelerometer;
    /// Where the mouse was last reported.
    Vec2 pMouse;
    /// The system's ids of the fingers that are down. A finger's number is its place here, from 1.
    std::vector<std::optional<std::int64_t>> pFingers;
};

} // namespace daybook
