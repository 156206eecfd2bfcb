// The item "group": other items, placed and anchored as one. The layout builder fills it.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace daybook {

class GroupItem : public SceneItemAbstract {
public:
    explicit GroupItem(App& app) : SceneItemAbstract(app, "group") {}

    std::vector<Ref<SceneItemAbstract>> pChildren;

private:
    void build() override {
        if (const auto size = sizeOf(pItemXML))
            pDisplayGroup->add<Rect>(*size)->alpha = 0;
    }
};

} // namespace daybook
