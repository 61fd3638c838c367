#pragma once

#include "progress/conditions/Requirement.h"
#include "util/Enumerations.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Room;

// A drag on the task bar, from one column to another.
struct Swipe {
    TaskType from;
    TaskType to;

    bool operator==(const Swipe&) const = default;
};

// A node of the tutorial's tree: a message, some hints, and substeps. Of those, the first that is ready runs,
// so an earlier one can interrupt a later one, which resumes afterwards. A step that ends is gone for good.
//
// Unless told otherwise a step is always ready, and ends once there has been time to read its message.
class TutorialStep {
public:
    explicit TutorialStep(std::string message = "");
    virtual ~TutorialStep() = default;

    // Each returns the step that it has added or changed, so that the script can chain them.
    TutorialStep& add(std::string message = "");
    TutorialStep& add(std::unique_ptr<TutorialStep> step);
    TutorialStep& setSwipe(TaskType from, TaskType to);
    TutorialStep& highlight(CellType roomType, const Room* room = nullptr);

    template <class... Conditions>
    TutorialStep& startsWhen(Conditions... conditions) {
        _toActivate = Requirements::of(std::move(conditions)...);
        return *this;
    }

    template <class... Conditions>
    TutorialStep& endsWhen(Conditions... conditions) {
        _toComplete = Requirements::of(std::move(conditions)...);
        return *this;
    }

    // For the whole tree below this step, once it is built.
    virtual void init(const Managers& game, const TutorialManager& tutorial);
    void update();

    bool checkReady() const { return _toActivate.test(); }
    bool checkCompleted() const { return _toComplete.test(); }

    // Those that have not ended yet.
    const std::vector<std::unique_ptr<TutorialStep>>& substeps() const { return _substeps; }

    // Null while no substep is running.
    TutorialStep* current() const { return _current; }
    virtual const std::string& message() const { return _message; }

    // The real seconds for which it has been running.
    double age = 0;

    std::optional<Swipe> swipe;
    std::optional<CellType> highlightRoomType;
    const Room* highlightRoom = nullptr;

private:
    std::string _message;
    Requirements _toActivate;
    Requirements _toComplete;
    std::vector<std::unique_ptr<TutorialStep>> _substeps;
    TutorialStep* _current = nullptr;
};
