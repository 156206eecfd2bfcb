/*
 * Loads one speech file in the current language and plays it as soon as the item is built, and
 * again at a tap on its group. Without a speech element play does nothing. The icons are hidden
 * when the sound manager reports an event for this speech, and shortly after each start.
 */
#include "core/booksystem/sceneitems/speechbutton.hpp"

#include "core/app.hpp"
#include "core/config.hpp"
#include "core/displayextensions/speechbutton.hpp"
#include "core/soundmanager.hpp"

namespace daybook {
namespace {

constexpr Duration kIconDelay = 100ms;

} // namespace

void SpeechButtonItem::build() {
    listen(app().gSoundManager->soundManager, [this](const SoundManagerEvent& event) {
        if (event.handler == pSoundHandler)
            hideIcons();
    });
    for (const char* name : {"pausedicon", "playingicon"})
        if (const XmlNode icon = pItemXML.child(name))
            pButton.push_back(addImage(*pDisplayGroup, icon));
    hideIcons();

    if (const XmlNode speech = pItemXML.child("speech")) {
        pSpeech = fileNameOf(speech);
        // The language is read once, here. For "en" and "hello.mp3" the path ends in
        // "en/hello.mp3".
        const std::string path = kSpeechDirectory + app().gConfig->getLanguage() + "/" + *pSpeech;
        pSoundHandler = app().gSoundManager->preload(*pSpeech, {path, pBasePath});
    }
    pDisplayGroup->onTap([this] {
        play();
        return true;
    });
    play();
    pDisplayGroup->visible = false;
}

void SpeechButtonItem::play() {
    if (!pSpeech)
        return;
    // Uses the same name under which build preloaded the file.
    app().gSoundManager->playVoiceOff(*pSpeech, true);
    pTimer.replace(after(kIconDelay, [this] { hideIcons(); }));
}

void SpeechButtonItem::hideIcons() {
    for (const auto& icon : pButton)
        icon->visible = false;
}

} // namespace daybook
