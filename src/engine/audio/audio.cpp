/*
 * Runs the sound channels on the engine's clock. Starting a sound puts a Playback on a channel,
 * and update then counts its playing time, moves the fades and takes finished sounds off. A sound
 * that leaves its channel waits in pEnded until update gives notice, so a callback does not run in
 * the middle of play or stop. The device is driven last through pMixer, which is null when there
 * is none, and nothing is read back from it. Public channel numbers count from 1, and indexOf
 * turns them into positions from 0.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/mixer.hpp"
#include "engine/audio/mp3.hpp"
#include "engine/engine.hpp"

#include <algorithm>
#include <utility>

namespace daybook {
namespace {

// The end gives exactly 1, so callers can compare with ==. Testing for it before dividing lets a
// fade of 0ms count as done.
double progress(Duration elapsed, Duration total) {
    return hasCome(total, elapsed) ? 1 : elapsed / total;
}

struct Fade {
    double from;
    double to;
    Duration begin;
    Duration time;
    bool stopsAtEnd = false;
};

} // namespace

/// One playing of a sound, from its start until its end has been told.
class Audio::Playback : public Task {
public:
    Playback(Audio& audio, Sound sound, PlayOptions options)
        : pAudio(audio), pSound(std::move(sound)), pOptions(std::move(options)),
          pCountedUntil(audio.pEngine.now()) {}

    const Sound& sound() const { return pSound; }
    bool isPaused() const { return pPaused; }
    double fadeInGain() const { return progress(pPlayed, pOptions.fadeIn); }
    // A 3 s sound with 2 loops is over after 9 s of playing, and one with negative loops does not
    // end by itself. Adding 1.0 makes the sum a double, so the largest int cannot overflow.
    bool isOver() const {
        return pOptions.loops >= 0 && progress(pPlayed, pSound.duration() * (pOptions.loops + 1.0)) == 1;
    }

    // The mark moves on even while paused. Otherwise the whole pause would be counted as played at
    // the first call after resuming.
    void catchUp() {
        const Duration now = pAudio.pEngine.now();
        if (!pPaused)
            pPlayed += now - pCountedUntil;
        pCountedUntil = now;
    }

    // The time since the last count belongs to the old state, so it is settled before the flag
    // changes.
    void setPaused(bool paused) {
        catchUp();
        pPaused = paused;
    }

    // A filled pEnd also tells onCancel that the channel is no longer this playback's.
    void leaveChannel(bool completed) { pEnd = SoundEnd{pSound, pOptions.channel, completed}; }

    // Needs leaveChannel to have filled pEnd. Whether notice is wanted is read before finish,
    // while the task's own state still tells if it was cancelled. The end is moved into a local,
    // so its copy of the sound goes when this returns.
    void giveNotice() {
        const bool wanted = isActive() && pOptions.onEnd;
        finish();
        // The owner keeps spent tasks for a while, and must not keep the sound with them.
        pSound = {};
        const auto end = std::exchange(pEnd, std::nullopt);
        if (wanted)
            pOptions.onEnd(*end);
    }

private:
    // Cancelling while the sound is on its channel stops it there. Once it has left, the channel
    // may hold another sound, which must not be stopped.
    void onCancel() override {
        if (!pEnd)
            pAudio.stop(pOptions.channel);
    }

    Audio& pAudio;
    Sound pSound;
    PlayOptions pOptions;
    // The clock time up to which pPlayed has been counted.
    Duration pCountedUntil;
    Duration pPlayed = 0ms;
    bool pPaused = false;
    std::optional<SoundEnd> pEnd;
};

// Volume and fade belong to the channel and not to the sound, so they stay when the playback
// leaves.
struct Audio::Channel {
    std::shared_ptr<Playback> playback;
    double volume = 1;
    std::optional<Fade> fade;
};

// Without a device pMixer stays null, and the channels work the same. Each use of it is therefore
// behind a test.
Audio::Audio(Engine& engine) : pEngine(engine), pChannels(kChannelCount) {
    if (!engine.isInteractive())
        return;
    try {
        pMixer = std::make_unique<Mixer>(kChannelCount);
    } catch (const Error& failure) {
        pEngine.log().print("[AUDIO] - Playing on in silence. {}", failure.what());
    }
}

// stopAll moves what still plays to pEnded, and cancelling there drops the notices. As pEnd is set
// by then, onCancel does not call back into this object.
Audio::~Audio() {
    stopAll();
    for (const auto& playback : pEnded)
        playback->cancel();
}

Sound Audio::load(const File& file) {
    // Entries whose clip has been freed are dropped here, so the map does not keep growing. A
    // failed load leaves an empty entry, which goes the same way at the next load.
    std::erase_if(pClips, [](const auto& entry) { return entry.second.expired(); });
    auto& shared = pClips[{file.directory, file.name}];

    Sound sound;
    sound.pClip = shared.lock();
    if (!sound) {
        auto bytes = pEngine.files().read(file);
        const auto duration = bytes ? mp3Duration(*bytes) : std::nullopt;
        if (!duration) {
            pEngine.log().error("Sound {}: {}", bytes ? "is damaged" : "not found", file.name);
            return {};
        }
        shared = sound.pClip = std::make_shared<const Clip>(Clip{file.name, std::move(*bytes), *duration});
    }
    // The number sets this load apart from others that share the clip, since Sound's comparison
    // includes it.
    sound.pLoad = ++pLoads;
    return sound;
}

void Audio::play(const Sound& sound, int channel) {
    start(sound, {.channel = channel});
}

void Audio::play(const File& file, int channel) {
    play(load(file), channel);
}

Handle Audio::play(Owner& owner, const Sound& sound, PlayOptions options) {
    // With an ended owner the sound is not started at all, so nothing is left playing without an
    // owner.
    const auto playback = owner.hasEnded() ? nullptr : start(sound, std::move(options));
    return playback ? owner.own(playback) : Handle{};
}

Handle Audio::play(Owner& owner, const File& file, PlayOptions options) {
    return play(owner, load(file), std::move(options));
}

// An empty sound or a lack of free channels returns before stop, so what was playing goes on. A
// channel number out of range throws in stop, before anything has changed.
std::shared_ptr<Audio::Playback> Audio::start(const Sound& sound, PlayOptions options) {
    const bool choose = options.channel == kAnyChannel;
    const std::optional<int> number = choose ? freeChannel() : options.channel;
    if (!sound || !number)
        return nullptr;
    // This also drops a fade left on the channel, which would otherwise go on changing the new
    // sound's volume.
    stop(*number);
    if (choose)
        setVolume(*number, 1);
    if (pMixer)
        pEngine.log().guard([&] { pMixer->start(indexOf(*number), sound.pClip, options.loops); });

    // The chosen number replaces kAnyChannel, because onCancel and the end notice need the real
    // channel.
    options.channel = *number;
    const auto playback = std::make_shared<Playback>(*this, sound, std::move(options));
    pChannels[indexOf(*number)].playback = playback;
    started.emit(sound.file());
    return playback;
}

std::optional<int> Audio::freeChannel() const {
    // With 4 channels reserved the search runs from 5 to 32. With all 32 reserved it finds
    // nothing.
    for (int channel = pReserved + 1; channel <= kChannelCount; ++channel)
        if (!isActive(channel))
            return channel;
    return std::nullopt;
}

std::size_t Audio::indexOf(int channel) const {
    if (channel < 1 || channel > kChannelCount)
        throw Error("There is no audio channel {}", channel);
    return channel - 1;
}

void Audio::stop(int channel) {
    pChannels[indexOf(channel)].fade.reset();
    release(pChannels[indexOf(channel)], false);
    if (pMixer)
        pMixer->stop(indexOf(channel));
}

void Audio::stopAll() {
    for (int channel = 1; channel <= kChannelCount; ++channel)
        stop(channel);
}

// Emptying the channel makes a second release do nothing, so one playback is queued for notice
// once.
void Audio::release(Channel& channel, bool completed) {
    if (!channel.playback)
        return;
    channel.playback->leaveChannel(completed);
    pEnded.push_back(std::exchange(channel.playback, nullptr));
}

void Audio::pause(int channel) {
    if (isActive(channel))
        pChannels[indexOf(channel)].playback->setPaused(true);
}

void Audio::resume(int channel) {
    if (isActive(channel))
        pChannels[indexOf(channel)].playback->setPaused(false);
}

bool Audio::isActive(int channel) const {
    return pChannels[indexOf(channel)].playback != nullptr;
}

bool Audio::isPlaying(int channel) const {
    return isActive(channel) && !isPaused(channel);
}

bool Audio::isPaused(int channel) const {
    return isActive(channel) && pChannels[indexOf(channel)].playback->isPaused();
}

Sound Audio::soundOn(int channel) const {
    return isActive(channel) ? pChannels[indexOf(channel)].playback->sound() : Sound{};
}

double Audio::volume(int channel) const {
    return pChannels[indexOf(channel)].volume;
}

void Audio::setVolume(int channel, double volume) {
    pChannels[indexOf(channel)].fade.reset();
    pChannels[indexOf(channel)].volume = std::clamp(volume, 0.0, 1.0);
}

// Starts from the present volume, so replacing a fade halfway makes no jump.
void Audio::fade(int channel, Duration time, double toVolume) {
    pChannels[indexOf(channel)].fade =
        Fade{volume(channel), std::clamp(toVolume, 0.0, 1.0), pEngine.now(), time};
}

void Audio::fadeOut(int channel, Duration time) {
    fade(channel, time, 0);
    pChannels[indexOf(channel)].fade->stopsAtEnd = true;
}

void Audio::reserveChannels(int count) {
    // Sounds already playing on the reserved channels are left alone.
    pReserved = std::clamp(count, 0, kChannelCount);
}

void Audio::update() {
    for (int channel = 1; channel <= kChannelCount; ++channel)
        advance(channel);
    // The list is taken out first. A callback may stop or start sounds, and what it ends goes to
    // the new list for the next update.
    for (const auto& playback : std::exchange(pEnded, {}))
        pEngine.log().guard([&] { playback->giveNotice(); });
    if (pMixer)
        driveMixer();
}

void Audio::advance(int number) {
    Channel& channel = pChannels[indexOf(number)];
    if (channel.playback) {
        channel.playback->catchUp();
        // The device runs a little behind the clock, and is left to play the sound out.
        if (channel.playback->isOver())
            release(channel, true);
    }
    // A copy, because stop and setVolume below clear the channel's own fade. From 1 to 0 over 2 s,
    // the volume after 0.5 s is 0.75. A sound that ended by itself in this same step was released
    // above as completed, and a stop here does not change that.
    if (const auto fade = channel.fade) {
        const double done = progress(pEngine.now() - fade->begin, fade->time);
        channel.volume = fade->from + (fade->to - fade->from) * done;
        if (done == 1 && fade->stopsAtEnd)
            stop(number);
        else if (done == 1)
            setVolume(number, fade->to);
    }
}

void Audio::driveMixer() {
    for (int index = 0; index < kChannelCount; ++index) {
        const auto& [playback, volume, fade] = pChannels[index];
        // The fade-in is multiplied in just for the device, so volume() does not show it. At
        // volume 0.5, halfway through the fade-in, the device gets 0.25.
        pMixer->follow(index, volume * (playback ? playback->fadeInGain() : 1),
                       playback && playback->isPaused());
    }
}

} // namespace daybook
