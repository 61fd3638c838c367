/*
 * Keeps the clip names and the volume of each effect, as read from the sounds text, and passes
 * them to SoundPlayer. Playing needs init first, and init in turn needs a SoundPlayer that is
 * already set up, because reload queues clips there. The front of an effect's list is the clip to
 * play next, and play moves it back afterward.
 */
#include "effects/SoundManager.h"

#include "display/geometry/Math.h"
#include "effects/PositionalSound.h"
#include "effects/SoundPlayer.h"
#include "platform/Strings.h"
#include "util/ArrayTools.h"
#include "util/settings/Settings.h"
#include "util/settings/SoundSettingsLoader.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Effect {
    // The front one plays next.
    std::vector<std::string> sounds;
    double volume = 1;
};

struct State {
    SoundSettingsLoader volumes;
    std::array<Effect, COUNT<Sfx>> effects;
};

std::unique_ptr<State> state;

Effect& effectOf(Sfx sfx) {
    return state->effects[indexOf(sfx)];
}

std::vector<std::string> variantsOf(std::string_view name) {
    // A count of 3 gives the name with 1, 2 and 3 appended, while a count below 2 gives the bare
    // name. The list is therefore never empty, which front() and rotateVariants rely on.
    const int count = truncateToInt(state->volumes.getValue(concat("multisound_", name)));
    if (count < 2)
        return {std::string(name)};

    std::vector<std::string> variants;
    for (int number = 1; number <= count; ++number)
        variants.push_back(concat(name, number));
    return variants;
}

// Sends the front variant to any place but the front.
void rotateVariants(std::vector<std::string>& sounds) {
    const std::size_t last = sounds.size() - 1;
    // With a single sound the place is held at 0 and nothing moves. With A, B, C, place 1 gives B,
    // A, C and place 2 gives B, C, A.
    const std::size_t place = std::min(randomIndex(last) + 1, last);
    std::rotate(sounds.begin(), sounds.begin() + 1, sounds.begin() + static_cast<std::ptrdiff_t>(place) + 1);
}

} // namespace

void SoundManager::init() {
    if (state)
        return;
    state = std::make_unique<State>();
    reload();
}

void SoundManager::shutdown() {
    state.reset();
}

void SoundManager::reload() {
    // This comes first, since the variant counts and the volumes below are read from it.
    state->volumes.reload();
    for (const Sfx sfx : allValues<Sfx>()) {
        Effect& effect = effectOf(sfx);
        effect = {variantsOf(getTag(sfx)), state->volumes.getValue(getTag(sfx))};
        for (const std::string& sound : effect.sounds)
            SoundPlayer::preload(sound);
        ArrayTools::shuffle(effect.sounds);
    }
}

void SoundManager::setRenderManager(const WorldView* view) {
    // The view is not owned, so it has to be cleared with null before it is destroyed.
    PositionalSound::render = view;
}

void SoundManager::play(Sfx sfx, double volume, double pan) {
    Effect& effect = effectOf(sfx);
    SoundPlayer::play(effect.sounds.front(), volume * effect.volume, pan);
    rotateVariants(effect.sounds);
}

void SoundManager::playAtGridPos(Sfx sfx, double x, double y) {
    const SoundPosition position = PositionalSound::getPosition(x, y);
    play(sfx, position.volume, position.pan);
}

void SoundManager::stop(Sfx sfx) {
    // After play the front is already the next variant, so this finds the sounding clip only when
    // there is just one.
    SoundPlayer::stop(effectOf(sfx).sounds.front());
}

void SoundManager::startMusic() {
    if (!Settings::MUSIC_ENABLED)
        return;
    // Game::init asks for music before its reset has checked the mode, so an invalid one is
    // replaced by the normal mode here too.
    const int mode = Settings::isGameMode(Settings::GAME_MODE) ? Settings::GAME_MODE : Settings::MODE_NORMAL;
    const std::string_view piece = Settings::getGameModeName(mode);
    SoundPlayer::playMusic(piece, state->volumes.getValue(piece));
}

void SoundManager::stopMusic() {
    SoundPlayer::stopMusic();
}

void SoundManager::setAmbienceLevel(double level) {
    SoundPlayer::setAmbienceLevel(effectOf(Sfx::flyer_ambience).volume * level);
}
