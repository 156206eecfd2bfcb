// The app in a browser. It is made once, for as long as the page lives, and the page's frames step it: the
// call that starts them never returns, and nothing of the run is ever taken apart.
#include "app/catalogue.hpp"
#include "core/app.hpp"
#include "engine/engine.hpp"
#include "engine/system/program.hpp"
#include "engine/system/window.hpp"

#include <emscripten.h>

#include <ctime>

namespace daybook {
namespace {

struct Run {
    Run() {
        window.attach(engine);
        app = std::make_unique<App>(engine, defineScenes, BuildSettings::configured());
    }

    Window window{{.title = "Daybook"}};
    Engine engine{{.screenPixels = window.pixels(),
                   .directories = Directories::ofUser(findResources()),
                   .device = window.device(),
                   .seed = static_cast<std::uint64_t>(std::time(nullptr)),
                   .isInteractive = true}};
    std::unique_ptr<App> app;
};

// The page tells the grown-up what is missing, instead of showing its loading picture for ever.
EM_JS(void, pageCannotStart, (const char* what), {
    if (Module.daybookPage)
        Module.daybookPage.cannotStart(UTF8ToString(what));
});

} // namespace
} // namespace daybook

int main() try {
    auto* run = new daybook::Run;
    run->app->start();
    run->window.run(run->engine);
} catch (const std::exception& failure) {
    fmt::print(stderr, "daybook: {}\n", failure.what());
    daybook::pageCannotStart(failure.what());
    return 1;
}
