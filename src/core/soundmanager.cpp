/*
 * Keeps a map from ids to loaded sounds and plays them on numbered audio channels. Music, ambience
 * and registered voice lines go through replaceSound, which stops the channel, looks the id up,
 * sets the volume and starts the sound with an end callback that emits a SoundManagerEvent.
 * Effects and voice sequences call the audio directly, so they emit nothing. Call init before the
 * first playback, since it sets the starting volumes and reserves the channels.
 */
#include "core/soundmanager.hpp"

#include "core/config.hpp"
#include "engine/engine.hpp"

namespace daybook {

// Every sound is started under pPlaying. It is declared last and so destroyed first, before the
// signal and the sequence that the end callbacks reach through this. The audio and the config are
// held by reference and must outlive the manager.
SoundManager::SoundManager(Engine& engine, const Config& config)
    : pAudio(engine.audio()), pConfig(config), pPlaying(engine) {}

void SoundManager::init() {
    pAudio.setVolume(kAmbienceChannel, pAmbienceVolume);
    pAudio.setVolume(kMusicChannel, pMusicVolume);
    pAudio.setVolume(kVoiceOffChannel, pVoiceOffVolume);
    pAudio.reserveChannels(kEffectsChannel);
}

Sound SoundManager::preload(const std::string& id, const File& file, bool undisposable) {
    const Sound sound = pAudio.load(file);
    if (sound)
        pHandlers[id] = sound;
    else
        pHandlers.erase(id);
    // The flag follows the latest call, so loading an id again without it makes the sound
    // disposable.
    if (undisposable)
        pUnDisposableHandlers.insert(id);
    else
        pUnDisposableHandlers.erase(id);
    return sound;
}

Sound SoundManager::getHandlerById(const std::string& id) const {
    const auto found = pHandlers.find(id);
    return found == pHandlers.end() ? Sound{} : found->second;
}

std::vector<std::string> SoundManager::getLoadedSounds() const {
    std::vector<std::string> ids;
    for (const auto& [id, sound] : pHandlers)
        ids.push_back(id);
    return ids;
}

void SoundManager::dispose() {
    std::erase_if(pHandlers,
                  [this](const auto& entry) { return !pUnDisposableHandlers.contains(entry.first); });
}

void SoundManager::destroy() {
    pAudio.stopAll();
    pHandlers.clear();
    pUnDisposableHandlers.clear();
}

Handle SoundManager::playFX(const std::string& idOrFile, EffectOptions options) {
    if (options.exclusive && pAudio.isPlaying(kEffectsChannel))
        return {};
    if (options.exclusive)
        pAudio.setVolume(kEffectsChannel, 1);
    // A registered id wins over a file of the same name. Any other string is loaded as a file for
    // this one playing and is not registered.
    const Sound sound = pHandlers.contains(idOrFile) ? getHandlerById(idOrFile) : pAudio.load(idOrFile);
    return pAudio.play(
        pPlaying, sound,
        {.channel = options.exclusive ? kEffectsChannel : kAnyChannel, .loops = options.loops});
}

void SoundManager::playAmbience(const std::string& id) {
    forcePlaySound(id, kAmbienceChannel, kForever, pAmbienceVolume);
}

void SoundManager::playMusic(const std::string& id, int loops) {
    // The id stays set after the music ends, so the channel is checked too; otherwise a finished
    // piece could not be started again.
    if (id == pCurrentMusicId && pAudio.isPlaying(kMusicChannel))
        return;
    forcePlaySound(id, kMusicChannel, loops, pMusicVolume);
    pCurrentMusicId = id;
}

Sound SoundManager::forceMusic(const std::string& id, int loops) {
    return replaceSound(id, kMusicChannel, loops, pMusicVolume);
}

void SoundManager::resumeMusic() {
    if (pConfig.getMusicOn())
        pAudio.resume(kMusicChannel);
}

void SoundManager::playVoiceOff(const std::string& id, bool force) {
    if (force || !pAudio.isPlaying(kVoiceOffChannel))
        forcePlaySound(id, kVoiceOffChannel, 0, pVoiceOffVolume);
}

bool SoundManager::directPlayVoiceOff(const std::string& file, const VoiceOptions& options) {
    if (!options.interrupt && pAudio.isPlaying(kVoiceOffChannel))
        return false;
    stopVoiceOff();
    const Sound line =
        pAudio.load(options.folder + options.language.value_or(pConfig.getLanguage()) + "/" + file);
    playAndAnnounce(line, kVoiceOffChannel, 0);
    return static_cast<bool>(line);
}

void SoundManager::playVoiceOffSequence(std::vector<std::string> ids) {
    // The old line is silenced before the list is replaced, because its end callback goes on by
    // position in pVoiceOffSequence.
    pSequenceLine.cancel();
    stopVoiceOff();
    pVoiceOffSequence = std::move(ids);
    speakFrom(0);
}

void SoundManager::speakFrom(std::size_t position) {
    // With ids a, x, b and x not registered, the end of a calls speakFrom(1), which moves on to 2
    // and plays b. The voice option is read again before each line, so switching it off ends the
    // sequence there.
    while (position < pVoiceOffSequence.size() && !getHandlerById(pVoiceOffSequence[position]))
        ++position;
    if (position == pVoiceOffSequence.size() || !pConfig.getVoiceOn())
        return;
    const auto next = [this, position](const SoundEnd& end) {
        if (end.completed)
            speakFrom(position + 1);
    };
    pSequenceLine = pAudio.play(pPlaying, getHandlerById(pVoiceOffSequence[position]),
                                {.channel = kVoiceOffChannel, .onEnd = next});
}

void SoundManager::resumeVoiceOff() {
    if (pConfig.getVoiceOn())
        pAudio.resume(kVoiceOffChannel);
}

void SoundManager::setVoiceOffVolume(double volume) {
    pVoiceOffVolume = volume;
    pAudio.setVolume(kVoiceOffChannel, volume);
}

Sound SoundManager::forcePlaySound(const std::string& id, int channel, int loops, double volume) {
    const Sound sound = replaceSound(id, channel, loops, volume);
    // The sound is started first and then paused, so that resumeMusic or resumeVoiceOff can pick
    // it up once the option is on.
    if (sound && !pConfig.getMusicOn())
        pauseMusic();
    if (sound && !pConfig.getVoiceOn())
        pauseVoiceOff();
    return sound;
}

void SoundManager::pauseAll() {
    pauseMusic();
    pauseAmbience();
    pauseVoiceOff();
    pauseFX();
}

Sound SoundManager::replaceSound(const std::string& id, int channel, int loops, double volume) {
    // The channel is stopped before the lookup, so an unknown id leaves it silent.
    pAudio.stop(channel);
    const Sound sound = getHandlerById(id);
    if (sound) {
        pAudio.setVolume(channel, volume);
        playAndAnnounce(sound, channel, loops);
    }
    return sound;
}

void SoundManager::playAndAnnounce(const Sound& sound, int channel, int loops) {
    const auto announce = [this](const SoundEnd& end) {
        soundManager.emit({end.completed, end.sound, end.channel});
    };
    pAudio.play(pPlaying, sound, {.channel = channel, .loops = loops, .onEnd = announce});
}

} // namespace daybook
