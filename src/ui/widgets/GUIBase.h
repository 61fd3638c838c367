#pragma once

#include "display/Renderable.h"
#include "display/tween/Tweens.h"

// A panel or a button: it starts hidden, shows and hides by a tween, and lays itself out when the stage
// changes its size. It fades unless it names other values to tween to. An instant change is a very short
// tween.
class GUIBase : public Renderable {
public:
    enum class State { SHOWTRANSITION, HIDETRANSITION, SHOWING, HIDDEN };

    GUIBase() { visible = false; }

    virtual void show(bool instant = false);
    virtual void hide(bool instant = false);

    // Here, jumps to where the widget was heading, which may have moved with the stage's edges.
    virtual void handleResize();

    bool isShowing() const { return _state == State::SHOWING; }
    bool isHidden() const { return _state == State::HIDDEN; }
    bool inTransition() const { return !isShowing() && !isHidden(); }

    // Showing, or on its way there.
    bool isWanted() const { return isShowing() || _state == State::SHOWTRANSITION; }

    // In seconds.
    double durationShow = 1;
    double durationHide = 1;

protected:
    static Point stageSize();
    static double duration(bool instant, double seconds) { return instant ? 0.01 : seconds; }

    virtual TweenGoals<Sprite> getShowValues() const { return {{ALPHA, 1}}; }
    virtual TweenGoals<Sprite> getHideValues() const { return {{ALPHA, 0}}; }
    virtual void handleShowComplete();
    virtual void handleHideComplete();

    // In place of show, for a panel that animates its own contents.
    void showWithoutTween();

private:
    State _state = State::HIDDEN;
};
