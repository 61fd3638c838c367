#pragma once

#include "display/tween/Tween.h"
#include "display/tween/Tweenable.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

// The value that one field of a Target is to reach.
template <class Target>
struct TweenGoal {
    double Target::*field;
    double value;
};

template <class Target>
using TweenGoals = std::vector<TweenGoal<Target>>;

// The tween engine. It runs on real time, in the order in which the tweens were made.
//
//     Tweens::to(label, 0.5, {{Sprite::X, 10}, {Sprite::ALPHA, 1}}).ease(Easing::quadOut).delay(2);
//
// A tween that is halted leaves its fields where they are, and never completes. A duration of 0 or
// less is refused: nothing starts and nothing is halted.
class Tweens {
public:
    // Halts the target's other tweens, including those that are still waiting.
    template <class Target>
    static Tween& to(Target& target, double seconds, const TweenGoals<std::type_identity_t<Target>>& goals) {
        if (seconds > 0)
            stop(target);
        return alongside(target, seconds, goals);
    }

    // Leaves the target's other tweens running.
    template <class Target>
    static Tween& alongside(Target& target, double seconds,
                            const TweenGoals<std::type_identity_t<Target>>& goals) {
        std::vector<Tween::Track> tracks;
        tracks.reserve(goals.size());
        for (const TweenGoal<Target>& goal : goals)
            tracks.push_back({&(target.*goal.field), goal.value});
        return start(target, seconds, std::move(tracks));
    }

    // Nothing halts a timer but the end of its owner.
    static Tween& timer(Tweenable& owner, double seconds);

    // Halts all of the target's tweens, or only those that animate one field of it.
    static void stop(const Tweenable& target);
    static void stop(const Tweenable& target, const double& field);

    static void update();
    static void shutdown();

private:
    friend class Tweenable;

    static Tween& start(Tweenable& target, double seconds, std::vector<Tween::Track> tracks);
    static void forget(const Tweenable& target);

    // In seconds, counted from the millisecond clock's steps, so that it runs on when that clock wraps.
    static double now();

    static inline std::vector<std::unique_ptr<Tween>> _tweens;
    static inline int _lastId = 0;
    static inline std::int64_t _milliseconds = 0;
    static inline int _lastReading = 0;
};
