/*
 * Draws a slanted column of minions for each task and turns a press, a drag and a release into a
 * change of task. The press fixes the source column, moves track the column under the pointer, and
 * the release hands both to assignTask(), which picks a minion and gives it a task from the task
 * manager. The manager's change event redraws the columns and slides the labels of tasks that
 * became available or unavailable. Columns and rosters are both looked up by indexOf(task), so
 * their orders must agree.
 */
#include "ui/hud/TaskPicker.h"

#include "display/Lib.h"
#include "display/Stage.h"
#include "display/events/MouseEvent.h"
#include "effects/SoundManager.h"
#include "population/TaskManager.h"
#include "population/actors/Minion.h"
#include "ui/hud/BarStyle.h"
#include "view/renderers/ItemRenderer.h"

#include <algorithm>

namespace {

constexpr int TEXT_SIZE = 20;
constexpr int MARGIN_L = 35;
constexpr double TAB_HEIGHT = 38;
constexpr double UNAVAILABLE_ALPHA = 0.1;

// The label of a task that is not available slides down its column's slant and off the screen.
constexpr Point LABEL_AVAILABLE{0, 45};
// 70 to the left and 70 down from the available position, so the label travels at 45 degrees, like
// the column's edges.
constexpr Point LABEL_UNAVAILABLE{-70, 115};

constexpr Point FIRST_MINION{-5, 75};
constexpr int MINION_SPACING_X = 10;
constexpr int MINION_SPACING_Y = 13;
constexpr int MINION_ROW_MARGIN = 45;
constexpr int MIN_MINIONS_PER_ROW = 3;

// Rounded down to a whole number. Were STAGE_W 960 and the tasks six, 795 / 6 would give 132, and
// the 3 left over would stay unused at the right.
int columnWidth() {
    return (Settings::STAGE_W - TaskPicker::MARGIN_R - MARGIN_L) / static_cast<int>(COUNT<TaskType>);
}

// Relies on the task values counting up from 0. With columns 132 wide, the task of value 2 starts
// at 35 + 264 = 299.
double columnX(TaskType task) {
    return MARGIN_L + static_cast<int>(task) * columnWidth();
}

// On the weapons task a minion is busy once it is armed, and on any other task while it carries
// something.
bool isBusy(const Minion& minion) {
    return minion.task->type == TaskType::weapons ? minion.armed : minion.carrying != Resource::empty;
}

} // namespace

TaskPicker::Column::Column(TaskType task)
    : label(FontSettings::getDefaultTextField(TEXT_SIZE, Settings::getTaskColor(task), 150)) {
    label.setText(concat(Settings::getTaskName(task), " "));
    label.setPosition(LABEL_AVAILABLE.x, LABEL_AVAILABLE.y);
    addChild(label);
    buttonMode = true;
    mouseChildren = false;
}

TaskPicker::TaskPicker(TaskManager& tasks)
    : _tasks(tasks), _description(FontSettings::getDefaultTextField(TEXT_SIZE, 0x000000, 850)) {
    // A deque does not move its elements when it grows at the end, so the columns already added as
    // children stay where they are.
    for (const TaskType task : TaskManager::taskTypes)
        addChild(_options.emplace_back(task));

    _description.setPosition(22, -20);
    _description.mouseEnabled = false;
    addChild(_description);

    tasks.addEventListener(Event::CHANGE, this, &TaskPicker::handleChange);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &TaskPicker::handleMouseDown);
}

void TaskPicker::handleResize() {
    const double right = Settings::STAGE_W;
    const double tabLeft = right - MARGIN_R;
    renderer->clearGraphics();
    renderer->drawFilledRect(BarStyle::COLOR, BarStyle::ALPHA, 0, TAB_HEIGHT, right,
                             Settings::GUI_BOTTOM_HEIGHT);
    // The raised tab at the right end. Its left edge moves 38 to the left over a height of 38, the
    // same 45 degree slant as the columns.
    renderer->drawQuad(BarStyle::COLOR, BarStyle::ALPHA,
                       {{{tabLeft + TAB_HEIGHT, 0}, {right, 0}, {tabLeft, TAB_HEIGHT}, {right, TAB_HEIGHT}}});

    for (const TaskType task : TaskManager::taskTypes)
        _options[indexOf(task)].setX(columnX(task));
    setClickBox({0, 0, right, static_cast<double>(Settings::GUI_BOTTOM_HEIGHT)});
    GUIBase::handleResize();
}

double TaskPicker::getSwipeX(TaskType task) {
    return columnX(task);
}

double TaskPicker::getSwipeY() {
    return Settings::STAGE_H - 57;
}

TweenGoals<Sprite> TaskPicker::getShowValues() const {
    return {{Y, stageSize().y - Settings::GUI_BOTTOM_HEIGHT}};
}

TweenGoals<Sprite> TaskPicker::getHideValues() const {
    return {{Y, stageSize().y}};
}

// Move and release are listened for on the stage, and only during a press, so that a drag which
// leaves the bar is still followed and ended.
void TaskPicker::handleMouseDown() {
    Lib::stage().addEventListener(MouseEvent::MOUSE_UP, this, &TaskPicker::handleMouseUp);
    Lib::stage().addEventListener(MouseEvent::MOUSE_MOVE, this, &TaskPicker::handleMouseMove);
    _mouseDown = Lib::getTimer();

    const std::optional<TaskType> pressed = getTaskIndex(Lib::stage().pointer.x);
    // A column without a living minion cannot start a drag. Later moves still highlight and
    // describe the columns passed over, but the release then assigns nothing.
    _dragLast = _dragStart = pressed && getMinion(*pressed) ? pressed : std::nullopt;
    if (!_dragStart)
        SoundManager::play(Sfx::minion_task_cancel);
    updateDescription();
    render();
}

void TaskPicker::handleMouseMove() {
    const std::optional<TaskType> hovered = getTaskUnderPointer();
    if (hovered == _dragLast)
        return;

    SoundManager::play(Sfx::minion_task_toggle);
    _dragLast = hovered;
    updateDescription();
    render();
}

void TaskPicker::handleMouseUp() {
    Lib::stage().removeEventListener(MouseEvent::MOUSE_UP, this, &TaskPicker::handleMouseUp);
    Lib::stage().removeEventListener(MouseEvent::MOUSE_MOVE, this, &TaskPicker::handleMouseMove);

    if (const std::optional<TaskType> to = getTaskUnderPointer(); to && _dragStart) {
        // A short press that ends in its own column is a tap and draws on the last source. After a
        // drag from idle to another column, a tap on that column takes one more from idle. A slow
        // press there passes the same column twice, which assignTask() refuses.
        const bool isTap =
            to == _dragStart && Lib::millisecondsSince(_mouseDown) < Settings::CLICK_TIME_THRESHOLD;
        const bool assigned = assignTask(isTap ? _lastSource : *_dragStart, *to);
        SoundManager::play(assigned ? Sfx::minion_task_assign : Sfx::minion_task_cancel);
    }

    // Cleared before the redraw, which would otherwise leave the two columns highlighted.
    _dragStart.reset();
    _dragLast.reset();
    updateDescription();
    render();
}

void TaskPicker::handleChange() {
    render();
    for (const MinionTasks& bucket : _tasks.tasks()) {
        TextField& label = _options[indexOf(bucket.task)].label;
        const Point goal = bucket.available ? LABEL_AVAILABLE : LABEL_UNAVAILABLE;
        // A task can change back before its label has moved. The label is then still at its goal,
        // and the tween that is about to carry it away must be stopped.
        if (label.y() != goal.y)
            Tweens::to(label, 0.6, {{X, goal.x}, {Y, goal.y}}).ease(Easing::quadOut);
        else
            Tweens::stop(label);
    }
}

std::optional<TaskType> TaskPicker::getTaskIndex(double mouseX) {
    if (mouseX < MARGIN_L)
        return TaskManager::taskTypes.front();
    for (const TaskType task : TaskManager::taskTypes)
        if (mouseX > columnX(task) && mouseX < columnX(task) + columnWidth())
            return task;
    return std::nullopt;
}

std::optional<TaskType> TaskPicker::getTaskUnderPointer() {
    const Point pointer = Lib::stage().pointer;
    if (pointer.y < 0)
        return std::nullopt;
    return getTaskIndex(pointer.x);
}

// Prefers a living minion from the inactive list, then the first active one that is not busy, and
// falls back on the last busy one in the roster. Null means that no one on the task is alive.
Minion* TaskPicker::getMinion(TaskType task) const {
    // The roster may still list those who have died since it was drawn up.
    const MinionTasks& bucket = _tasks.tasks()[indexOf(task)];
    if (const auto waiting = std::ranges::find_if(bucket.inactive, &Minion::isAlive);
        waiting != bucket.inactive.end())
        return *waiting;

    Minion* last = nullptr;
    for (Minion* minion : bucket.active) {
        if (!minion->isAlive())
            continue;
        if (!isBusy(*minion))
            return minion;
        last = minion;
    }
    return last;
}

// Returns whether a minion changed task. The source is remembered even if the attempt then fails,
// but not when both columns are the same, so a slow press leaves the source for the next tap
// alone. Idle is refused as a goal.
bool TaskPicker::assignTask(TaskType from, TaskType to) {
    if (from == to)
        return false;
    _lastSource = from;

    Minion* minion = getMinion(from);
    if (to == TaskType::idle || !minion || !_tasks.tasks()[indexOf(to)].available)
        return false;
    // The minion gets its task before the manager updates, so that the update already finds it in
    // its new place.
    minion->setTask(_tasks.getTaskInstance(to, *minion));
    _tasks.update();
    return true;
}

void TaskPicker::updateDescription() {
    if (!_dragLast) {
        _description.setText("");
        return;
    }

    const bool available = _tasks.tasks()[indexOf(*_dragLast)].available;
    const Color color = available ? Settings::getTaskColor(*_dragLast) : Settings::COLOR_OUTLINE;
    _description.setDefaultTextFormat(FontSettings::getDefaultTextFormat(TEXT_SIZE, color));
    _description.setText(available ? Settings::getTaskDescription(*_dragLast)
                                   : "(task currently unavailable)");
}

void TaskPicker::render() {
    for (const TaskType task : TaskManager::taskTypes)
        renderColumn(task);
}

void TaskPicker::renderColumn(TaskType task) {
    const MinionTasks& bucket = _tasks.tasks()[indexOf(task)];
    Column& column = _options[indexOf(task)];
    column.renderer->clearGraphics();

    // Both the source and the hovered column are lit. An empty optional equals no task, so nothing
    // is lit between presses.
    if (task == _dragStart || task == _dragLast) {
        const double width = columnWidth();
        const double opacity = bucket.available ? BarStyle::SELECTED_ALPHA : UNAVAILABLE_ALPHA;
        column.renderer->drawQuad(Settings::getTaskColor(task), opacity,
                                  {{{0, 37}, {width, 37}, {-75, 112}, {width - 75, 112}}});
    }

    // The rows follow the column's slant.
    const int perRow = std::max((columnWidth() - MINION_ROW_MARGIN) / MINION_SPACING_X, MIN_MINIONS_PER_ROW);
    // The count runs on from the inactive to the active minions, so that both fill the same rows.
    // The minimum per row also keeps the divisions below away from zero.
    int drawn = 0;
    for (const auto* minions : {&bucket.inactive, &bucket.active}) {
        for (const Minion* minion : *minions) {
            // Each row down also shifts left by its drop. With columns 132 wide, 87 / 10 puts 8 in
            // a row, so minion number 9, counting from 0, gets a drop of 13 and a step of (10 -
            // 13, 13) = (-3, 13).
            const int drop = drawn / perRow * MINION_SPACING_Y;
            const CellPos step{drawn % perRow * MINION_SPACING_X - drop, drop};
            ItemRenderer::renderMinion(column, *minion, FIRST_MINION + step.toPoint(), false);
            ++drawn;
        }
    }
}
