// A turning ring of dots over a dimmed screen. It is on, and takes every touch, until it is removed.
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

class ActivityIndicator : public Group {
public:
    explicit ActivityIndicator(Engine& engine);
};

} // namespace daybook
