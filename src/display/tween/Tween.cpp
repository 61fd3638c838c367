/*
 * Moves fields toward their goals as a function of the clock: advance turns the time since
 * creation into a run and a share of that run, apply writes the fields, and finish ends the tween.
 * Setting _over halts it from outside as well, and the object stays in the engine's list until the
 * engine's update removes it.
 */
#include "display/tween/Tween.h"

#include "display/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

Tween::Tween(int targetId, Sprite* sprite, std::vector<Track> tracks, double duration, double now)
    : _targetId(targetId), _sprite(sprite), _tracks(std::move(tracks)), _duration(duration), _createdAt(now) {
}

Tween& Tween::ease(Easing::Curve curve) {
    _curve = curve;
    return *this;
}

Tween& Tween::delay(double seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::repeat(int times) {
    _repeats = times;
    return *this;
}

Tween& Tween::reflect() {
    _reflects = true;
    return *this;
}

Tween& Tween::autoVisible(bool enabled) {
    _autoVisible = enabled;
    // The sprite was revealed when the tween was made, before this call could be chained on, so
    // that is undone here. A sprite that was visible before stays visible.
    if (!enabled && std::exchange(_revealedSprite, false))
        _sprite->visible = false;
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

bool Tween::animates(const double* field) const {
    return std::ranges::any_of(_tracks, [field](const Track& track) { return track.field == field; });
}

bool Tween::fadesSprite() const {
    return _sprite && animates(&(_sprite->*Sprite::ALPHA));
}

void Tween::revealSprite() {
    if (!_sprite || _sprite->visible)
        return;
    _revealedSprite = std::ranges::any_of(_tracks, [this](const Track& track) {
        return track.field == &(_sprite->*Sprite::ALPHA) && track.goal != 0;
    });
    _sprite->visible = _revealedSprite;
}

void Tween::advance(double now) {
    // With a delay of 1 and a duration of 2, 4 seconds after creation give 1.5: halfway through
    // the second run.
    const double runs = (now - _createdAt - _delay) / _duration;
    if (_over || runs < 0)
        return;

    if (!std::exchange(_started, true))
        for (Track& track : _tracks)
            track.start = *track.field;

    // A late last step lands exactly on the end: with 2 repeats, 3.4 runs become run 2 at time 1.
    const bool finished = _repeats != FOREVER && runs >= _repeats + 1;
    const double run = finished ? _repeats : std::floor(runs);
    const double time = finished ? 1 : runs - run;
    const bool backward = _reflects && std::fmod(run, 2) == 1;
    apply(backward ? 1 - time : time);

    if (_onUpdate)
        _onUpdate();
    // The callback may have halted this tween or destroyed its target, and then the sprite must
    // not be touched.
    if (finished && !_over)
        finish();
}

void Tween::apply(double share) {
    if (_tracks.empty())
        return;
    // The goal itself is written at the end, free of rounding, because finish compares the alpha
    // with exactly 0.
    for (const Track& track : _tracks)
        *track.field = share == 1 ? track.goal : track.start + (track.goal - track.start) * _curve(share);
    if (_sprite)
        _sprite->renderer->invalidateTransform();
}

void Tween::finish() {
    _over = true;
    if (_autoVisible && fadesSprite() && _sprite->alpha() == 0)
        _sprite->visible = false;
    if (_onComplete)
        _onComplete();
}
