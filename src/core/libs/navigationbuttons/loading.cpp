#include "core/libs/navigationbuttons/loading.hpp"

#include "core/libs/navigationbuttons/backbutton.hpp"
#include "engine/display/shapes.hpp"

namespace daybook {
namespace {

std::string pictureFor(std::string_view scene) {
    if (nameHolds(scene, "deredadovevi"))
        return "loadingkitchen.png";
    return nameHolds(scene, "stickers") ? "loadingstickers.png" : "loading.png";
}

} // namespace

void LoadingScreen::create() {
    const std::string picture = pictureFor(params<Params>().scene.value_or(""));
    view().addAt<Image>(screen().center(), "resource/loading/" + picture, kDesignCanvas);
}

void LoadingScreen::willShow() {
    scenes().removeHidden();
    app().gBackButton->hide();
}

void LoadingScreen::didShow() {
    if (const auto scene = params<Params>().scene)
        after(1ms, [this, scene] { app().gotoScene(*scene, {.fade = 200ms, .params = rawParams()}); });
}

} // namespace daybook
