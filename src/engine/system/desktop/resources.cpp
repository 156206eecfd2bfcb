/*
 * Finds the data folder from the program's own location, so the working directory does not matter.
 */
#include "engine/base/error.hpp"
#include "engine/system/program.hpp"

#include <filesystem>

namespace daybook {

std::string findResources() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = folder / "data";
    // A program at /usr/bin/daybook looks here in /usr/share/daybook/data, after /usr/bin/data.
    const fs::path installed = folder.parent_path() / "share/daybook/data";
    for (const fs::path& candidate : {beside, installed})
        if (fs::is_directory(candidate / "resource"))
            return candidate;
    throw Error("The pictures and sounds are neither in {} nor in {}", beside.native(), installed.native());
}

} // namespace daybook
