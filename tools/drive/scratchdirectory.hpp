// A new, empty directory that is removed at the end with all it then holds.
#pragma once

#include "engine/base/error.hpp"
#include "engine/base/noncopyable.hpp"

#include <cstdlib>
#include <filesystem>

namespace daybook {

class ScratchDirectory : NonCopyable {
public:
    ScratchDirectory() : pPath(std::filesystem::temp_directory_path() / "daybook-XXXXXX") {
        if (!mkdtemp(pPath.data()))
            throw Error("Cannot make the directory {}", pPath);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(pPath, ignored);
    }

    const std::string& path() const { return pPath; }

private:
    std::string pPath;
};

} // namespace daybook
