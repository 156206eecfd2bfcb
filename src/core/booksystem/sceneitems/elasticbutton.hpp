// The item "elasticbutton": a picture that squashes while it is pressed, and calls back soon after its
// release.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"

namespace daybook {

class ElasticButtonItem : public SceneItemAbstract {
public:
    explicit ElasticButtonItem(App& app) : SceneItemAbstract(app, "elasticbutton") {}

    void setCallback(Callback callback) { pCallback = std::move(callback); }

    Ref<Image> pMainImage;

private:
    void build() override;
    void release();

    Callback pCallback;
    Handle pTimer;
};

} // namespace daybook
