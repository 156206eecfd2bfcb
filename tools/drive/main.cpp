/*
 * Reads the command line into the driver's options, starts the app and hands standard input and
 * output to serve until the input ends. The exit status is 0 only if no answer held an error.
 */
#include "drive/driver.hpp"
#include "drive/protocol.hpp"
#include "engine/system/program.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace daybook {
namespace {

// Only registers the options. The values are written while main parses, so the options object must
// still be alive then.
void describe(CLI::App& commandLine, DriverOptions& options) {
    const auto setSize = [&](const std::string& text) {
        const auto size = parseScreenSize(text);
        // Thrown as the parser's own kind of error, so that it is reported like any other wrong
        // argument.
        if (!size)
            throw CLI::ValidationError("--size", text + " is no size such as 1280x960");
        options.screen = *size;
    };
    const auto setDevice = [&](const std::string& name) {
        // The check below lets only three names through, so whatever is neither of the first two
        // is the desktop.
        options.platform = name == "android" ? Platform::Android
                           : name == "ios"   ? Platform::Ios
                                             : Platform::Desktop;
    };
    commandLine.add_option_function<std::string>("--size", setSize, "The screen (1280x960)")
        ->type_name("WxH");
    commandLine.add_option("--data-dir", options.dataDirectory, "Holds documents/ and tmp/ (a fresh one)")
        ->type_name("DIR");
    commandLine.add_option("--resources", options.resources, "The resource directory (the baked content)")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--locale", options.locale, "Such as es_ES (en_US)");
    commandLine
        .add_option_function<std::string>("--device", setDevice, "The last two can be tilted (desktop)")
        ->check(CLI::IsMember({"desktop", "android", "ios"}));
    commandLine.add_option("--seed", options.seed, "Of the random numbers (1)");
    commandLine.footer(kCommandSummary);
    commandLine.failure_message(CLI::FailureMessage::help);
}

} // namespace
} // namespace daybook

int main(int argc, char** argv) try {
    daybook::DriverOptions options;
    CLI::App commandLine("Runs Daybook without a window, on commands", "daybook-drive");
    daybook::describe(commandLine, options);
    // Returns from main by itself, both after a wrong argument and after a request for help,
    // before any app is built.
    CLI11_PARSE(commandLine, argc, argv);

    daybook::Driver driver(options);
    driver.app().start();
    return serve(driver, std::cin, std::cout) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "daybook-drive: {}\n", failure.what());
    return 1;
}
