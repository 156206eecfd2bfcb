#include "core/booksystem/sceneitems/spineobject.hpp"

#include "core/spineobject.hpp"

namespace daybook {

Ref<Group> SpineObjectItem::makeDisplayGroup(Group& parent) {
    return newSpineObject(parent, {.skeletonFile = pResourcePath + pItemXML.requireAttribute("skeletonfile"),
                                   .atlasFile = pResourcePath + pItemXML.requireAttribute("atlasfile"),
                                   .imagesPath = pResourcePath + pItemXML.requireAttribute("imagespath")});
}

void SpineObjectItem::build() {
    for (const XmlNode& mix : pItemXML.child("mixes").children("mix"))
        pDisplayGroup.as<SpineObject>()->setMix(mix.requireAttribute("from"), mix.requireAttribute("to"),
                                                mix.requireNumber("duration") * 1s);
}

} // namespace daybook
