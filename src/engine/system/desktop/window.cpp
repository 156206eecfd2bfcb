#include "engine/system/window.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/surface.hpp"
#include "engine/system/accelerometer.hpp"

#include <SDL.h>

#include <thread>

namespace daybook {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kUsualSize{1280, 960};
constexpr Size kSmallestSize{160, 120};
// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.92;
constexpr int kMouseFinger = 0;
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

/// `share` runs from 0 to 1 across the window.
Vec2 toContent(const Engine& engine, Vec2 share) {
    return engine.screen().toContent(share * engine.screen().pixels.asVector());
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
}

Window::~Window() {
    pAccelerometer.reset();
    pSurface.reset();
    SDL_Quit();
}

Size Window::pixels() const {
    return pSurface->pixels();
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
            handle(event, engine);
        if (const auto tilt = pAccelerometer->read()) {
            engine.input().reportGravity(tilt->gravity);
            if (tilt->isShake)
                engine.input().reportShake();
        }

        const auto now = Clock::now();
        for (due = std::max(due, now - frameTime * (kMostStepsPerDrawing - 1)); due <= now; due += frameTime)
            engine.step();
        if (!(SDL_GetWindowFlags(pSurface->window()) & SDL_WINDOW_MINIMIZED))
            engine.log().guard([&] { engine.renderer().drawFrame(); });
    }
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
    case SDL_QUIT: return engine.requestExit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return handleMouse(event, engine);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return handleFinger(event, engine);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event, engine);
    case SDL_WINDOWEVENT: return handleWindow(event, engine);
    }
}

void Window::handleWindow(const SDL_Event& event, Engine& engine) {
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && pixels() != engine.screen().pixels)
        engine.setScreenPixels(pixels());
    // The button's release may now go to another window, and what it holds would stick to the pointer.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        engine.input().reportTouch(Touch::Phase::Cancelled, pMouse, kMouseFinger);
}

void Window::handleMouse(const SDL_Event& event, Engine& engine) {
    // On a dense screen the mouse counts in units larger than pixels.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(pSurface->window(), &width, &height);
    const auto report = [&](Touch::Phase phase, double x, double y) {
        pMouse = toContent(engine, {x / width, y / height});
        engine.input().reportTouch(phase, pMouse, kMouseFinger);
    };
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.state & SDL_BUTTON_LMASK)
            report(Touch::Phase::Moved, event.motion.x, event.motion.y);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        report(event.type == SDL_MOUSEBUTTONDOWN ? Touch::Phase::Began : Touch::Phase::Ended, event.button.x,
               event.button.y);
    }
}

void Window::handleFinger(const SDL_Event& event, Engine& engine) {
    // A touchpad has fingers too, but they move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    auto place = std::find(pFingers.begin(), pFingers.end(), event.tfinger.fingerId);
    if (place == pFingers.end())
        place = std::find(pFingers.begin(), pFingers.end(), std::nullopt);
    if (place == pFingers.end())
        place = pFingers.emplace(place);

    const auto phase = event.type == SDL_FINGERDOWN ? Touch::Phase::Began
                       : event.type == SDL_FINGERUP ? Touch::Phase::Ended
                                                    : Touch::Phase::Moved;
    *place = phase == Touch::Phase::Ended ? std::nullopt : std::optional(event.tfinger.fingerId);
    engine.input().reportTouch(phase, toContent(engine, {event.tfinger.x, event.tfinger.y}),
                               kMouseFinger + 1 + static_cast<int>(place - pFingers.begin()));
}

void Window::handleKey(const SDL_Event& event, Engine& engine) {
    if (event.key.repeat)
        return;
    const SDL_Keycode code = event.key.keysym.sym;
    engine.input().reportKey({code == SDLK_AC_BACK || code == SDLK_ESCAPE ? "back" : SDL_GetKeyName(code),
                              event.type == SDL_KEYDOWN ? Key::Phase::Down : Key::Phase::Up});
}

} // namespace daybook
