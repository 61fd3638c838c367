/*
 * Keeps one audio source for each clip name and a single stream for music. A clip is loaded when
 * it is first played or when its turn in the queue comes, and both ways go through _preload, so it
 * is loaded once. Music waits in musicNext until update has counted its delay down. The calls
 * other than init and shutdown need the state that init makes.
 */
#include "effects/SoundPlayer.h"

#include "effects/Sfx.h"
#include "platform/Audio.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>

namespace {

constexpr int MUSIC_DELAY_FRAMES = 120;

struct State {
    std::unordered_map<std::string, std::unique_ptr<AudioSource>> sounds;
    std::queue<std::string> loadQueue;
    // Points at a source that the map owns, and is null until that clip has been loaded.
    AudioSource* enemyAmbience = nullptr;

    std::unique_ptr<AudioSource> musicPlayer;
    std::string musicCurrent;
    std::string musicNext;
    double musicVolume = 1;
    int delay = 0;
};

std::optional<State> state;

} // namespace

void SoundPlayer::init() {
    if (!state)
        state.emplace();
}

void SoundPlayer::shutdown() {
    state.reset();
}

void SoundPlayer::update() {
    if (!state->loadQueue.empty()) {
        _preload(state->loadQueue.front());
        // Popped only after the load, which takes the name by reference.
        state->loadQueue.pop();
    }
    // At 0 no music is waiting, so the piece starts just once, on the step from 1 to 0.
    if (state->delay > 0 && --state->delay == 0)
        _playMusic();
}

void SoundPlayer::preload(const std::string& name) {
    state->loadQueue.push(name);
}

void SoundPlayer::play(const std::string& name, double volume, double pan) {
    AudioSource* source = _preload(name);
    if (!source)
        return;
    source->setVolume(volume);
    source->setPan(pan);
    source->play();
}

void SoundPlayer::stop(const std::string& name) {
    const auto found = state->sounds.find(name);
    if (found != state->sounds.end() && found->second)
        found->second->stop();
}

void SoundPlayer::playMusic(std::string_view name, double volume) {
    // A piece that is still waiting is not current yet, so asking for it again starts its wait
    // anew.
    if (name == state->musicCurrent)
        return;
    // This clears the waiting piece and the delay, so it must come before they are set.
    stopMusic();
    state->musicNext = name;
    state->musicVolume = volume;
    state->delay = MUSIC_DELAY_FRAMES;
}

void SoundPlayer::stopMusic() {
    if (state->musicPlayer)
        state->musicPlayer->stop();
    state->musicPlayer.reset();
    state->musicCurrent.clear();
    state->musicNext.clear();
    state->delay = 0;
}

void SoundPlayer::setAmbienceLevel(double level) {
    AudioSource* ambience = state->enemyAmbience;
    // A level given before the clip is loaded is dropped, so the caller has to send it again.
    if (!ambience)
        return;

    ambience->setVolume(level);
    // The loop is started only when it is silent, so repeated calls change its volume without
    // restarting it.
    if (level > 0 && !ambience->isPlaying()) {
        ambience->setLooping(true);
        ambience->play();
    } else if (level <= 0 && ambience->isPlaying()) {
        ambience->stop();
    }
}

AudioSource* SoundPlayer::_preload(const std::string& name) {
    // The entry is made before the load, and a missing clip leaves it null, so later plays do not
    // try to load it again.
    const auto [entry, isNew] = state->sounds.try_emplace(name);
    if (isNew) {
        entry->second = platform().audio().loadClip("sounds/" + name);
        if (name == getTag(Sfx::flyer_ambience))
            state->enemyAmbience = entry->second.get();
    }
    return entry->second.get();
}

void SoundPlayer::_playMusic() {
    // Set even if the stream turns out to be missing, so playMusic does not retry the same piece
    // until the music is stopped or changed.
    state->musicCurrent = std::exchange(state->musicNext, "");
    state->musicPlayer = platform().audio().openStream("music/" + state->musicCurrent);
    if (!state->musicPlayer)
        return;
    state->musicPlayer->setLooping(true);
    state->musicPlayer->setVolume(state->musicVolume);
    state->musicPlayer->play();
}
