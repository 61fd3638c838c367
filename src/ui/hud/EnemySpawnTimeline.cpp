/*
 * Draws the wave bar anew on each render, and slides a message past when a wave starts or is
 * completed. The bar takes its progress from the enemy manager and keeps none itself, while the
 * message runs on events and tweens alone.
 */
#include "ui/hud/EnemySpawnTimeline.h"

#include "platform/Strings.h"
#include "population/EnemyManager.h"
#include "station/GameEvents.h"
#include "ui/hud/TaskPicker.h"
#include "util/settings/Settings.h"

namespace {

// The ends slant by as much as the bar is high.
constexpr double BAR_H = 14;
constexpr double GAP_TO_COUNTERS = 10;

} // namespace

EnemySpawnTimeline::EnemySpawnTimeline(EnemyManager& enemies)
    : _enemies(enemies), _text(FontSettings::getDefaultTextField(20, 0xBC1A1B, 500)) {
    _text.setPosition(10, -25);
    _text.setAlpha(0);
    addChild(_text);

    enemies.addEventListener(EnemyEvent::WAVE_COMPLETE, this, &EnemySpawnTimeline::handleWaveComplete);
    enemies.addEventListener(EnemyEvent::WAVE_START, this, &EnemySpawnTimeline::handleWaveStart);
}

void EnemySpawnTimeline::render() {
    // Cleared before the mode is checked, so that no old bar is left standing in zen mode.
    renderer->clearGraphics();
    if (Settings::GAME_MODE == Settings::MODE_ZEN)
        return;

    const double end = Settings::STAGE_W - TaskPicker::MARGIN_R - GAP_TO_COUNTERS;
    // With a progress of 0.25 and an end of 1000, the seam is at 250 on top and 236 at the bottom.
    const double seam = _enemies.progress() * end;
    renderer->drawQuad(Settings::COLOR_ENEMY, 0.9, {{{0, 0}, {seam, 0}, {0, BAR_H}, {seam - BAR_H, BAR_H}}});
    renderer->drawQuad(Settings::COLOR_OUTLINE, 0.25,
                       {{{seam, 0}, {end, 0}, {seam - BAR_H, BAR_H}, {end - BAR_H, BAR_H}}});
}

TweenGoals<Sprite> EnemySpawnTimeline::getShowValues() const {
    return {{Y, stageSize().y - 103}};
}

TweenGoals<Sprite> EnemySpawnTimeline::getHideValues() const {
    return {{Y, stageSize().y}};
}

void EnemySpawnTimeline::handleWaveStart() {
    announce(_enemies.wave(), "");
}

void EnemySpawnTimeline::handleWaveComplete() {
    announce(_enemies.completedWave(), "completed");
}

void EnemySpawnTimeline::announce(int wave, std::string_view news) {
    const int count = EnemyManager::getWaveEnemyCount(wave);
    // Waves are counted from 0, so wave 2 is announced as "wave 3".
    _text.setText(concat("wave ", wave + 1, " ", news, " (", count, count > 1 ? " enemies" : " enemy", ") "));
    tweenText();
}

void EnemySpawnTimeline::tweenText() {
    _text.setX(-20);
    // This replaces a message that is still under way, and the second tween then has to join it.
    // The text is in at 2 s, rests until 5 s and is gone at 7 s.
    Tweens::to(_text, 2, {{X, 10}, {ALPHA, 1}}).ease(Easing::quadOut);
    Tweens::alongside(_text, 2, {{X, 30}, {ALPHA, 0}}).ease(Easing::quadIn).delay(5);
}
