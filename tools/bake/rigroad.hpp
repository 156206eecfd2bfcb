// The road from rig sources to skeletons: NAME.rig becomes NAME.json, NAME.atlas and NAME_atlas.png.
#pragma once

#include "image.hpp"

namespace daybook::bake {

struct BakedSkeleton {
    std::string json;
    std::string atlas;
    Image page;
};

BakedSkeleton bakeSkeleton(const Content& content, const fs::path& source);

// Rigs under art/ are only there to be included, and give no job.
std::vector<Job> rigJobs(const Content& content, const fs::path& source);

} // namespace daybook::bake
