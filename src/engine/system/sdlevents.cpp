/*
 * Sorts SDL's events by type and reports them to the engine's input as touches and keys, or to the
 * engine as a new screen size. Mouse and finger places both become shares of the window first, so
 * one conversion to content serves both. The places of the mouse and the fingers are remembered
 * between events, so one object must see the whole stream.
 */
#include "engine/system/sdlevents.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/surface.hpp"

#include <SDL.h>

#include <algorithm>

namespace daybook {
namespace {

// The mouse has 0 to itself; fingers count from the number after it.
constexpr int kMouseFinger = 0;

/// `share` runs from 0 to 1 across the window.
Vec2 toContent(const Engine& engine, Vec2 share) {
    return engine.screen().toContent(share * engine.screen().pixels.asVector());
}

} // namespace

// True means that the type is handled here, even if nothing was reported, as for a right click.
bool SdlEvents::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event, engine); return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event, engine); return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event, engine); return true;
    case SDL_WINDOWEVENT: handleWindow(event, engine); return true;
    }
    return false;
}

void SdlEvents::handleWindow(const SDL_Event& event, Engine& engine) {
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && pSurface.pixels() != engine.screen().pixels)
        engine.setScreenPixels(pSurface.pixels());
    // The button's release may now go to another window, and what it holds would stick to the pointer.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        engine.input().reportTouch(Touch::Phase::Cancelled, pMouse, kMouseFinger);
}

// Only the left button counts, and motion only while it is held, so hovering reports nothing. The
// place is kept for the cancel on losing focus, an event that has no position.
void SdlEvents::handleMouse(const SDL_Event& event, Engine& engine) {
    // On a dense screen the mouse counts in units larger than pixels.
    int width = 1;
    int height = 1;
    // The window's size is in the mouse's own units, so the division cancels them: 320 in a window
    // 640 wide is 0.5, however many pixels that covers.
    SDL_GetWindowSize(pSurface.window(), &width, &height);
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

void SdlEvents::handleFinger(const SDL_Event& event, Engine& engine) {
    // A touchpad has fingers too, but they move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // A finger keeps the place that holds its id; a new one takes the first free place, or a new
    // one at the end. Places are emptied, not erased, so the others keep their numbers: with A as
    // 1 and B as 2, lifting A lets C become 1 while B stays 2.
    auto place = std::find(pFingers.begin(), pFingers.end(), event.tfinger.fingerId);
    if (place == pFingers.end())
        place = std::find(pFingers.begin(), pFingers.end(), std::nullopt);
    if (place == pFingers.end())
        place = pFingers.emplace(place);

    const auto phase = event.type == SDL_FINGERDOWN ? Touch::Phase::Began
                       : event.type == SDL_FINGERUP ? Touch::Phase::Ended
                                                    : Touch::Phase::Moved;
    *place = phase == Touch::Phase::Ended ? std::nullopt : std::optional(event.tfinger.fingerId);
    // A lifted finger's place is already empty, but its position still gives the number that the
    // touch began with.
    engine.input().reportTouch(phase, toContent(engine, {event.tfinger.x, event.tfinger.y}),
                               kMouseFinger + 1 + static_cast<int>(place - pFingers.begin()));
}

void SdlEvents::handleKey(const SDL_Event& event, Engine& engine) {
    // A held key is reported down once.
    if (event.key.repeat)
        return;
    const SDL_Keycode code = event.key.keysym.sym;
    engine.input().reportKey({code == SDLK_AC_BACK || code == SDLK_ESCAPE ? "back" : SDL_GetKeyName(code),
                              event.type == SDL_KEYDOWN ? Key::Phase::Down : Key::Phase::Up});
}

} // namespace daybook
