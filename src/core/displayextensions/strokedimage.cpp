/*
 * Lays black copies of an image in a circle behind the image itself.
 */
#include "core/displayextensions/strokedimage.hpp"

#include "engine/display/shapes.hpp"

namespace daybook {

Ref<Group> newStrokedImage(Group& parent, const File& file, Size size, ImageStroke stroke) {
    // Written as a negation to refuse NaN too. At 0 the loop would never end.
    if (!(stroke.accuracy > 0))
        throw Error("The outline of {} needs an accuracy above 0", file.name);
    auto group = parent.add<Group>();
    for (int copy = 0; copy * stroke.accuracy < 360; ++copy)
        group->addAt<Image>(Vec2{stroke.width, 0}.rotated(copy * stroke.accuracy), file, size)->fill.color =
            kBlack;
    group->add<Image>(file, size);
    return group;
}

} // namespace daybook
