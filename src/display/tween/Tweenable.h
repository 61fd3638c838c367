#pragma once

// Something whose fields a tween may animate. Its tweens and timers end with it.
class Tweenable {
public:
    Tweenable() = default;
    Tweenable(const Tweenable&) = delete;
    Tweenable& operator=(const Tweenable&) = delete;
    virtual ~Tweenable();

private:
    friend class Tweens;

    // Given by the tween engine when it first meets the object, and 0 until then.
    int _id = 0;
};
