// An image with a black outline, made of copies of itself.
#pragma once

#include "engine/display/group.hpp"

namespace daybook {

struct ImageStroke {
    double width = 1;
    /// Degrees from one copy to the next.
    double accuracy = 4;
};

Ref<Group> newStrokedImage(Group& parent, const File& file, Size size, ImageStroke stroke = {});

} // namespace daybook
