#include "engine/system/window.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/surface.hpp"
#include "engine/system/accelerometer.hpp"
#include "engine/system/sdlevents.hpp"

#include <SDL.h>

#include <thread>

namespace daybook {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kUsualSize{1280, 960};
constexpr Size kSmallestSize{160, 120};
// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.92;
// A slow machine skips the drawing of this many frames at most, to keep pictures in step with sounds. When it
// falls further behind, as after a suspend, the time is lost.
constexpr int kMostStepsPerDrawing = 4;

void fitOnDesktop(SDL_Window* window) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &room) != 0)
        return;
    const double scale = kShareOfDesktop * std::min(room.w / kUsualSize.width, room.h / kUsualSize.height);
    if (scale >= 1)
        return;
    const int quarter = static_cast<int>(kUsualSize.width * scale / 4);
    SDL_SetWindowSize(window, 4 * quarter, 3 * quarter);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

/// In the order in which programs look for the language of their messages.
std::string userLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "en_US";
}

/// Empty where the system keeps none.
std::string machineId() {
    const std::string id = Files({.resources = {"/etc"}}).read("machine-id").value_or("");
    return id.substr(0, id.find('\n'));
}

} // namespace

Window::Window(const WindowOptions& options) {
    // Each finger and the mouse are to be reported once, as what they are; also the click that brings the
    // focus.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    pSurface =
        std::make_shared<Surface>(options.fullscreen ? Surface::Kind::Fullscreen : Surface::Kind::Window,
                                  options.size.value_or(kUsualSize), options.title.c_str());
    SDL_SetWindowMinimumSize(pSurface->window(), kSmallestSize.width, kSmallestSize.height);
    if (!options.size && !options.fullscreen)
        fitOnDesktop(pSurface->window());
    // Nothing is ever typed, so no keyboard is to slide over a touch screen.
    SDL_StopTextInput();
    pAccelerometer = std::make_unique<Accelerometer>();
    pEvents = std::make_unique<SdlEvents>(*pSurface);
}

Device Window::device() const {
    Device device{.hasAccelerometer = pAccelerometer->exists(), .id = machineId()};
    device.setLocale(userLocale());
    return device;
}

void Window::attach(Engine& engine) {
    engine.renderer().use(pSurface);
}

void Window::run(Engine& engine) {
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(kFrameTime);
    engine.device().keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    for (auto due = Clock::now(); !engine.isExitRequested(); std::this_thread::sleep_until(due)) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (!pEvents->handle(event, engine) && event.type == SDL_QUIT)
                engine.requestExit();
        pAccelerometer->feed(engine.input());

        const auto now = Clock::now();
        for (due = std::max(due, now - frameTime * (kMostStepsPerDrawing - 1)); due <= now; due += frameTime)
            engine.step();
        if (!(SDL_GetWindowFlags(pSurface->window()) & SDL_WINDOW_MINIMIZED))
            engine.log().guard([&] { engine.renderer().drawFrame(); });
    }
}

} // namespace daybook
