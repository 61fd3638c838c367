#pragma once

#include <memory>
#include <utility>
#include <vector>

class BuildManager;
class EnemyManager;
class ResourceManager;
class Station;
class TaskManager;
class TutorialManager;
class TutorialStep;

// The parts of the game that conditions ask about.
struct Managers {
    BuildManager* build = nullptr;
    const TaskManager* tasks = nullptr;
    const ResourceManager* resources = nullptr;
    const EnemyManager* enemies = nullptr;
};

// A yes-or-no question about the running game, in which the tutorial's steps and the missions are written.
// Asking changes nothing, so an answer can turn false again.
class Requirement {
public:
    virtual ~Requirement() = default;

    // Comes before the first test. A mission's conditions have neither a step nor a tutorial.
    void init(const Managers& game, const TutorialStep* step = nullptr,
              const TutorialManager* tutorial = nullptr);
    virtual bool test() const = 0;

protected:
    // For a condition that remembers how things stood at the start.
    virtual void handleInit() {}

    const Station& station() const;

    Managers _game;
    const TutorialStep* _step = nullptr;
    const TutorialManager* _tutorial = nullptr;
};

// Conditions that must all hold. An empty list always does.
class Requirements {
public:
    template <class... Conditions>
    static Requirements of(Conditions... conditions) {
        Requirements all;
        (all._conditions.push_back(std::make_unique<Conditions>(std::move(conditions))), ...);
        return all;
    }

    void init(const Managers& game, const TutorialStep* step = nullptr,
              const TutorialManager* tutorial = nullptr);
    bool test() const;

private:
    std::vector<std::unique_ptr<Requirement>> _conditions;
};
