/*
 * Runs the game frame by frame. Draws are cleared as each frame begins, so after several frames
 * only the last one's draws are left to read.
 */
#include "support/TestPlatform.h"

void TestPlatform::beginFrame() {
    _graphics.draws.clear();
    _input.beginFrame();
}

void TestPlatform::runFrames(Behaviour& behaviour, int count) {
    for (int frame = 0; frame < count; ++frame) {
        _clock.advance(FRAME_MILLISECONDS);
        beginFrame();
        behaviour.update();
        behaviour.render();
    }
}

void TestPlatform::setRecording(bool recording) {
    _graphics.recording = recording;
    _audio.recording = recording;
    _host.recording = recording;
}
