#pragma once

#include "population/actors/EnemyWorm.h"
#include "progress/tutorial/TutorialManager.h"
#include "station/GameEvents.h"
#include "station/ResourceManager.h"
#include "support/StationFixture.h"

#include <string>
#include <vector>

// A message bar that slides in no time unless it is told to be on the move, and remembers what it has shown.
struct FakeTutorialDisplay final : TutorialDisplay {
    const std::string& message() const override { return text; }
    void setMessage(const std::string& newText) override { text = newText; }
    void hideMessage(bool) override { isShowing = false; }
    bool messageIsShowing() const override { return isShowing; }
    bool messageInTransition() const override { return isMoving; }
    void hintSwipe(std::optional<Swipe> hint) override { swipe = hint; }
    void hintRoomType(std::optional<CellType> type, double) override { roomType = type; }

    void showMessage() override {
        isShowing = true;
        shown.push_back(text);
    }

    std::string text;
    bool isShowing = false;
    bool isMoving = false;
    std::vector<std::string> shown;
    std::optional<Swipe> swipe;
    std::optional<CellType> roomType;
};

// A station past its opening, with all that conditions ask about. The station stands still unless it is run.
class ProgressFixture : public StationFixture {
public:
    enum class Wave { beaten, attacking };

    ProgressFixture() {
        StationBuilder::skipOpening(station());
        recount();
        tutorial.setGUI(display);
        tutorial.reset();
    }

    void recount() {
        tasks.update();
        resources.update();
    }

    // As if the wave with this number were the latest, counted from 0.
    void setWave(int number, Wave moment = Wave::beaten, double cooldown = 100) {
        station().enemies.clear();
        if (moment == Wave::attacking)
            station().addEnemy(std::make_unique<EnemyWorm>(Point{20, 20}));

        auto state = std::make_unique<EnemyManagerState>();
        state->wave = number;
        state->cooldown = cooldown;
        state->enabled = true;
        waves.reset(std::move(state));
    }

    void setStock(Resource resource, int amount) {
        stock().remove(resource, stock().get(resource));
        stock().add(resource, amount);
        recount();
    }

    void killCrew() const {
        station().core->age = std::max(station().core->age, 5.0);
        station().numMinions = 0;
    }

    void rotateByGesture() const { gestures.dispatchEvent(InputEvent(InputEvent::ROTATE)); }

    TaskManager tasks{build};
    ResourceManager resources{build};
    const Managers managers{&build, &tasks, &resources, &waves};
    EventDispatcher gestures;
    FakeTutorialDisplay display;
    TutorialManager tutorial{managers, gestures};
};
