/*
 * Plays effects, music and ambience into a recording audio device and checks which clips are
 * loaded, how loud they are and when they sound. SoundManager decides what to play, and
 * SoundPlayer::update() is the frame tick that loads clips one by one and counts down the silence
 * before music. Time is therefore measured in frames. The device keeps every sound ever played as
 * well as those still playing, so a test can tell a restart from a change of volume.
 */
#include "effects/SoundManager.h"

#include "effects/PositionalSound.h"
#include "effects/SoundPlayer.h"
#include "support/Runtime.h"
#include "util/settings/Settings.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr int MUSIC_DELAY = 120;

class SoundManagerTest : public testing::Test, protected Runtime {
protected:
    // The manager holds on to the view it was given, which is a local of one test, so the pointer
    // must be cleared before the next test runs.
    ~SoundManagerTest() override { SoundManager::setRenderManager(nullptr); }

    static void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            SoundPlayer::update();
    }

    TestAudio& audio = machine.audio();
};

TEST_F(SoundManagerTest, LoadsEveryShippedClipOnceAndOneEachFrame) {
    frames(2);
    // Playing a clip whose turn has not come loads it on the spot, and the queue must then skip
    // it.
    SoundManager::play(Sfx::menu_hover);
    EXPECT_THAT(audio.loaded, ElementsAre("sounds/room_move", "sounds/room_rotate", "sounds/menu_hover"));

    frames(63);
    std::vector<std::string> shipped;
    for (const auto& file : std::filesystem::directory_iterator(TOVIMARNET_ASSETS "/sounds"))
        shipped.push_back("sounds/" + file.path().stem().string());
    // The comparison ignores order but not repeats, so both a clip loaded twice and a shipped file
    // that nothing loads would fail here.
    EXPECT_THAT(audio.loaded, testing::UnorderedElementsAreArray(shipped));
}

TEST_F(SoundManagerTest, PlaysAllVariantsButNeverOneTwiceRunning) {
    for (int i = 0; i < 500; ++i)
        SoundManager::play(Sfx::flyer_die, 0.5, -0.25);

    std::set<std::string> variants;
    std::string last;
    for (const Sound& sound : audio.played) {
        // Each path is compared with the one before it. The effect has a loudness of 0.9 of its
        // own, so a request of 0.5 comes out as 0.45.
        ASSERT_THAT(sound, FieldsAre(testing::Ne(last), DoubleEq(0.45), -0.25, false, false));
        // Records the variant and remembers it for the next comparison in one step.
        variants.insert(last = sound.path);
    }
    EXPECT_EQ(variants.size(), 12u);
}

TEST_F(SoundManagerTest, AnEffectHasOneVoiceThatCanBeStopped) {
    // Stopping an effect that has not been played must do nothing.
    SoundManager::stop(Sfx::ending);
    SoundManager::play(Sfx::ending);
    // The second play takes the place of the first instead of sounding on top of it.
    SoundManager::play(Sfx::ending);
    EXPECT_THAT(audio.playing(), ElementsAre(FieldsAre("sounds/ending", 1, 0, false, false)));
    SoundManager::stop(Sfx::ending);
    EXPECT_THAT(audio.playing(), IsEmpty());
}

TEST_F(SoundManagerTest, PlacesASoundByWhereItIsOnTheScreen) {
    // Its grid runs from -1 to 1 across the screen.
    struct : WorldView {
        Point gridToScreen(Point& grid) const override { return {(grid.x + 1) * 640, (grid.y + 1) * 360}; }
        double zoom() const override { return level; }
        double level = 0;
    } view;
    SoundManager::setRenderManager(&view);

    // Beyond the edge the volume sinks to 0.5 and no further, as -1.5 and -3 show, and the pan
    // stays within 0.9. A zoom of 0.5 lowers the volume to 0.6, so the far corner gets 0.5 * 0.6 =
    // 0.3.
    const struct {
        Point place;
        double zoom, volume, pan;
    } cases[] = {{{0, 0}, 4, 1, 0},        {{-0.5, 0.9}, 0.5, 0.6, -0.225}, {{1, 0}, 2.25, 0.7, 0.9},
                 {{0, 1.1}, 4, 0.6561, 0}, {{-1.5, 0}, 4, 0.5, -0.9},       {{0, -3}, 4, 0.5, 0},
                 {{40, 40}, 0.5, 0.3, 0.9}};
    for (const auto& [place, zoom, volume, pan] : cases) {
        view.level = zoom;
        SoundManager::playPositional(Sfx::minion_die, place);
        // The factor 0.4 is the effect's own loudness, applied on top of the one from its place.
        EXPECT_NEAR(audio.played.back().volume, 0.4 * volume, 1e-9) << place.x << ", " << place.y;
        EXPECT_NEAR(audio.played.back().pan, pan, 1e-9) << place.x << ", " << place.y;
    }
}

TEST_F(SoundManagerTest, EachModesPieceStartsAfterASilenceAndThenPlaysOn) {
    const std::tuple<int, std::string, double> cases[] = {{Settings::MODE_NORMAL, "music/normal", 1},
                                                          {Settings::MODE_PLUS, "music/plus", 0.7},
                                                          {Settings::MODE_ZEN, "music/zen", 0.8},
                                                          {7, "music/normal", 1}};
    for (const auto& [mode, path, volume] : cases) {
        Settings::GAME_MODE = mode;
        // The second request comes one frame before the end of the silence and begins it anew. In
        // later rounds the first request also has to end the previous mode's piece.
        for (int request = 0; request < 2; ++request) {
            SoundManager::startMusic();
            frames(MUSIC_DELAY - 1);
            EXPECT_THAT(audio.playing(), IsEmpty());
        }
        frames(1);
        // Asking again for the piece that is already playing must not restart it, as the count of
        // played sounds at the end confirms.
        SoundManager::startMusic();
        EXPECT_THAT(audio.playing(), ElementsAre(FieldsAre(path, volume, 0, true, true)));
        frames(MUSIC_DELAY);
    }
    EXPECT_EQ(audio.played.size(), std::size(cases));
}

TEST_F(SoundManagerTest, SwitchingMusicOffSilencesAWaitingPieceAsWellAsAPlayingOne) {
    // The first round stops the music one frame before it would start and the second while it
    // plays. The third shows that it can still come back afterwards.
    for (const int waited : {MUSIC_DELAY - 1, MUSIC_DELAY, MUSIC_DELAY}) {
        Settings::MUSIC_ENABLED = true;
        SoundManager::startMusic();
        frames(waited);
        EXPECT_EQ(audio.isPlaying("music/normal"), waited == MUSIC_DELAY);

        Settings::MUSIC_ENABLED = false;
        SoundManager::stopMusic();
        // With the setting off, a request to start must not even begin the countdown.
        SoundManager::startMusic();
        frames(2 * MUSIC_DELAY);
        EXPECT_THAT(audio.playing(), IsEmpty());
    }
}

TEST_F(SoundManagerTest, TheAmbienceLoopsAtItsLevelOnceItHasBeenLoaded) {
    // Without its clip the call has no effect and is not remembered, so the level is set again
    // after loading.
    SoundManager::setAmbienceLevel(1);
    EXPECT_THAT(audio.playing(), IsEmpty());

    frames(65);
    for (const double level : {1.0, 0.5}) {
        SoundManager::setAmbienceLevel(level);
        EXPECT_THAT(audio.playing(),
                    ElementsAre(FieldsAre("sounds/flyer_ambience", DoubleEq(0.2 * level), 0, true, false)));
    }
    // A new level changes the volume of the running loop, and the single entry shows that the loop
    // was not started twice.
    EXPECT_EQ(audio.played.size(), 1u);
    SoundManager::setAmbienceLevel(0);
    EXPECT_THAT(audio.playing(), IsEmpty());
}

TEST_F(SoundManagerTest, MissingClipsAreSilentAndAreNotAskedForAgain) {
    audio.hasDevice = false;
    SoundManager::startMusic();
    // Long enough for the queue to try every clip and for the music to be asked for, so all
    // failures have happened before the list is emptied.
    frames(MUSIC_DELAY);
    audio.loaded.clear();

    for (const Sfx sfx : allValues<Sfx>()) {
        SoundManager::play(sfx);
        SoundManager::stop(sfx);
    }
    SoundManager::setAmbienceLevel(1);
    SoundManager::stopMusic();
    EXPECT_THAT(audio.loaded, IsEmpty());
}

} // namespace
