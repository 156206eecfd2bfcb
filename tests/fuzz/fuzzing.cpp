/*
 * Gives fuzz targets their shared ground: a scratch directory for the input's files, a bare
 * engine, a driver for the whole app, and the entry point that libFuzzer calls. Engine and driver
 * are made on first use and kept for the process, so state has to be cleared between inputs. A
 * target writes its files, lets the engine or app read them, then drops the errors or clears the
 * stage.
 */
#include "fuzzing.hpp"

#include "core/appscene.hpp"
#include "drive/scratchdirectory.hpp"
#include "engine/scene/scenemanager.hpp"
#include "engine/system/program.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace daybook {
namespace {

ScratchDirectory& scratch() {
    // The engine and the driver ask for this while being made, so it is complete before them and
    // destroyed after them.
    static ScratchDirectory directory;
    return directory;
}

Directories directoriesOf(std::vector<std::string> resources) {
    return {std::move(resources), scratch().path() + "/documents", scratch().path() + "/tmp"};
}

const Files& scratchFiles() {
    // The whole scratch directory passes for documents, because resources cannot be written
    // through Files.
    static const Files files{{.documents = scratch().path()}};
    return files;
}

void write(const std::string& path, std::string_view bytes) {
    // Failing loudly matters here: an input that never reached the disk would test nothing.
    if (!scratchFiles().write({path, Directory::Documents}, bytes))
        throw Error("Cannot write {} in {}", path, scratch().path());
}

} // namespace

std::vector<std::string> resources() {
    // The shipped resources must come last at this point, as the fixture's path is built from
    // back().
    std::vector<std::string> found{scratch().path() + "/data", findResources()};
    // The book that holds every kind of item, where the tests are built.
    if (const std::string fixture = found.back() + "/../fixtures/everything";
        std::filesystem::is_directory(fixture))
        found.push_back(fixture);
    return found;
}

Engine& bareEngine() {
    static Engine engine({.directories = directoriesOf(resources())});
    engine.log().silenced = true;
    return engine;
}

Driver& appDriver() {
    static Driver driver({.dataDirectory = scratch().path(),
                          .resources = resources(),
                          .catalogue =
                              [](App& app) {
                                  defineScenes(app);
                                  app.define<AppScene>(kFuzzBlankScene);
                              },
                          .log = [](const std::string&) {}});
    return driver;
}

void writeResource(const std::string& name, std::string_view bytes) {
    write("data/" + name, bytes);
}

void writeDocument(const std::string& name, std::string_view bytes) {
    write("documents/" + name, bytes);
}

void removeDocument(const std::string& name) {
    scratchFiles().remove({"documents/" + name, Directory::Documents});
}

void dropErrors(Engine& engine) {
    // To see what a corpus reaches: the shipped files should give none.
    static const bool isTold = std::getenv("DAYBOOK_FUZZ_ERRORS") != nullptr;
    // Taken even when not printed, so that errors do not pile up from input to input.
    for (const std::string& error : engine.log().takeErrors())
        if (isTold)
            std::fprintf(stderr, "Recorded: %s\n", error.c_str());
}

void clearStage(Driver& driver) {
    driver.engine().scenes().hideOverlay();
    // Leaving comes before removing, because only a hidden scene is removed and the current one
    // would stay.
    driver.gotoScene(kFuzzBlankScene);
    // So that the next input's scene is made afresh, from its files.
    driver.engine().scenes().removeHidden();
    dropErrors(driver.engine());
}

// Only the first NUL divides: "ab\0c\0d" gives "ab" and "c\0d". Without one the second part is
// empty. Both parts point into the input and must not outlive it.
std::pair<std::string_view, std::string_view> splitAtNul(std::string_view input) {
    const auto nul = input.find('\0');
    if (nul == input.npos)
        return {input, {}};
    return {input.substr(0, nul), input.substr(nul + 1)};
}

} // namespace daybook

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view carries its length, since the bytes may contain NULs and have no terminator.
    daybook::fuzzOne({reinterpret_cast<const char*>(data), size});
    return 0;
}
