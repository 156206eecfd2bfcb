// Runs the real baker on a small content tree of the test's own.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace daybook {

// Gives a test a fresh temporary folder, runs the baker inside it through the shell and hands back
// what it printed. Sources go under `content` and results under `data`; the cache and a `bin` that
// is searched before the system's tools lie beside them, and the destructor removes the whole
// folder.
class Bakery : public testing::Test {
protected:
    Bakery() {
        // `mkdtemp` replaces the six X in place, so it needs a string that can be written to.
        std::string name = std::filesystem::temp_directory_path() / "daybook-bakery-XXXXXX";
        pRoot = mkdtemp(name.data());
    }
    ~Bakery() override { std::filesystem::remove_all(pRoot); }

    void write(const std::string& source, const std::string& text) const {
        const std::filesystem::path file = pRoot / "content" / source;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the baker starts.
        std::ofstream(file) << text;
    }

    void draw(const std::string& source, const std::string& markup) const {
        write(source, R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                      R"(viewBox="0 0 40 20">)" +
                          markup + "</svg>");
    }

    // What the baker printed, with "FAILED" added when it said so by its exit status.
    std::string run(const std::string& arguments) const {
        // The arguments are left unquoted, so that one string can carry several. The relative
        // cache path counts from the test's folder because of the `cd`.
        const std::string command = "cd '" + pRoot.string() +
                                    "' && PATH=$PWD/bin:$PATH DAYBOOK_BAKE_CACHE=cache '" BAKER "' " +
                                    arguments + " >log 2>&1";
        const bool worked = std::system(command.c_str()) == 0;
        return read("log") + (worked ? "" : "FAILED");
    }

    std::string bake() const { return run("content data"); }

    testing::AssertionResult bakes() const {
        const std::string said = bake();
        return testing::AssertionResult(!said.ends_with("FAILED")) << said;
    }

    std::filesystem::path baked(const std::string& output) const { return pRoot / "data" / output; }

    // Takes a path relative to the test's folder or a full one from `baked`, since joining a full
    // path drops what stands before it. A missing file reads as empty.
    std::string read(const std::filesystem::path& file) const {
        std::ostringstream bytes;
        bytes << std::ifstream(pRoot / file).rdbuf();
        return bytes.str();
    }

    std::filesystem::path pRoot;
};

} // namespace daybook
