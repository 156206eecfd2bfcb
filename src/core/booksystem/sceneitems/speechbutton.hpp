// The item "speechbutton": a line that is spoken when the item is built, and again at each tap on it.
#pragma once

#include "core/booksystem/sceneitems/sceneitemabstract.hpp"
#include "engine/audio/sound.hpp"

namespace daybook {

class SpeechButtonItem : public SceneItemAbstract {
public:
    explicit SpeechButtonItem(App& app) : SceneItemAbstract(app, "speechbutton") {}

    void play();

    /// The line's file name, and its id in the sound manager.
    std::optional<std::string> pSpeech;
    Sound pSoundHandler;

private:
    void build() override;
    void hideIcons();

    std::vector<Ref<Image>> pButton;
    Handle pTimer;
};

} // namespace daybook
