// "core.libs.navigationbuttons.loading", a picture to look at on the way to a scene that is slow to build.
#pragma once

#include "core/appscene.hpp"

namespace daybook {

class LoadingScreen : public AppScene {
public:
    /// They are handed on to the scene that they name.
    struct Params {
        std::optional<std::string> scene;
    };

    using AppScene::AppScene;

private:
    void create() override;
    void willShow() override;
    void didShow() override;
};

} // namespace daybook
