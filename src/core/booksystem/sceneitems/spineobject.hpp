// The item "spineobject": a skeletal object, which is the item's display group. It stands upright only with a
// negative "yscale".
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace daybook {

class SpineObjectItem : public SceneItemAbstract {
public:
    explicit SpineObjectItem(App& app) : SceneItemAbstract(app, "spineobject") {}

private:
    Ref<Group> makeDisplayGroup(Group& parent) override;
    void build() override;
};

} // namespace daybook
