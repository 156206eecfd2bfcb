// The road from tables of recipes to sound effects.
#pragma once

#include "content.hpp"

namespace daybook::bake {

std::vector<Job> effectJobs(const Content& content, const fs::path& source);

} // namespace daybook::bake
