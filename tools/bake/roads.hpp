// Which road each kind of source takes.
#pragma once

#include "content.hpp"

namespace daybook::bake {

// Throws for a source that no road takes, so that a misnamed file does not go unnoticed.
std::vector<Job> jobsFor(const Content& content, const fs::path& source);

} // namespace daybook::bake
