/*
 * Starts the desktop app: the command line fills a `WindowOptions`, from which the window, the
 * engine and the app are made in turn before the window runs the frames. An exception that escapes
 * any of these steps ends in one line on stderr and exit code 1.
 */
#include "app/catalogue.hpp"
#include "core/app.hpp"
#include "engine/engine.hpp"
#include "engine/system/program.hpp"
#include "engine/system/window.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <ctime>

namespace daybook {
namespace {

void describe(CLI::App& commandLine, WindowOptions& options) {
    commandLine.set_version_flag("--version", "Daybook " DAYBOOK_VERSION);
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine
        .add_option_function<std::string>(
            "--size",
            [&](const std::string& text) {
                // Assigns and tests in one step: text that does not parse leaves `size` empty, and
                // the error then stops the start.
                if (!(options.size = parseScreenSize(text)))
                    throw CLI::ValidationError("--size", text + " is no size such as 1280x960");
            },
            "The size of the window")
        ->type_name("WxH");
    commandLine.failure_message(CLI::FailureMessage::help);
}

// Each object leans on the one before it: the engine takes its pixels and device from the window,
// and the app takes the engine. As locals they are destroyed in reverse, so `App` can still use
// the engine while it cleans up.
void play(const WindowOptions& options) {
    Window window(options);
    Engine engine({.screenPixels = window.pixels(),
                   .directories = Directories::ofUser(findResources()),
                   .device = window.device(),
                   .seed = static_cast<std::uint64_t>(std::time(nullptr)),
                   .isInteractive = true});
    window.attach(engine);
    App app(engine, defineScenes, BuildSettings::configured());
    app.start();
    window.run(engine);
}

} // namespace
} // namespace daybook

int main(int argc, char** argv) try {
    daybook::WindowOptions options{.title = "Daybook"};
    CLI::App commandLine("Daybook: learning games for children of three to six", "daybook");
    daybook::describe(commandLine, options);
    // The macro returns from `main` itself on a bad argument, `--help` or `--version`, so no
    // window opens then.
    CLI11_PARSE(commandLine, argc, argv);
    daybook::play(options);
} catch (const std::exception& failure) {
    fmt::print(stderr, "daybook: {}\n", failure.what());
    return 1;
}
