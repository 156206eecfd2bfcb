#include "core/booksystem/sceneitems/spineobject.hpp"

#include "core/spineobject.hpp"

namespace daybook {

Ref<Group> SpineObjectItem::makeDisplayGroup(Group& parent) {
    return newSpineObject(parent, {.skeletonFile = pResourcePath + pItemXML.requireAttribute("skeletonfile"),
                                   .atlasFile = pResourcePath + pItemXML.requireAttribute("atlasfile"),
                                   .imagesPath = pResourcePath + pItemXML.requireAttribute("imagespath")});
}

void SpineObjectItem::build() {
    // As with an image item, the group goes by the id and what it shows by its file.
    if (!pId.empty())
        pDisplayGroup->children().front()->name = pResourcePath + pItemXML.requireAttribute("skeletonfile");
    for (const XmlNode& mix : pItemXML.child("mixes").children("mix"))
        pDisplayGroup.as<SpineObject>()->setMix(mix.requireAttribute("from"), mix.requireAttribute("to"),
                                                mix.requireNumber("duration") * 1s);
}

} // namespace daybook
