// The item "image": one picture.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace daybook {

class ImageItem : public SceneItemAbstract {
public:
    explicit ImageItem(App& app) : SceneItemAbstract(app, "image") {}

    Ref<Image> pMainImage;

private:
    // The element itself gives the file, the size and the blend mode. Without a file name addImage
    // throws, and buildInto removes the item again.
    void build() override {
        pMainImage = addImage(*pDisplayGroup, pItemXML);
        pMainImage->blend = blendOf(pItemXML);
    }
};

} // namespace daybook
