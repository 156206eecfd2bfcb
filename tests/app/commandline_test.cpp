/*
 * Runs the programs through a shell and judges them by exit status, standard output and standard
 * error. Each run writes its input into the sandbox, has the three streams redirected to files
 * there and reads the results back. The sandbox is also the working directory, so a test can look
 * afterwards at files that a program wrote.
 */
#include "engine/system/program.hpp"
#include "support/sandbox.hpp"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace daybook {
namespace {

using namespace testing;

struct Outcome {
    int status = 0;
    std::string output;
    std::string errors;
};

class CommandLine : public Test {
protected:
    /// Runs one of the programs that lie beside the baked content, with no display to be found.
    Outcome run(const std::string& command, const std::string& input = "") {
        sandbox.put("input", input);
        // A program that hangs is ended after 60 seconds, and timeout then gives status 124, which
        // fails the tests that want 0 or 1.
        const std::string line = fmt::format(
            "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' "
            "XDG_DATA_HOME='{0}' timeout 60 '{1}'/../{2} <input >output 2>errors",
            sandbox.root, findResources(), command);
        const int status = std::system(line.c_str());
        // The shell creates both files before the program starts, so they can be read even if it
        // printed nothing.
        return {WEXITSTATUS(status), sandbox.get("output").value(), sandbox.get("errors").value()};
    }

    Sandbox sandbox;
};

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
    EXPECT_THAT(run("daybook --version"), FieldsAre(0, "Daybook 1.1\n", ""));
    EXPECT_THAT(run("daybook --help"),
                FieldsAre(0, AllOf(HasSubstr("--fullscreen"), HasSubstr("--size")), ""));
}

TEST_F(CommandLine, ABadOptionGivesTheUsageAndFails) {
    for (const char* command :
         {"daybook --louder", "daybook --size", "daybook --size 800", "daybook --size 0x0",
          "daybook --size 800x600x", "daybook-drive --size 99999x600", "daybook-drive --device toaster",
          "daybook-drive --resources nowhere", "daybook-drive --seed many"})
        EXPECT_THAT(run(command), FieldsAre(Ne(0), "", HasSubstr("Usage:"))) << command;
}

TEST_F(CommandLine, WithoutADisplayTheAppSaysSo) {
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "With a graphics card the app can draw on the console itself";
    EXPECT_THAT(run("daybook"), FieldsAre(1, "", HasSubstr("No display")));
}

TEST_F(CommandLine, TheDriverStartsTheAppAsItsOptionsSay) {
    const Outcome outcome =
        run("daybook-drive --size 1000x500 --locale es_ES --device android --data-dir kept",
            "wait 1000\ngoto scenes.album\nobjects\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output,
                StartsWith(R"({"ms":1000,"scene":"scenes.mbtsplash","overlay":null,"errors":[]})"
                           "\n"));
    // 1356 lies beyond the window's width of 1000, so positions are not counted in window pixels.
    EXPECT_THAT(outcome.output, HasSubstr(R"(backbutton.png","x":1356.0,"y":60.0)"));
    EXPECT_THAT(sandbox.get("kept/documents/options.cfg"), Optional(HasSubstr("<language>es</language>")));
}

TEST_F(CommandLine, TheDriverFailsAfterAnError) {
    // A further command after the failed one must not turn the status back to 0.
    EXPECT_THAT(run("daybook-drive", "goto nowhere\nwait 0\n"), FieldsAre(1, HasSubstr("nowhere"), _));
}

} // namespace
} // namespace daybook
