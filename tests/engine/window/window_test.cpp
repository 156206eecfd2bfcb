/*
 * Pushes SDL mouse and window events through a real window on the offscreen driver and compares
 * the touches that reach the engine. Events are queued beforehand and a quit event goes last, so
 * that the window's loop handles them in order and then returns. Touches are written as text, with
 * phase and x.
 */
#include "engine/system/window.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

namespace daybook {
namespace {

SDL_Event button(Uint32 type, Uint8 which, int x) {
    return {.button = {.type = type, .button = which, .x = x}};
}

SDL_Event motion(Uint32 buttons, int x) {
    return {.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x}};
}

/// The touches that the events come to, in a window that shows its content at half size.
std::string touchesFrom(std::vector<SDL_Event> events) {
    // Has to be set before the window is made, since SDL chooses its video driver when it starts
    // up.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.size = Size{200, 150}});
    Engine engine({.screenPixels = window.pixels()});
    // Twice the window's size, so an event at x = 10 becomes a touch at 20.
    engine.setContentSize({400, 300});
    window.attach(engine);

    std::string touches;
    Owner owner(engine);
    owner.listen(engine.input().touched, [&](const Touch& touch) {
        constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
        touches += fmt::format("{} {:.0f}; ", kPhases[static_cast<int>(touch.phase)], touch.position.x);
    });
    events.push_back({.type = SDL_QUIT});
    for (SDL_Event& event : events)
        SDL_PushEvent(&event);
    window.run(engine);
    return touches;
}

TEST(Window, OnlyTheLeftButtonIsAFinger) {
    // Motion with no button held begins no touch, and letting go of the right button does not end
    // the one that the left holds.
    EXPECT_EQ(touchesFrom({motion(0, 5), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10),
                           button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10), motion(SDL_BUTTON_LMASK, 50),
                           button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60)}),
              "began 20; moved 100; ended 120; ");
}

TEST(Window, LosingTheFocusLetsGoOfWhatTheMouseHolds) {
    const SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    // SDL, which has missed the release, goes on to say that the button is down.
    EXPECT_EQ(touchesFrom({lost, button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10), lost,
                           motion(SDL_BUTTON_LMASK, 50)}),
              "began 20; cancelled 20; ");
}

} // namespace
} // namespace daybook
