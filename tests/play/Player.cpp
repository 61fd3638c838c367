/*
 * Acts out a player's gestures on the driver and checks their effect in the game's state. Placing
 * a room runs from finding a spot through dragging out and fitting to confirming, where the last
 * two rely on the room left pending by the step before. Longer work alternates between moving
 * minions and fast-forwarding until a condition holds. Gestures that may need several tries go
 * through persist(), and a wait that runs out throws, so a test stops at the step that failed.
 */
#include "play/Player.h"

#include "platform/Strings.h"
#include "population/actors/Minion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <stdexcept>

namespace {

// In the stage's units. Rooms are placed near the middle, where the finger stays clear of both bars.
constexpr Point MIDDLE{640, 320};
constexpr Point COMFORTABLE_REACH{400, 100};
constexpr double LONGEST_SWIPE = 200;
constexpr Point HOME_BUTTON{40, 30};
constexpr Point SPARE_FINGER{200, 450};
constexpr Point FINGER_SPACING{60, 0};
constexpr double INTO_COLUMN = 40;

constexpr double MENU_SECONDS = 2;

// Longer than a tap.
constexpr double HOLD_SECONDS = 0.2;

// In game seconds. The warning comes too late for a minion at the far end of the station.
constexpr double TIME_TO_ARM = 40;
constexpr double BETWEEN_ORDERS = 30;
constexpr double PATIENCE = 1800;

constexpr int MAX_ATTEMPTS = 12;

void require(bool holds, std::string_view what) {
    if (!holds)
        throw std::runtime_error(concat("The player gave up on: ", what));
}

// Repeats the action until it has had its effect.
template <class Action>
void persist(std::string_view what, const Player::Condition& isDone, Action action) {
    // Checks before acting, so nothing is done if the condition already holds. Twelve actions are
    // allowed, and the last one still gets its check before the throw.
    for (int attempt = 0; !isDone(); ++attempt) {
        require(attempt < MAX_ATTEMPTS, what);
        action();
    }
}

Point columnOf(TaskType task) {
    return {TaskPicker::getSwipeX(task) + INTO_COLUMN, TaskPicker::getSwipeY()};
}

} // namespace

Player::Player(GameDriver& driver) : _driver(driver), _planner(driver.build()) {
    driver.machine.graphics().recording = false;
    // Messages shown before this point are not in the list, so the player has to exist before
    // those that a test wants to read.
    driver.game().gui->tutorial.bar.addEventListener(MessageBarEvent::SHOW, this, &Player::handleMessage);
}

void Player::choose(std::string_view label) {
    _driver.runSeconds(MENU_SECONDS);
    _driver.tap(locate(label));
}

void Player::startNewGame(std::string_view mode) {
    // Asked before the menu is touched, while the station is still the old one.
    const bool overwrites = !station().minions.empty();
    choose("new game");
    choose(mode);
    if (overwrites)
        choose("yes");
    waitForPlay();
}

void Player::resume() {
    choose("resume game");
    waitForPlay();
}

void Player::goHome() {
    _driver.tap(HOME_BUTTON);
    waitUntil(
        "the title menu", [this] { return _driver.game().gui->menu.isShowing(); }, MENU_SECONDS);
}

bool Player::sees(std::string_view text) {
    // Recording is on for a single frame, and findText() searches what was drawn in it. This lets
    // locate() search again without running the game further.
    _driver.machine.graphics().recording = true;
    _driver.runFrames();
    _driver.machine.graphics().recording = false;
    return _driver.findText(text).has_value();
}

Point Player::locate(std::string_view text) {
    require(sees(text), concat("finding \"", text, "\" on the screen"));
    return *_driver.findText(text);
}

void Player::read(std::string_view start) {
    waitUntil(start, [&] {
        return std::ranges::any_of(_messages,
                                   [&](const auto& message) { return message.starts_with(start); });
    });
}

void Player::dragOut(CellType type, const Footprint& near) {
    bringIntoView(near.front());
    _driver.drag(locate(Settings::getRoomName(type)), MIDDLE);
    require(_driver.build().room() && _driver.build().room()->type() == type, "dragging a room out");
}

void Player::fit(const Footprint& spot) {
    Point finger = _driver.onStage(pendingRoom().front());
    _driver.press(finger);
    // Held for longer than a tap, because a tap on the pending room is what confirms it.
    _driver.runSeconds(HOLD_SECONDS);

    const auto fits = [&] { return pendingRoom() == spot; };
    persist("fitting a room in", fits, [&] {
        // The finger moves by the gap on the stage: with the room at x 640 and the spot at 700, it
        // goes 60 to the right. While the shapes differ, a tap of the second finger asks for
        // another turn, and the room is measured afresh.
        if (haveSameShape(pendingRoom(), spot)) {
            finger += _driver.onStage(spot.front()) - _driver.onStage(pendingRoom().front());
            _driver.moveTo(finger);
        } else {
            _driver.press(SPARE_FINGER, 1);
            _driver.lift(1);
        }
    });
    _driver.lift();
}

const Room& Player::confirm() {
    const Footprint spot = pendingRoom();
    _driver.tap(_driver.onStage(spot.front()));
    require(footprintOf(*station().rooms.back()) == spot, "confirming a room");
    _driver.runSeconds(HOLD_SECONDS);
    return *station().rooms.back();
}

const Room& Player::place(CellType type) {
    const Footprint spot = makeSpaceFor(type);
    dragOut(type, spot);
    fit(spot);
    return confirm();
}

Footprint Player::makeSpaceFor(CellType type) {
    std::optional<Footprint> spot;
    const auto findsSpot = [&] { return (spot = _planner.findSpot(type)).has_value(); };
    persist("finding a spot", findsSpot, [&] {
        // Placing a corridor comes back here with the floor type, which throws when it finds no
        // spot, so the recursion ends one level down.
        require(type != CellType::floor, "a station that is walled in");
        place(CellType::floor);
    });
    return *spot;
}

void Player::moveMinion(TaskType from, TaskType to) {
    _driver.drag(columnOf(from), columnOf(to));
}

void Player::waitUntil(std::string_view what, const Condition& isMet, double maxSeconds) {
    require(_driver.runUntil(isMet, maxSeconds), what);
}

bool Player::fastForward(const Condition& isMet, double maxGameSeconds) {
    constexpr std::array FINGERS{0, 1, 2};
    const double deadline = station().core->age + maxGameSeconds;
    for (const int finger : FINGERS)
        _driver.press(SPARE_FINGER + FINGER_SPACING * finger, finger);
    _driver.runSeconds(HOLD_SECONDS);

    // Too short a wait to reach the deadline at the normal speed.
    const auto isOver = [&] { return isMet() || station().core->age > deadline || !station().alive(); };
    // For 30 game seconds it waits 15. Passing the deadline in that time takes more than double
    // speed, so fingers that failed to speed up the game lead to a throw.
    waitUntil("fast-forwarding", isOver, maxGameSeconds / 2);
    for (const int finger : FINGERS)
        _driver.lift(finger);
    return isMet();
}

void Player::workUntil(std::string_view what, const Roster& roster, const Condition& isMet) {
    const double deadline = station().core->age + PATIENCE;
    while (!isMet()) {
        require(station().alive() && station().core->age < deadline, what);
        const bool defends = isThreatened();
        assign(defends ? Roster{TaskType::weapons} : roster);
        // Stops early when a threat begins or ends, so that the crew gets new orders at once.
        // Otherwise they are renewed after 30 game seconds.
        fastForward([&] { return isMet() || isThreatened() != defends; }, BETWEEN_ORDERS);
    }
}

void Player::handleMessage() {
    // Markup takes the place of the blanks around a word.
    static const std::regex tag("<[^>]*>");
    _messages.push_back(std::regex_replace(_driver.game().gui->tutorial.bar.message(), tag, " "));
}

void Player::waitForPlay() {
    waitUntil(
        "leaving the menu", [this] { return !_driver.game().gui->inMenu(); }, MENU_SECONDS);
}

Footprint Player::pendingRoom() const {
    require(_driver.build().room(), "a room that has gone from under the finger");
    return footprintOf(*_driver.build().room());
}

void Player::bringIntoView(CellPos cell) {
    const auto wayToMiddle = [&] { return MIDDLE - _driver.onStage(cell); };
    const auto isInView = [&] {
        return std::abs(wayToMiddle().x) < COMFORTABLE_REACH.x &&
               std::abs(wayToMiddle().y) < COMFORTABLE_REACH.y;
    };
    persist("panning", isInView, [&] {
        Point swipe = wayToMiddle();
        // If the view follows the finger, a cell 600 to the right of the middle comes to 400 and
        // then to 200. The bound is strict, so 400 still needs the second swipe.
        swipe.normalize(std::min(swipe.length(), LONGEST_SWIPE));
        _driver.drag(MIDDLE, MIDDLE + swipe);
    });
}

void Player::assign(const Roster& roster) {
    // By task: how many more it has than it should.
    std::array<int, COUNT<TaskType>> surplus{};
    std::size_t next = 0;
    for (const Minion* minion : station().minions) {
        ++surplus[indexOf(minion->task->type)];
        // Three idle minions under a roster of construction and weapons give idle 3, construction
        // -1 and weapons -2, hence three swipes. The last entry serves those beyond the list, so
        // the roster must not be empty.
        --surplus[indexOf(roster[std::min(next++, roster.size() - 1)])];
    }

    for (const TaskType from : TaskManager::taskTypes)
        for (const TaskType to : TaskManager::taskTypes)
            for (; surplus[indexOf(from)] > 0 && surplus[indexOf(to)] < 0; ++surplus[indexOf(to)]) {
                moveMinion(from, to);
                --surplus[indexOf(from)];
            }
}

bool Player::isThreatened() const {
    const EnemyManager& waves = *_driver.game().enemies;
    const bool canDefend = _driver.game().tasks->tasks()[indexOf(TaskType::weapons)].available;
    // After a completed wave, a cooldown of 39 counts as a threat and 40 does not. While the
    // weapons task is unavailable, the crew goes on with its work.
    return canDefend && waves.wave() >= 0 && (!waves.waveIsCompleted() || waves.cooldown() < TIME_TO_ARM);
}
