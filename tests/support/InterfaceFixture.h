#pragma once

#include "support/GameDriver.h"
#include "support/SaveFile.h"
#include "support/StationBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

// The whole game, for tests that read the screen and touch what they find on it. A label is a whole text,
// less the blanks on its end.
class InterfaceFixture : public GameDriver {
public:
    static constexpr Point HOME_BUTTON{40, 20};

    // At ten frames a second, which is enough for the interface, as it runs on real time.
    void wait(double seconds) {
        for (long tenths = std::lround(seconds * 10); tenths > 0; --tenths) {
            machine.clock().advance(100 - TestPlatform::FRAME_MILLISECONDS);
            runFrames();
        }
    }

    // Before the launch.
    static void storeMissions(const std::vector<MissionType>& done) {
        SaveFile::set("missions", SaveFile::missionRecord(done));
    }

    void launchToTitle() {
        launch();
        wait(2.5);
    }

    // Through the title menu into a game that is past its opening. The tutorial is off unless asked for.
    void launchIntoPlay(bool withTutorial = false) {
        launchToTitle();
        Settings::TUTORIAL_ENABLED = withTutorial;
        choose("new game");
        choose("normal");
        StationBuilder::skipOpening(station());
        runFrames();
    }

    // Taps a label, and waits for whatever that sets moving.
    void choose(std::string_view label) {
        tap(middleOf(label));
        wait(2.3);
    }

    void resize(int width, int height) {
        machine.host().setScreen({width, height, 96});
        runFrames(3);
    }

    static std::string labelOf(const Draw& text) {
        return text.text.substr(0, text.text.find_last_not_of(' ') + 1);
    }

    // Around the first line of a text, but as wide as its widest.
    static Rectangle boundsOf(const Draw& text) {
        const glm::vec2 corner = text.place();
        return {corner.x, corner.y, text.width, text.size};
    }

    // All that is drawn and says something, from the back to the front.
    std::vector<Draw> texts() {
        std::vector<Draw> found;
        for (const Draw& draw : machine.graphics().draws)
            if (draw.kind == Draw::Kind::text && !labelOf(draw).empty())
                found.push_back(draw);
        return found;
    }

    bool shows(std::string_view label) { return std::ranges::count(texts(), label, labelOf) > 0; }
    bool mentions(std::string_view part) { return findText(part).has_value(); }

    Draw textOf(std::string_view label) {
        for (const Draw& text : texts())
            if (labelOf(text) == label)
                return text;
        throw std::runtime_error(concat("no label says \"", label, "\""));
    }

    Point middleOf(std::string_view label) {
        const Rectangle bounds = boundsOf(textOf(label));
        return bounds.topLeft() + bounds.size() / 2;
    }

    // Of the flat shapes that have this colour, together.
    std::optional<Rectangle> boundsOfColor(Color color, const Rectangle& within) {
        std::optional<Rectangle> bounds;
        for (const Draw& draw : machine.graphics().draws) {
            for (const Vertex& vertex : draw.vertices) {
                const glm::vec2 place = draw.place(vertex.position);
                if (vertex.uv != glm::vec2(0) || toColor(vertex.color) != color ||
                    !within.contains(place.x, place.y))
                    continue;
                const Rectangle dot{place.x, place.y, 0.01, 0.01};
                bounds = bounds ? bounds->unionWith(dot) : dot;
            }
        }
        return bounds;
    }

    static Color toColor(const glm::vec4& channels) {
        const auto byte = [](float channel) { return static_cast<Color>(std::lround(channel * 255)); };
        return byte(channels.r) << 16 | byte(channels.g) << 8 | byte(channels.b);
    }

    int timesPlayed(const std::string& sound) { return machine.audio().timesPlayed("sounds/" + sound); }

    // Music takes a moment to start.
    bool hearsMusic() {
        return runUntil([this] { return machine.audio().isPlaying("music/normal"); }, 2.1);
    }

    GUIManager& gui() const { return *game().gui; }

    Room& placeFinished(CellType type, std::optional<CellPos> near = std::nullopt) const {
        return StationBuilder(build(), StationBuilder::Finish::atOnce).place(type, near);
    }

    // Corridors that leave space for rooms.
    void layCorridors() const {
        for (const int x : {-6, 4, -6, 4})
            placeFinished(CellType::floor, CellPos{x, -4});
    }
};
