// Music, ambience, spoken lines and effects on four reserved channels, by id and under the user's music and
// voice options. Loops count repeats after the first playing; `kForever` never ends.
#pragma once

#include "engine/audio/audio.hpp"

#include <set>

namespace daybook {

class Config;

struct SoundManagerEvent {
    /// False when the sound was stopped.
    bool completed = false;
    /// The sound that ended, equal to what `preload` returned for it.
    Sound handler;
    int _channel = 0;
};

struct EffectOptions {
    int loops = 0;
    /// Plays on the effects channel, and not at all while that is busy.
    bool exclusive = false;
};

struct VoiceOptions {
    std::string folder = "resource/speech/";
    /// When false, a line that is being spoken is left alone and the new one is dropped.
    bool interrupt = true;
    /// The user's language when absent.
    std::optional<std::string> language;
};

class SoundManager {
public:
    static constexpr int kAmbienceChannel = 1;
    static constexpr int kMusicChannel = 2;
    static constexpr int kVoiceOffChannel = 3;
    static constexpr int kEffectsChannel = 4;
    static constexpr double kDefaultMusicVolume = 0.8;

    SoundManager(Engine& engine, const Config& config);

    void init();

    /// Loads `file` and registers it under `id`, in place of whatever was there.
    Sound preload(const std::string& id, const File& file, bool undisposable = false);
    Sound getHandlerById(const std::string& id) const;
    std::vector<std::string> getLoadedSounds() const;
    /// Unregisters every sound that is not undisposable.
    void dispose();
    /// Stops every channel and unregisters every sound.
    void destroy();

    /// Effects are heard whatever the options. Cancelling the handle stops this one, say a loop.
    Handle playFX(const std::string& idOrFile, EffectOptions options = {});
    void stopFX() { pAudio.stop(kEffectsChannel); }
    void pauseFX() { pAudio.pause(kEffectsChannel); }

    void playAmbience(const std::string& id);
    void stopAmbience() { pAudio.stop(kAmbienceChannel); }
    void pauseAmbience() { pAudio.pause(kAmbienceChannel); }
    void resumeAmbience() { pAudio.resume(kAmbienceChannel); }

    /// Does nothing while that very music plays. With music off it starts paused.
    void playMusic(const std::string& id, int loops = 0);
    /// Plays even with music off, and does not become the current music.
    Sound forceMusic(const std::string& id, int loops = 0);
    void stopMusic() { pAudio.stop(kMusicChannel); }
    void pauseMusic() { pAudio.pause(kMusicChannel); }
    void resumeMusic();
    void fadeMusic(Duration time, double volume) { pAudio.fade(kMusicChannel, time, volume); }
    /// For the next music that starts.
    void setMusicVolume(double volume = kDefaultMusicVolume) { pMusicVolume = volume; }

    /// Dropped while another line is spoken, unless forced. With voice off it starts paused.
    void playVoiceOff(const std::string& id, bool force = false);
    /// Speaks the file folder + language + "/" + `file`, even with voice off. False when it is dropped or
    /// missing.
    bool directPlayVoiceOff(const std::string& file, const VoiceOptions& options = {});
    /// One line after the other, until one is stopped. Ids that are not registered are skipped.
    void playVoiceOffSequence(std::vector<std::string> ids);
    void stopVoiceOff() { pAudio.stop(kVoiceOffChannel); }
    void pauseVoiceOff() { pAudio.pause(kVoiceOffChannel); }
    void resumeVoiceOff();
    void setVoiceOffVolume(double volume = 1);

    /// Replaces what plays on `channel`, and then pauses music and voice if their options are off.
    Sound forcePlaySound(const std::string& id, int channel, int loops = kForever, double volume = 1);
    void pauseAll();

    /// Told of the end of music, ambience and single spoken lines; not of effects or sequences.
    Signal<SoundManagerEvent> soundManager;
    std::optional<std::string> pCurrentMusicId;

private:
    Sound replaceSound(const std::string& id, int channel, int loops, double volume);
    void playAndAnnounce(const Sound& sound, int channel, int loops);
    void speakFrom(std::size_t position);

    Audio& pAudio;
    const Config& pConfig;
    double pAmbienceVolume = 1;
    double pMusicVolume = kDefaultMusicVolume;
    double pVoiceOffVolume = 1;
    std::vector<std::string> pVoiceOffSequence;
    Handle pSequenceLine;
    std::map<std::string, Sound> pHandlers;
    std::set<std::string> pUnDisposableHandlers;
    Owner pPlaying;
};

} // namespace daybook
