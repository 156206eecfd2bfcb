// A hidden player of spoken lines: it says a list of them, one after another, in the user's language.
#pragma once

#include "engine/audio/sound.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace daybook {

class App;
struct SoundManagerEvent;

inline constexpr const char* kSpeechDirectory = "resource/speech/";

struct SpeechButtonOptions {
    struct Icon {
        File file;
        Size size{100, 100};
    };

    std::vector<std::string> files;
    std::string directory = kSpeechDirectory;
    Icon pausedImage{"resource/common/pausedicon.png"};
    Icon playingImage{"resource/common/playingicon.png"};
};

class SpeechButton : public Group {
public:
    SpeechButton(Engine& engine, App& app, const SpeechButtonOptions& options);

    /// From the first line, cutting off whatever is being said. A line that is itself cut off ends the run.
    void playSpeech() { play(0); }
    void changeAudioFile(const std::string& directory, std::vector<std::string> files);
    void changeAudioFile(const std::string& directory, const std::string& file) {
        changeAudioFile(directory, std::vector<std::string>{file});
    }

    Ref<Image> pPaused;
    Ref<Image> pPlaying;

private:
    void play(std::size_t entry);
    void onSoundEnd(const SoundManagerEvent& event);
    void endRun();

    App& pApp;
    std::vector<std::string> pFiles;
    std::vector<Sound> pHandles;
    std::optional<std::size_t> pCurrent;
    /// Notices still to come for lines that this button cut off itself; they say nothing about the new run.
    int pOwnInterruptions = 0;
    Handle pIconTimer;
};

Ref<SpeechButton> newSpeechButton(App& app, Group& parent, const SpeechButtonOptions& options);

} // namespace daybook
