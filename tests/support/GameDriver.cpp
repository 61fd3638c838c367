/*
 * Drives the whole game as a player would, through touches and menu choices. launch() creates the
 * root that the other steps rely on, and quit() destroys it. Each touch is followed by frames, so
 * the game has reacted before the next one.
 */
#include "support/GameDriver.h"

#include "platform/Strings.h"

#include <array>
#include <stdexcept>

namespace {

constexpr double TITLE_SECONDS = 2;
constexpr double PANELS_SECONDS = 1.1;
constexpr int DRAG_FRAMES = 12;
constexpr int REST_FRAMES = 3;

} // namespace

void GameDriver::launch() {
    // emplace() destroys a root left from an earlier launch before it makes the new one.
    _root.emplace().start();
    runFrames();
}

void GameDriver::quit() {
    _root->quit();
    _root.reset();
}

void GameDriver::launchAndResume() {
    launchAndChoose(GameEvent::RESUME_GAME);
}

void GameDriver::launchNewGame(int mode) {
    constexpr std::array CHOICES{GameEvent::NEW_GAME, GameEvent::NEW_GAME_PLUS, GameEvent::NEW_GAME_ZEN};
    // Modes 0, 1 and 2 pick the choices in order, and at() throws for any other, including
    // negative ones.
    launchAndChoose(CHOICES.at(static_cast<std::size_t>(mode)));
}

void GameDriver::press(Point place, int finger) {
    const Point pixel = place * Settings::SCREEN_SCALING;
    machine.input().press(finger, pixel.x, pixel.y);
    runFrames();
}

void GameDriver::moveTo(Point place, int finger) {
    const Point pixel = place * Settings::SCREEN_SCALING;
    machine.input().move(finger, pixel.x, pixel.y);
    runFrames();
}

void GameDriver::lift(int finger) {
    machine.input().lift(finger);
    runFrames();
}

void GameDriver::tap(Point place) {
    press(place);
    lift();
}

void GameDriver::drag(Point from, Point to) {
    press(from);
    // Twelve even moves, the sixth at a share of 6 / 12 = 0.5. The finger then rests for three
    // frames before it lifts.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
        moveTo(Point::interpolate(to, from, static_cast<double>(frame) / DRAG_FRAMES));
    runFrames(REST_FRAMES);
    lift();
}

std::optional<Point> GameDriver::findText(std::string_view part) {
    const Draw* text = machine.graphics().findText(part);
    if (!text)
        return std::nullopt;
    const glm::vec2 middle = text->place({text->width / 2, -text->size / 2});
    return Point{middle.x, middle.y};
}

void GameDriver::tapText(std::string_view part) {
    const std::optional<Point> place = findText(part);
    if (!place)
        throw std::runtime_error(concat("no text on the screen says \"", part, "\""));
    tap(*place);
}

void GameDriver::launchAndChoose(GameEvent::Type choice) {
    // The title gets its time before the choice is made, and the panels get theirs after it.
    launch();
    runSeconds(TITLE_SECONDS);
    game().gui->menuEvent(choice);
    runSeconds(PANELS_SECONDS);
}
