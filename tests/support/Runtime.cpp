/*
 * Starts the process-wide services on top of a test platform and stops them again, sound and
 * renderers in the reverse of their starting order.
 */
#include "support/Runtime.h"

#include "display/Lib.h"
#include "display/renderers/RendererUniversal.h"
#include "display/text/TextRendererCache.h"
#include "display/tween/Tweens.h"
#include "effects/ParticleManager.h"
#include "effects/Shaker.h"
#include "effects/SoundManager.h"
#include "effects/SoundPlayer.h"
#include "util/settings/Settings.h"

Runtime::Runtime(std::uint64_t seed) : machine(seed) {
    Lib::init();
    RendererUniversal::init();
    SoundPlayer::init();
    SoundManager::init();
    ParticleManager::init();
    Lib::startTimer();
}

// The platform is a member, so it outlives this body and is still there for each shutdown.
Runtime::~Runtime() {
    SoundManager::shutdown();
    SoundPlayer::shutdown();
    TextRendererCache::shutdown();
    RendererUniversal::shutdown();
    Lib::shutdown();
    Tweens::shutdown();
    Shaker::shakeDuration(0);
    Settings::restoreDefaults();
}

void Runtime::advance(double seconds) {
    // The clock counts milliseconds, so half a second advances it by 500.
    machine.clock().advance(seconds * 1000);
    Tweens::update();
}
