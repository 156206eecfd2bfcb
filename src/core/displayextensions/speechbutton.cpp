/*
 * Runs through a list of lines by waiting for each sound's end notice before it starts the next.
 * `pCurrent` is the line being said, and is empty when no run is on. `pHandles` runs parallel to
 * `pFiles`, and notices are matched by handle.
 */
#include "core/displayextensions/speechbutton.hpp"

#include "core/app.hpp"
#include "core/config.hpp"
#include "core/soundmanager.hpp"
#include "engine/engine.hpp"

namespace daybook {

SpeechButton::SpeechButton(Engine& engine, App& app, const SpeechButtonOptions& options)
    : Group(engine), pPaused(add<Image>(options.pausedImage.file, options.pausedImage.size)),
      pPlaying(add<Image>(options.playingImage.file, options.playingImage.size)), pApp(app) {
    visible = false;
    changeAudioFile(options.directory, options.files);
    listen(app.gSoundManager->soundManager, [this](const SoundManagerEvent& event) { onSoundEnd(event); });
    onTap([this] { playSpeech(); });
}

void SpeechButton::changeAudioFile(const std::string& directory, std::vector<std::string> files) {
    // Ending the run first keeps `pCurrent` from pointing into a list that is being replaced.
    endRun();
    pFiles = std::move(files);
    pHandles.clear();
    pOwnInterruptions = 0;
    for (const std::string& file : pFiles)
        pHandles.push_back(
            pApp.gSoundManager->preload(file, directory + pApp.gConfig->getLanguage() + "/" + file));
}

void SpeechButton::play(std::size_t entry) {
    // Also the normal end: after the last line, `onSoundEnd` asks for the one behind it.
    if (entry >= pFiles.size() || isRemoved()) {
        endRun();
        return;
    }
    // The name may have been preloaded again since: by another button, or because the list repeats it.
    pHandles[entry] = pApp.gSoundManager->getHandlerById(pFiles[entry]);
    // Restarting the line that is being said brings a notice with the very handle of the new run.
    // It is counted before `playVoiceOff`, so it is known even if it comes during that call.
    if (pHandles[entry] && engine().audio().soundOn(SoundManager::kVoiceOffChannel) == pHandles[entry])
        ++pOwnInterruptions;
    pCurrent = entry;
    pApp.gSoundManager->playVoiceOff(pFiles[entry], true);
    pIconTimer.replace(after(100ms, [this] {
        pPaused->visible = false;
        pPlaying->visible = true;
    }));
}

void SpeechButton::onSoundEnd(const SoundManagerEvent& event) {
    if (!pCurrent || event.handler != pHandles[*pCurrent])
        return;
    if (event.completed)
        play(*pCurrent + 1);
    else if (pOwnInterruptions > 0)
        --pOwnInterruptions;
    else
        endRun();
}

// Leaves the sound alone. Without cancelling the timer, the playing icon could still appear
// afterwards.
void SpeechButton::endRun() {
    pCurrent.reset();
    pIconTimer.cancel();
    pPaused->visible = pPlaying->visible = false;
}

Ref<SpeechButton> newSpeechButton(App& app, Group& parent, const SpeechButtonOptions& options) {
    return parent.add<SpeechButton>(app, options);
}

} // namespace daybook
