/*
 * Removes the hidden scenes before it shows, and leaves only once it is on show, for the scene in
 * its parameters.
 */
#include "core/libs/navigationbuttons/languagereload.hpp"

#include "core/libs/navigationbuttons/backbutton.hpp"

namespace daybook {

void LanguageReload::willShow() {
    scenes().removeHidden();
    app().gBackButton->hide();
}

void LanguageReload::didShow() {
    app().gSoundInstructions.clear();
    app().gotoScene(params<LanguageParams>().scene, {.fade = kFade}, History::Skip);
}

} // namespace daybook
