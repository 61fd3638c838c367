/*
 * Pins down how a dispatcher keeps and walks its listeners. Ears add their marks to one shared
 * string as they are called, so an expected string shows who was called and in which order. An ear
 * can also carry a single action, which lets a test change the listeners, dispatch again or
 * destroy the dispatcher in the middle of a walk.
 */
#include "display/events/EventDispatcher.h"

#include "display/events/TouchEvent.h"
#include "support/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

// Writes its mark at each call, and at the first one also does what it was told.
struct Ear : EventReceiver {
    Ear(std::string& record, char letter) : heard(record), mark(letter) {}

    void hear() {
        heard += mark;
        // The action is taken out before it runs, so a nested dispatch that reaches this ear again
        // does not repeat it.
        if (const auto action = std::exchange(once, nullptr))
            action();
    }
    void shout() { heard += '!'; }
    void feel(const TouchEvent& event) { heard += std::to_string(event.touchPointID); }

    std::string& heard;
    char mark;
    std::function<void()> once;
};

class EventDispatcherTest : public testing::Test, protected Runtime {
protected:
    void listen(Ear& ear) { source->addEventListener(Event::CHANGE, &ear, &Ear::hear); }
    void leave(Ear& ear) { source->removeEventListener(Event::CHANGE, &ear, &Ear::hear); }

    std::string dispatch() {
        source->dispatchEvent(Event(Event::CHANGE));
        // Empties the record, so that each expectation covers one dispatch.
        return std::exchange(heard, "");
    }

    std::unique_ptr<EventDispatcher> source = std::make_unique<EventDispatcher>();
    // Declared before the ears, which hold references to it.
    std::string heard;
    Ear a{heard, 'a'};
    Ear b{heard, 'b'};
    Ear c{heard, 'c'};
};

TEST_F(EventDispatcherTest, AListenerIsOneMethodOfOneReceiverUnderOneType) {
    source->addEventListener(Event::CHANGE, &a, &Ear::shout);
    source->addEventListener(TouchEvent::TOUCH_END, &c, &Ear::feel);
    listen(a);
    listen(b);
    listen(a);
    // Adding the same method twice makes it heard twice, and another method of the same receiver
    // counts separately.
    EXPECT_EQ(dispatch(), "!aba");

    // Neither this nor the next removal matches a listener, so both do nothing. Leaving with a
    // then removes the earlier of its two entries, and b comes before a.
    leave(c);
    source->removeEventListener(Event::RESIZE, &b, &Ear::hear);
    leave(a);
    EXPECT_EQ(dispatch(), "!ba");

    source->dispatchEvent(TouchEvent(TouchEvent::TOUCH_END, 7, 0, 0));
    EXPECT_EQ(heard, "7");
}

TEST_F(EventDispatcherTest, ATypeStaysKnownOnceItHasHadAListener) {
    // Removing from a type that was never listened to does not make it known.
    leave(a);
    EXPECT_FALSE(source->hasEventListener(Event::CHANGE));
    EXPECT_FALSE(source->dispatchEvent(Event(Event::CHANGE)));
    listen(a);
    leave(a);
    EXPECT_TRUE(source->hasEventListener(Event::CHANGE));
    EXPECT_TRUE(source->dispatchEvent(Event(Event::CHANGE)));
    EXPECT_EQ(heard, "");
}

TEST_F(EventDispatcherTest, AnUnnamedTypeWorksWithAWarning) {
    source->addEventListener(EventType<Event>{""}, &a, &Ear::hear);
    source->dispatchEvent(Event(EventType<Event>{""}));
    EXPECT_EQ(heard, "a");
    EXPECT_TRUE(machine.host().logged("Warning, added listener for unnamed event type"));
}

TEST_F(EventDispatcherTest, ListenersMayChangeTheListWhileItIsWalked) {
    listen(a);
    listen(b);
    a.once = [&] { listen(c); };
    // A listener added during the walk still gets its turn in it.
    EXPECT_EQ(dispatch(), "abc");

    a.once = [&] { source->dispatchEvent(Event(Event::CHANGE)); };
    // The nested walk runs to its end inside a's turn: a, then abc, then the remaining bc.
    EXPECT_EQ(dispatch(), "aabcbc");

    a.once = [&] { leave(a); };
    // One that removes itself costs the next listener its turn in this walk only: b is passed
    // over, then heard again.
    EXPECT_EQ(dispatch(), "ac");
    EXPECT_EQ(dispatch(), "bc");
}

TEST_F(EventDispatcherTest, AListenerEndsWithItsReceiverAndCostsNobodyTheirTurn) {
    auto before = std::make_unique<Ear>(heard, '<');
    auto after = std::make_unique<Ear>(heard, '>');
    for (Ear* ear : {before.get(), &a, &b, after.get()})
        listen(*ear);
    a.once = [&] {
        before.reset();
        after.reset();
        listen(c);
    };
    // Unlike a removal, a destroyed receiver shifts nobody: b keeps its turn, the later ear is
    // dropped unheard, and c still joins.
    EXPECT_EQ(dispatch(), "<abc");

    listen(a);
    EXPECT_EQ(dispatch(), "abca");
}

TEST_F(EventDispatcherTest, AListenerMayDestroyTheDispatcher) {
    listen(a);
    listen(b);
    a.once = [&] { source.reset(); };
    // The walk goes on to b although its dispatcher is gone.
    EXPECT_EQ(dispatch(), "ab");
}

} // namespace
