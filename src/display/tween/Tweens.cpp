#include "display/tween/Tweens.h"

#include "display/Lib.h"
#include "display/Sprite.h"

#include <utility>

Tween& Tweens::timer(Tweenable& owner, double seconds) {
    return start(owner, seconds, {});
}

void Tweens::stop(const Tweenable& target) {
    for (const auto& tween : _tweens)
        if (tween->_targetId == target._id && !tween->_tracks.empty())
            tween->_over = true;
}

void Tweens::stop(const Tweenable& target, const double& field) {
    for (const auto& tween : _tweens)
        if (tween->_targetId == target._id && tween->animates(&field))
            tween->_over = true;
}

void Tweens::update() {
    // Callbacks add to the list, and what they add waits for the next frame. Nothing leaves it meanwhile.
    const double time = now();
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
        _tweens[i]->advance(time);

    // A callback may own a target, whose end walks the list. So the list is whole before any tween goes.
    std::vector<std::unique_ptr<Tween>> over;
    for (auto& tween : _tweens)
        if (tween->_over)
            over.push_back(std::move(tween));
    std::erase(_tweens, nullptr);
}

void Tweens::shutdown() {
    const auto dropped = std::exchange(_tweens, {});
    _milliseconds = 0;
    _lastReading = 0;
}

double Tweens::now() {
    const int reading = Lib::getTimer();
    _milliseconds += Lib::millisecondsBetween(std::exchange(_lastReading, reading), reading);
    return static_cast<double>(_milliseconds) / 1000;
}

Tween& Tweens::start(Tweenable& target, double seconds, std::vector<Tween::Track> tracks) {
    if (target._id == 0)
        target._id = ++_lastId;

    std::unique_ptr<Tween> made(
        new Tween(target._id, dynamic_cast<Sprite*>(&target), std::move(tracks), seconds, now()));
    Tween& tween = *_tweens.emplace_back(std::move(made));
    if (seconds > 0)
        tween.revealSprite();
    else
        tween._over = true;
    return tween;
}

void Tweens::forget(const Tweenable& target) {
    for (const auto& tween : _tweens)
        if (tween->_targetId == target._id)
            tween->_over = true;
}
