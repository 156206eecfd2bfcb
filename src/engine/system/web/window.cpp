#include "engine/system/window.hpp"

#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/surface.hpp"
#include "engine/scene/scenemanager.hpp"
#include "engine/system/accelerometer.hpp"
#include "engine/system/sdlevents.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>

namespace daybook {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr Size kUsualSize{1280, 960};
// As on the desktop: a slow device skips the drawing of a few frames at most, and when the page comes back
// from being hidden the time in between is lost.
constexpr int kMostStepsPerDrawing = 4;
constexpr double kFrameMilliseconds = std::chrono::duration<double, std::milli>(kFrameTime).count();

// What the page tells: it reads the browser, and hears the back gesture through the history.
EM_JS(int, pagePlatform, (), { return Module.daybookPage ? Module.daybookPage.platform() : 0; });
EM_JS(void, pageLanguage, (char* text, int room),
      { stringToUTF8(Module.daybookPage ? Module.daybookPage.language() : "en-US", text, room); });
EM_JS(int, pageTakeBackPresses, (),
      { return Module.daybookPage ? Module.daybookPage.takeBackPresses() : 0; });
EM_JS(void, pageLeave, (), {
    if (Module.daybookPage)
        Module.daybookPage.leave();
});
EM_JS(void, pageDrew, (), {
    if (Module.daybookPage)
        Module.daybookPage.drew();
});
// Where sound needs a first tap, the page asks for it and the app waits for it.
EM_JS(bool, pageMayPlay, (), { return !Module.daybookPage || Module.daybookPage.mayPlay(); });
// The page fetches the content as the app runs, and shows the child how far it is while a scene waits.
EM_JS(bool, pageHasSceneReady, (const char* name),
      { return !Module.daybookPage || Module.daybookPage.isSceneReady(UTF8ToString(name)); });

Platform platformOfPage() {
    switch (pagePlatform()) {
    case 1: return Platform::Android;
    case 2: return Platform::Ios;
    }
    return Platform::Desktop;
}

Size canvasSize() {
    double width = 0;
    double height = 0;
    if (emscripten_get_element_css_size(kCanvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS || width < 1 ||
        height < 1)
        return kUsualSize;
    return {width, height};
}

/// The page's frames, stepping the engine thirty times a second whatever the rate of the screen.
class Frames {
public:
    Frames(SdlEvents& events, Accelerometer& accelerometer, Engine& engine)
        : pEvents(events), pAccelerometer(accelerometer), pEngine(engine), pDue(emscripten_get_now()) {}

    static void tick(void* frames) { static_cast<Frames*>(frames)->tick(); }

private:
    void tick() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            pEvents.handle(event, pEngine);
        for (int presses = pageTakeBackPresses(); presses > 0; --presses) {
            pEngine.input().reportKey({"back", Key::Phase::Down});
            pEngine.input().reportKey({"back", Key::Phase::Up});
        }
        pAccelerometer.feed(pEngine.input());
        // The games that start from then on tilt rather than offer their sliders.
        if (!pEngine.device().hasAccelerometer && pAccelerometer.exists())
            pEngine.device().hasAccelerometer = true;

        const double now = emscripten_get_now();
        // Until the tap that sound waits for, the first frame is made ready behind the page's question, with
        // its pictures sent and its shaders built, and shown once the child has tapped.
        if (!pageMayPlay()) {
            if (!pIsFirstFrameReady) {
                pEngine.step();
                pEngine.log().guard([&] { pEngine.renderer().drawFrame(); });
                pIsFirstFrameReady = true;
            }
            pDue = now;
            return;
        }
        bool hasStepped = false;
        for (pDue = std::max(pDue, now - kFrameMilliseconds * (kMostStepsPerDrawing - 1)); pDue <= now;
             pDue += kFrameMilliseconds) {
            pEngine.step();
            hasStepped = true;
        }
        if (hasStepped) {
            pEngine.log().guard([&] { pEngine.renderer().drawFrame(); });
            pageDrew();
        }
        // A page cannot close itself: it goes back to where the browser came from, if anywhere.
        if (pEngine.isExitRequested() && !pHasLeft) {
            pHasLeft = true;
            pageLeave();
        }
    }

    SdlEvents& pEvents;
    Accelerometer& pAccelerometer;
    Engine& pEngine;
    double pDue;
    bool pIsFirstFrameReady = false;
    bool pHasLeft = false;
};

} // namespace

Window::Window(const WindowOptions& options) {
    // Each finger and the mouse are to be reported once, as what they are.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The page's keys, such as those of the browser itself, are left to the page.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);
    pSurface = std::make_shared<Surface>(Surface::Kind::Window, options.size.value_or(canvasSize()),
                                         options.title.c_str());
    pAccelerometer = std::make_unique<Accelerometer>();
    pEvents = std::make_unique<SdlEvents>(*pSurface);
}

Device Window::device() const {
    Device device{.platform = platformOfPage(), .hasAccelerometer = pAccelerometer->exists()};
    std::array<char, 64> language{};
    pageLanguage(language.data(), static_cast<int>(language.size()));
    device.setLocale(language.data());
    return device;
}

void Window::attach(Engine& engine) {
    engine.renderer().use(pSurface);
    engine.scenes().isReady = [](const std::string& name) { return pageHasSceneReady(name.c_str()); };
}

void Window::run(Engine& engine) {
    // Made for the rest of the run: the call below never returns, and the page's frames go on using it.
    auto* frames = new Frames(*pEvents, *pAccelerometer, engine);
    emscripten_set_main_loop_arg(Frames::tick, frames, 0, true);
}

} // namespace daybook
