#pragma once

#include "ui/widgets/FontSettings.h"
#include "ui/widgets/GUIBase.h"
#include "util/Enumerations.h"

#include <deque>
#include <optional>

class Minion;
class TaskManager;

// The task bar along the bottom: a column for each task, with a figure for each minion on it. A drag from one
// column to another moves a minion, and a quick tap moves one more from wherever the last one came.
class TaskPicker final : public GUIBase {
public:
    // The right end has no column, because the resource counters lie there.
    static constexpr int MARGIN_R = 130;

    explicit TaskPicker(TaskManager& tasks);

    void handleResize() override;

    // Where on the stage the swipe hint touches a column.
    static double getSwipeX(TaskType task);
    static double getSwipeY();

private:
    struct Column : Renderable {
        explicit Column(TaskType task);

        TextField label;
    };

    TweenGoals<Sprite> getShowValues() const override;
    TweenGoals<Sprite> getHideValues() const override;

    void handleMouseDown();
    void handleMouseMove();
    void handleMouseUp();
    void handleChange();

    // The column at a stage x: none on a boundary or beyond the last column.
    static std::optional<TaskType> getTaskIndex(double mouseX);

    // As above for the pointer, and none above the top of the screen.
    static std::optional<TaskType> getTaskUnderPointer();

    // The one that can best be spared, or null.
    Minion* getMinion(TaskType task) const;
    bool assignTask(TaskType from, TaskType to);

    void updateDescription();
    void render();
    void renderColumn(TaskType task);

    TaskManager& _tasks;
    std::deque<Column> _options;
    TextField _description;

    // The column that a minion is being dragged from, and the one under the finger.
    std::optional<TaskType> _dragStart;
    std::optional<TaskType> _dragLast;
    TaskType _lastSource = TaskType::idle;

    // When the last press began, in milliseconds.
    int _mouseDown = 0;
};
