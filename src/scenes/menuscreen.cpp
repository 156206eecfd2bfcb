/*
 * Runs the steps that its screens share: a guarded build, the removal of hidden scenes before
 * showing, and the clearing of the layer at the end.
 */
#include "scenes/menuscreen.hpp"

#include "core/config.hpp"
#include "core/libs/localize.hpp"
#include "core/libs/navigationbuttons/optionsmenu.hpp"
#include "core/libs/xmlparser.hpp"

namespace daybook {

void MenuScreen::create() {
    engine().log().guard([this] { build(); });
}

void MenuScreen::willShow() {
    scenes().removeHidden();
}

void MenuScreen::destroy() {
    // The layer is empty if build() failed early or had no layout file.
    if (pLayer.pDisplayGroup)
        pLayer.destroy();
}

bool MenuScreen::buildLayout(const std::string& folder, const std::string& fileName) {
    // Set before the layer is built, so that its contents are made in that language.
    app()._->setLanguage(app().gConfig->getLanguage());
    const XmlNode layout = loadFile(engine(), folder + fileName);
    if (!layout) {
        engine().log().error("Error: Login XML file doesn't exist");
        return false;
    }
    pLayer.build(view(), layout.requireChild("layer"), "mainmenu", folder);
    return true;
}

void MenuScreen::promptOnce(const std::string& key, const std::string& voiceFile) {
    // insert() reports true for a new key only, so a repeated visit stays silent.
    if (app().gSoundInstructions.insert(key).second)
        sounds().directPlayVoiceOff(voiceFile);
}

Ref<OptionsMenu> MenuScreen::addOptionsMenu() {
    return view().add<OptionsMenu>(app(), OptionsMenu::Options{.entries = {{"languagebutton"}, {"musicon"}},
                                                               .direction = OptionsMenu::Direction::Down});
}

} // namespace daybook
