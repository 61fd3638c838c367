#pragma once

#include "display/tween/Easing.h"

#include <functional>
#include <vector>

class Sprite;

// One animation, or a plain timer when it has no fields. Tweens makes it; the calls below shape it and
// are chained straight onto that. It sets off from the values that it finds when its delay is over.
//
// A sprite that fades in turns visible as soon as the tween is made, and one that fades to nothing turns
// invisible at the end.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween& ease(Easing::Curve curve);
    Tween& delay(double seconds);

    // Runs this many more times. Reflected, every other run goes backward.
    Tween& repeat(int times = FOREVER);
    Tween& reflect();
    Tween& autoVisible(bool enabled);

    // A callback may start and stop tweens, and destroy their targets.
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

private:
    friend class Tweens;

    struct Track {
        double* field;
        double goal;
        double start = 0;
    };

    Tween(int targetId, Sprite* sprite, std::vector<Track> tracks, double duration, double now);

    bool animates(const double* field) const;
    bool fadesSprite() const;
    void revealSprite();
    void advance(double now);
    void apply(double share);
    void finish();

    int _targetId;
    Sprite* _sprite;
    std::vector<Track> _tracks;
    double _duration;
    double _createdAt;
    double _delay = 0;
    Easing::Curve _curve = Easing::expoOut;
    int _repeats = 0;
    bool _reflects = false;
    bool _autoVisible = true;
    bool _revealedSprite = false;
    bool _started = false;
    bool _over = false;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};
