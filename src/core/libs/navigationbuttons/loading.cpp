/*
 * Shows a picture chosen by the name of the coming scene, then goes to that scene. Without a scene
 * in its parameters it shows the general picture and stays.
 */
#include "core/libs/navigationbuttons/loading.hpp"

#include "core/libs/navigationbuttons/backbutton.hpp"
#include "engine/display/shapes.hpp"

namespace daybook {
namespace {

/// By a word in the name of the scene that comes.
constexpr std::pair<const char*, const char*> kPictures[] = {{"deredadovevi", "loadingkitchen.png"},
                                                             {"stickers", "loadingstickers.png"},
                                                             {"bikerace", "loadingbikerace.png"},
                                                             {"bathtime", "loadingbathtime.png"}};

std::string pictureFor(std::string_view scene) {
    for (const auto& [word, picture] : kPictures)
        if (nameHolds(scene, word))
            return picture;
    return "loading.png";
}

} // namespace

void LoadingScreen::create() {
    const std::string picture = pictureFor(params<Params>().scene.value_or(""));
    view().addAt<Image>(screen().center(), "resource/loading/" + picture, kDesignCanvas);
}

void LoadingScreen::willShow() {
    // Done before the coming scene is asked for in `didShow`, so the old screens are let go before
    // the new one is built.
    scenes().removeHidden();
    app().gBackButton->hide();
}

void LoadingScreen::didShow() {
    // The raw parameters are passed on because `Params` knows only the scene's name; anything else
    // meant for the target would be lost. The timer puts the change off until this call has
    // returned.
    if (const auto scene = params<Params>().scene)
        after(1ms, [this, scene] { app().gotoScene(*scene, {.fade = 200ms, .params = rawParams()}); });
}

} // namespace daybook
