// The sound channels. They are state on the engine's clock, so sounds last, fade and end the same with or
// without a device to hear them on.
//
//     audio.play("resource/common/sound/yeey.mp3");
//     pHum = audio.play(*this, "sound/hum.mp3", {.loops = kForever, .fadeIn = 1s}); // ends with *this
#pragma once

#include "engine/audio/sound.hpp"
#include "engine/base/owner.hpp"
#include "engine/system/files.hpp"

#include <map>

namespace daybook {

class Mixer;

inline constexpr int kChannelCount = 32;
/// Channels count from 1. This stands for the first that is neither reserved nor active.
inline constexpr int kAnyChannel = 0;

struct SoundEnd {
    Sound sound;
    int channel = 0;
    /// False when the sound was stopped or replaced.
    bool completed = false;
};

struct PlayOptions {
    int channel = kAnyChannel;
    /// Repeats after the first playing, or `kForever`.
    int loops = 0;
    Duration fadeIn = 0ms;
    /// Called in the frame's step for sound notices, never from inside `stop` or `play`.
    std::function<void(const SoundEnd&)> onEnd;
};

class Audio {
public:
    /// Opens the sound device only for an interactive engine.
    explicit Audio(Engine& engine);
    ~Audio();

    /// For a file that is missing or not MP3 audio, records an error and gives no sound.
    Sound load(const File& file);

    /// Plays once, to its end, whatever becomes of the caller. A numbered channel keeps its volume and drops
    /// what it was playing; any other is set to full volume. When none is free, nothing plays.
    void play(const Sound& sound, int channel = kAnyChannel);
    void play(const File& file, int channel = kAnyChannel);
    /// The same, but the sound also stops, without notice, when `owner` ends or the handle is cancelled.
    Handle play(Owner& owner, const Sound& sound, PlayOptions options = {});
    Handle play(Owner& owner, const File& file, PlayOptions options = {});

    void stop(int channel);
    void stopAll();
    void pause(int channel);
    void resume(int channel);

    /// Playing or paused.
    bool isActive(int channel) const;
    bool isPlaying(int channel) const;
    bool isPaused(int channel) const;
    /// What is playing or paused there.
    Sound soundOn(int channel) const;

    /// From 0 to 1. Setting it ends a fade.
    double volume(int channel) const;
    void setVolume(int channel, double volume);
    void fade(int channel, Duration time, double toVolume);
    /// Fades to nothing and then stops. The channel's volume stays 0 until it is set again.
    void fadeOut(int channel, Duration time);

    /// Keeps channels 1 to `count` from being chosen for `kAnyChannel`.
    void reserveChannels(int count);

    /// The name of each file as it starts to play.
    Signal<std::string> started;

    /// The frame's step: moves the channels on, then gives notice of the sounds that ended.
    void update();

private:
    class Playback;
    struct Channel;

    std::shared_ptr<Playback> start(const Sound& sound, PlayOptions options);
    std::optional<int> freeChannel() const;
    std::size_t indexOf(int channel) const;
    void advance(int channel);
    void release(Channel& channel, bool completed);
    void driveMixer();

    Engine& pEngine;
    std::unique_ptr<Mixer> pMixer;
    std::vector<Channel> pChannels;
    std::vector<std::shared_ptr<Playback>> pEnded;
    std::map<std::pair<Directory, std::string>, std::weak_ptr<const Clip>> pClips;
    int pReserved = 0;
    int pLoads = 0;
};

} // namespace daybook
