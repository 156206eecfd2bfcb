// Brings a data folder up to date with the content.
#pragma once

#include "content.hpp"

namespace daybook::bake {

struct Report {
    size_t baked = 0;
    size_t fromCache = 0;
    size_t upToDate = 0;
    size_t removed = 0;
    // Each opens with the source at fault. One bad source does not keep the others from being baked.
    std::vector<std::string> errors;
};

// The cache holds results by the digest of their recipe and the toolset. Any number of bakes may share it at
// once, and it may be deleted between bakes.
Report bakeAll(const Content& content, const fs::path& data, const fs::path& cache);

} // namespace daybook::bake
