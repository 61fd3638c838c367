/*
 * Drives a complete game with random but repeatable input and throws as soon as something is
 * broken. Each turn of play picks a habit by weight, and the habit sends input events and lets
 * frames pass through wait. That is where everything meets: before a frame a mishap may strike,
 * and after it the game, its latest save and the tally are looked at. Since a mishap may restart
 * the game between two events of one gesture, places are kept as plain points and the station is
 * asked for anew.
 */
#include "stress/Monkey.h"

#include "display/Lib.h"
#include "display/Stage.h"
#include "population/actors/Minion.h"
#include "support/LateGame.h"
#include "support/SaveFile.h"
#include "support/SavedStation.h"
#include "support/Soundness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int STARTS = 4;
// Also serves as the number of modes: count(LATE_GAME_START) gives 0, 1 or 2.
constexpr int LATE_GAME_START = 3;

// One frame in fifty on average, drawn in wait before the frame runs.
constexpr double MISHAPS_PER_FRAME = 0.02;
constexpr int FRAMES_BETWEEN_INSPECTIONS = 20;
constexpr long MAX_FRAMES_OUT_OF_PLAY = 10'000;

constexpr int MAIN_FINGER = 0;
constexpr int SECOND_FINGER = 1;
// Stray events choose among all of these, the two that gestures use included, which is how they
// cut a gesture short.
constexpr int FINGERS = 5;

constexpr std::array<Screen, 5> USUAL_SCREENS{
    {{1280, 720, 96}, {1920, 1080, 96}, {2560, 1600, 280}, {1024, 768, 132}, {800, 1280, 200}}};
constexpr std::array<Screen, 7> ODD_SCREENS{{{0, 0, 0},
                                             {1, 1, 96},
                                             {190, 120, 96},
                                             {480, 320, 160},
                                             {3, 4000, 96},
                                             {5000, 2, 96},
                                             {16384, 16384, 600}}};

// Holds copies and not the sprite, so a list of buttons stays usable while frames run and the
// display changes.
struct Button {
    std::string label;
    Point place;
};

// Walks the tree depth first, a parent before its children. A sprite that is hidden or deaf to the
// mouse takes its whole branch out of the list. Whether something else covers a button is not
// considered.
void findButtons(const Sprite& sprite, std::vector<Button>& buttons) {
    if (!sprite.visible || !sprite.mouseEnabled)
        return;
    if (const auto* target = dynamic_cast<const Renderable*>(&sprite);
        target && target->clickBox().width > 0) {
        const Rectangle& box = target->clickBox();
        const auto* labelled = dynamic_cast<const TextButton*>(target);
        // A target without text gets an empty label: tapButton passes it over, but pressAnyButton
        // can still choose it.
        buttons.push_back({labelled ? labelled->text() : "",
                           sprite.localToGlobal({box.x + box.width / 2, box.y + box.height / 2})});
    }
    for (const Sprite* child : sprite.children())
        findButtons(*child, buttons);
}

std::vector<Button> visibleButtons() {
    std::vector<Button> buttons;
    findButtons(Lib::stage(), buttons);
    return buttons;
}

bool isBetweenTheBars(Point place) {
    return place.x > 0 && place.x < Settings::STAGE_W && place.y > Settings::GUI_TOP_END &&
           place.y < Settings::STAGE_H - Settings::GUI_BOTTOM_HEIGHT;
}

// Gestures are thought out in stage units and converted for each event, so a change of scale
// between two events counts at once.
Point toPixels(Point place) {
    return place * Settings::SCREEN_SCALING;
}

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// Names only the first fault, after the word that tells the running station from a saved one.
void requireSound(const Station& station, std::string_view which) {
    if (const std::vector<std::string> faults = findFaults(station); !faults.empty())
        throw std::runtime_error(concat("the ", which, " station has ", faults.front()));
}

} // namespace

// The monkey draws from the complement of the seed, so that it and the driver do not start from
// the same number.
Monkey::Monkey(std::uint64_t seed, Tally& tally) : _random(~seed), _driver(seed), _tally(tally) {
    _driver.machine.setRecording(false);

    // Half of the monkeys have earned the other modes, and the rest have that mission before them.
    if (chance(0.5)) {
        _driver.launch();
        _driver.quit();
        // Written after quit, so that nothing the first run saves can replace it, and before the
        // launch below.
        SaveFile::set("missions", SaveFile::missionRecord({MissionType::researchAnyMonolith}));
    }

    // Seed 6 gives 2 and a new game in that mode; seed 7 gives 3, the late game, in a mode drawn
    // at random.
    const int start = static_cast<int>(seed % STARTS);
    _driver.launchNewGame(start == LATE_GAME_START ? count(LATE_GAME_START) : start);
    if (start == LATE_GAME_START) {
        LateGame::build(_driver.build());
        _driver.game().enemies->reset();

        // Some crews are tough enough to win the battle that they start in.
        const double health = pick(std::array{1, 10, 100});
        for (Minion* minion : _driver.station().minions)
            minion->hp = minion->maxHp = health;
    }
}

// The limit counts frames since the monkey was made, not since this call. A gesture is never
// broken off for it, so play may run somewhat past it.
void Monkey::play(long frames) {
    while (_frame < frames) {
        // Chosen once a turn, so that press, moveTo and lift of one gesture all go to the same
        // device.
        _usesMouse = chance(0.3);
        // In the other turns, whatever is still held, such as the space key, stays down into the
        // next gesture.
        if (chance(0.5))
            letGoOfEverything();
        if (chance(0.2))
            _driver.machine.host().setScreen(pick(USUAL_SCREENS));

        if (_driver.game().gui->inMenu())
            indulge({{5, &Monkey::resume},
                     {6, &Monkey::pressAnyButton},
                     {1, &Monkey::scribble},
                     {2, &Monkey::dawdle},
                     {_driver.station().alive() ? 0.0 : 8.0, &Monkey::startNewGame}});
        else if (!_driver.station().alive())
            indulge({{1, &Monkey::startNewGame}, {1, &Monkey::buildRoom}, {1, &Monkey::pressAnyButton}});
        else
            indulge({{30, &Monkey::buildRoom},
                     {5, &Monkey::meddleWithRoom},
                     {20, &Monkey::assignCrew},
                     {12, &Monkey::fastForward},
                     {10, &Monkey::lookAtStation},
                     {5, &Monkey::scribble},
                     {3, &Monkey::pinch},
                     {2, &Monkey::pressAnyButton},
                     {2, &Monkey::dawdle}});
    }
}

// Draws a habit in proportion to its weight. In a menu with a living station the weights are 5, 6,
// 1, 2 and 0, in total 14: a draw of 0.5 makes the lot 7, resume leaves 2, and the next 6 takes it
// below zero, so pressAnyButton is done. A weight of 0 switches a habit off.
void Monkey::indulge(std::initializer_list<Habit> habits) {
    double total = 0;
    for (const Habit& habit : habits)
        total += habit.weight;

    double lot = _random.next() * total;
    for (const Habit& habit : habits) {
        lot -= habit.weight;
        if (lot < 0)
            return (this->*habit.act)();
    }
}

void Monkey::buildRoom() {
    constexpr int ATTEMPTS = 8;
    constexpr double CORRIDOR_SLOT_X = 200;

    // Without corridors there is soon no place left for a door.
    const Station& station = _driver.station();
    const auto corridors = std::ranges::count(station.rooms, CellType::floor, &Room::type);
    // With a roomCount of 9 the bound is 4, so up to four corridors still call for another one.
    const bool needsCorridor = corridors <= 1 + station.roomCount() / 3;
    press({needsCorridor ? CORRIDOR_SLOT_X : _random.range(CORRIDOR_SLOT_X, Settings::STAGE_W),
           Settings::GUI_TOP_END / 2.0});
    Point finger = RenderManager::stageCenter();
    moveTo(finger);
    wait(10);

    // Gives up early when no room is pending, since the press may have missed or a mishap may have
    // taken the room away.
    for (int attempt = 0; attempt < ATTEMPTS && _driver.build().room() && !_driver.build().canBuild();
         ++attempt) {
        if (chance(0.3))
            tapSecondFinger();
        // Sought after the second finger's tap, so that it fits the room as that tap left it.
        // Without a spot the finger stays where it is.
        finger = findSpotForRoom(finger).value_or(finger);
        moveTo(finger);
    }
    lift();
    wait(2);

    if (chance(0.2))
        tap(finger);
    else
        tapButton(_driver.build().canBuild() ? "build room" : "cancel");
}

void Monkey::meddleWithRoom() {
    const Room& room = *pick(_driver.station().rooms);
    // The room is used only to work out the place; the tap runs frames, after which the reference
    // may be stale.
    tap(_driver.onStage(room.entrance->getPosition()));
    wait(2);
    tapButton(pick(std::array{"disassemble", "cancel", "prioritize"}));
}

void Monkey::assignCrew() {
    const auto column = [](TaskType task) {
        return Point{TaskPicker::getSwipeX(task) + 10, TaskPicker::getSwipeY()};
    };
    const Station& station = _driver.station();
    // pick needs a list that is not empty, and the whole crew may be dead. Starting from a
    // member's own task means that the column had someone in it.
    const TaskType from = station.minions.empty() ? TaskType::idle : pick(station.minions)->task->type;
    drag(column(from), column(chance(0.4) ? TaskType::construction : pick(TaskManager::taskTypes)));
}

void Monkey::fastForward() {
    input().holdSpace(true);
    wait(count(150));

    // Now and then the next gesture is made in a hurry.
    if (chance(0.7))
        input().holdSpace(false);
}

void Monkey::lookAtStation() {
    if (_driver.game().render->zoom() > 1)
        input().turnWheel(-count(12));
    const Point middle = RenderManager::stageCenter();
    // The drag is as long as the way from a point between a random room and the core to the middle
    // of the stage. With the middle at 500, the room at 1300 and the core at 900, that point is
    // 325 + 675 = 1000 and the drag goes 500 back. The core's larger share keeps the view near the
    // station.
    const Point way = middle -
                      _driver.onStage(pick(_driver.station().rooms)->entrance->getPosition()) * 0.25 -
                      _driver.onStage(_driver.station().core->entrance->getPosition()) * 0.75;
    drag(middle, middle + way);
}

void Monkey::scribble() {
    press(chance(0.5) ? anywhere() : anyCell());
    for (int moves = count(8); moves > 0; --moves)
        moveTo(anywhere());
    lift();
}

void Monkey::pinch() {
    const Point start = toPixels(anywhere());
    press(anyCell());
    input().press(SECOND_FINGER, start.x, start.y);
    for (int moves = count(20); moves > 0; --moves) {
        const Point pixel = toPixels(anywhere());
        input().move(SECOND_FINGER, pixel.x, pixel.y);
        wait();
    }
    input().lift(SECOND_FINGER);
    lift();
}

void Monkey::pressAnyButton() {
    const std::vector<Button> buttons = visibleButtons();
    press(buttons.empty() ? anywhere() : pick(buttons).place);
    // Mostly a hold of up to three frames, now and then a long one of 150.
    wait(chance(0.05) ? 150 : count(4));
    lift();
}

void Monkey::resume() {
    // A game that was never played cannot be resumed, and the ending is left by the home button.
    if (_driver.game().gui->home().isShowing())
        pressBackKey();
    else if (_driver.station().minions.empty())
        startNewGame();
    tapButton("resume game");
    wait(30);
}

void Monkey::startNewGame() {
    if (_driver.game().gui->home().isShowing())
        pressBackKey();
    // The frames before each tap give the next page time to appear. A label that is not there is
    // passed over, so the last step does no harm when no question is asked.
    for (const std::string_view label :
         {std::string_view("new game"), Settings::getGameModeName(count(LATE_GAME_START)), {"yes"}}) {
        wait(40);
        tapButton(label);
    }
}

void Monkey::strayFinger() {
    const Point pixel = toPixels(anywhere());
    const int finger = count(FINGERS);
    switch (count(3)) {
    case 0: input().press(finger, pixel.x, pixel.y); break;
    case 1: input().move(finger, pixel.x, pixel.y); break;
    default: input().lift(finger);
    }
}

void Monkey::strayMouse() {
    const Point pixel = toPixels(anywhere());
    switch (count(5)) {
    case 0: input().pressMouse(pixel.x, pixel.y); break;
    case 1: input().moveMouse(pixel.x, pixel.y); break;
    case 2: input().releaseMouse(); break;
    case 3: input().rightClick(); break;
    // From -6 to 6, with 0 among them.
    default: input().turnWheel(count(13) - 6);
    }
}

void Monkey::resize() {
    const Screen any{count(3000), count(2000), _random.range(0, 400)};
    _driver.machine.host().setScreen(chance(0.5) ? pick(ODD_SCREENS) : any);
    ++_tally["resizes"];
}

void Monkey::loseFocus() {
    // Focus goes and comes back with no frame between. In half of the cases the touches are not
    // cancelled, so a finger that was down remains down across the gap.
    _driver.root().focus(false);
    if (chance(0.5))
        input().cancelAll();
    _driver.root().focus(true);
    ++_tally["losses of focus"];
}

void Monkey::pause() {
    constexpr double HOUR = 3'600'000;
    _driver.root().pause(true);
    // Up to an hour goes by on the clock while the game is paused, without a single frame.
    _driver.machine.clock().advance(_random.range(0, HOUR));
    _driver.root().pause(false);
    ++_tally["pauses"];
}

void Monkey::restart() {
    // Has to be cleared, or wait would restart the game again after its next frame.
    _driver.machine.host().quitRequested = false;
    _driver.quit();
    // Looks at what quitting wrote before the new run can write over it.
    inspectSave();
    _driver.launch();
    require(!_driver.machine.files().contents.contains(SaveData::Path() + ".damaged"),
            "the game took its own save for a damaged one");
    // An empty census has no station, so the next one counts neither a new game nor a jump in the
    // numbers.
    _census = {};
    ++_tally["restarts"];
}

// No monkey could keep an economy going.
void Monkey::receiveSupplies() {
    // This mishap has 25 of 93.5 parts of the weight, so help comes about once in 187 frames.
    Inventory& stock = *_driver.station().core->inventory;
    for (const Resource resource : {Resource::material, Resource::energy, Resource::food})
        if (stock.hasRoom(resource))
            stock.add(resource, 10);
}

// Like moveTo and lift, it sends one event and then runs a frame, so the game sees each step by
// itself and a mishap can fall between them.
void Monkey::press(Point place) {
    const Point pixel = toPixels(place);
    if (_usesMouse)
        input().pressMouse(pixel.x, pixel.y);
    else
        input().press(MAIN_FINGER, pixel.x, pixel.y);
    wait();
}

void Monkey::moveTo(Point place) {
    const Point pixel = toPixels(place);
    if (_usesMouse)
        input().moveMouse(pixel.x, pixel.y);
    else
        input().move(MAIN_FINGER, pixel.x, pixel.y);
    wait();
}

void Monkey::lift() {
    if (_usesMouse)
        input().releaseMouse();
    else
        input().lift(MAIN_FINGER);
    wait();
}

void Monkey::tap(Point place) {
    press(place);
    lift();
}

void Monkey::drag(Point from, Point to) {
    press(from);
    moveTo(Point::interpolate(from, to, 0.5));
    moveTo(to);
    wait(3);
    lift();
}

void Monkey::tapSecondFinger() {
    if (_usesMouse) {
        input().rightClick();
    } else {
        const Point pixel = toPixels(anywhere());
        // Down and up reach the game within the same frame, unlike a tap of the main finger.
        input().press(SECOND_FINGER, pixel.x, pixel.y);
        input().lift(SECOND_FINGER);
    }
    wait(2);
}

// Taps the first button whose label begins with the given text, in the same case, and does nothing
// if there is none. Callers rely on that when they try buttons that may not be on show.
void Monkey::tapButton(std::string_view label) {
    for (const Button& button : visibleButtons())
        if (button.label.starts_with(label))
            return tap(button.place);
}

void Monkey::letGoOfEverything() {
    for (int finger = 0; finger < FINGERS; ++finger)
        input().lift(finger);
    input().releaseMouse();
    input().holdSpace(false);
    wait();
}

// Runs the given number of frames, none for 0. Mishaps are done from in here, so they must not
// wait themselves, or one could nest within another.
void Monkey::wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (chance(MISHAPS_PER_FRAME))
            indulge({{30, &Monkey::strayFinger},
                     {25, &Monkey::strayMouse},
                     {25, &Monkey::receiveSupplies},
                     {6, &Monkey::resize},
                     {3, &Monkey::loseFocus},
                     {2, &Monkey::pause},
                     {1.5, &Monkey::pressBackKey},
                     {1, &Monkey::restart}});
        runFrame();
        inspect();
        takeCensus();
        // A request to quit can come from the back key or from a button that was pressed; the
        // monkey answers by starting the game again.
        if (_driver.machine.host().quitRequested)
            restart();
    }
}

void Monkey::runFrame() {
    // Three frames in a hundred leave the usual range: most of those take no time at all, the
    // others up to three seconds.
    double milliseconds = TestPlatform::FRAME_MILLISECONDS * _random.range(0.5, 3);
    if (chance(0.03))
        milliseconds = chance(0.7) ? 0 : _random.range(100, 3000);

    _driver.machine.clock().advance(milliseconds);
    _driver.machine.beginFrame();
    _driver.root().update();
    _driver.root().render();
    ++_frame;
    ++_tally["frames"];
}

void Monkey::inspect() {
    const Game& game = _driver.game();
    if (!game.gui->inMenu()) {
        _lastFrameOfPlay = _frame;
        ++_tally[concat("frames of play in ", Settings::getGameModeName(Settings::GAME_MODE))];
    }
    // If play was last seen at frame 500, this fails at frame 10,500.
    require(_frame - _lastFrameOfPlay < MAX_FRAMES_OUT_OF_PLAY, "there is no way back into play");
    // One sum covers both values, since a NaN or an infinity in either makes it not finite.
    require(std::isfinite(game.render->pan.length() + game.render->zoom()), "the camera is lost");

    if (_frame % FRAMES_BETWEEN_INSPECTIONS == 0)
        requireSound(_driver.station(), "running");
    inspectSave();
}

void Monkey::inspectSave() {
    const int writes = _driver.machine.files().completedWrites;
    // Most frames write nothing and end here. If several writes were completed since the last
    // look, only the newest content is loaded.
    if (std::exchange(_inspectedWrites, writes) == writes)
        return;

    SaveData save;
    save.load();
    EnemyManagerState waves;
    Deserializer::deserializeInline(save.get("enemies"), waves);
    requireSound(*loadStation(save.get("objects")), "saved");
    ++_tally["saves loaded"];
}

// Compares this frame with the one before and adds only the rises to the tally. When 12 rooms
// become 10, the -2 for placed rooms is dropped and 2 go to those sold or cancelled. A gain and a
// loss within one frame cancel out.
void Monkey::takeCensus() {
    const Station& station = _driver.station();
    const EnemyManager& waves = *_driver.game().enemies;
    const Census now{.station = &station,
                     .age = station.core->age,
                     .rooms = std::ssize(station.rooms),
                     .finishedRooms = std::ranges::count_if(station.rooms, &Room::constructed),
                     .crew = std::ssize(station.minions),
                     .enemies = std::ssize(station.enemies),
                     .upgrades = std::ranges::count_if(allValues<Upgrade>(),
                                                       [&](Upgrade one) { return station.hasUpgrade(one); }),
                     .wave = waves.wave(),
                     .beatenWave = waves.completedWave(),
                     .alive = station.alive()};
    const Census before = std::exchange(_census, now);
    const auto note = [this](const char* what, long rise) {
        if (rise > 0)
            _tally[what] += rise;
    };

    // The old pointer serves only to tell one station from another and is never followed, as that
    // station may be gone.
    if (now.station != before.station) {
        note("new games", before.station != nullptr);
        return;
    }
    // Rounded down before subtracting: going from 4.9 to 5.1 counts one second, and from 5.1 to
    // 5.3 none. Rounding the difference would lose nearly all the time, since a frame is usually a
    // small part of a second.
    note("game seconds", static_cast<long>(now.age) - static_cast<long>(before.age));
    note("rooms placed", now.rooms - before.rooms);
    note("rooms finished", now.finishedRooms - before.finishedRooms);
    note("rooms sold or cancelled", before.rooms - now.rooms);
    note("crew born", now.crew - before.crew);
    note("crew killed", before.crew - now.crew);
    note("enemies gone", before.enemies - now.enemies);
    note("upgrades researched", now.upgrades - before.upgrades);
    note("waves", now.wave - before.wave);
    note("waves beaten", now.beatenWave - before.beatenWave);
    note("games lost", before.alive && !now.alive);
}

// Where the finger would have to go to lay the pending room against a corridor, without overlap.
std::optional<Point> Monkey::findSpotForRoom(Point finger) {
    constexpr int ATTEMPTS = 100;

    const Station& station = _driver.station();
    const RenderManager& view = *_driver.game().render;
    const Room* room = _driver.build().room();
    // Without a pending room the loop does not run and the answer is empty, as it is after 100
    // failed tries.
    for (int attempt = 0; room && attempt < ATTEMPTS; ++attempt) {
        const Room& neighbour = *pick(station.rooms);
        // Any room that is not a corridor stands for the core's doorstep, so there is a place to
        // start from even before the first corridor.
        const Cell* corridor = neighbour.type() == CellType::floor ? pick(neighbour.cellsOrdered()).get()
                                                                   : station.core->doorstep;
        const CellPos doorway = corridor->beside(pick(Cell::DIRECTIONS));
        // The shift that lays a random cell of the room on the doorway: for a doorway at (7, 3)
        // and a cell at (2, 1) it is (5, 2).
        const CellPos offset = doorway - pick(room->cellsOrdered())->getPosition();
        // The finger moves by what the room still lacks. If its offset is already (4, 2) and (5,
        // 2) is wanted, that is one cell to the right.
        Point grid = view.screenToGrid(finger) + (offset - room->offset).toPoint();
        const Point place = view.gridToScreen(grid);
        const auto overlaps = [&](const auto& cell) { return station.get(cell->getPosition() + offset); };
        // Only overlap and the bars are checked here; whether the room may really be built there
        // is for canBuild to say in buildRoom.
        if (isBetweenTheBars(place) && std::ranges::none_of(room->cellsOrdered(), overlaps))
            return place;
    }
    return std::nullopt;
}

// A little beyond the edges too, where a drag can go.
Point Monkey::anywhere() {
    // The braces fix the order of the two draws, x before y, so a seed gives the same play
    // everywhere.
    return {Settings::STAGE_W * _random.range(-0.1, 1.1), Settings::STAGE_H * _random.range(-0.1, 1.1)};
}

Point Monkey::anyCell() {
    return _driver.onStage(pick(_driver.station().cellsOrdered())->getPosition());
}
