// Runs the programs that do the baker's work on sound, in a scratch folder that goes when the job is done.
#pragma once

#include "engine/base/noncopyable.hpp"
#include "support.hpp"

namespace daybook::bake {

class Workbench : NonCopyable {
public:
    Workbench();
    ~Workbench();

    std::string file(const char* name) const { return pFolder / name; }

    // No shell is involved. Returns what the program printed, and throws when it fails.
    std::string run(std::vector<std::string> command) const;

private:
    fs::path pFolder;
};

} // namespace daybook::bake
