/*
 * Shows missions as rows around a header that stands level with the one in focus. A layout goes in
 * two steps: updateMissionVisibility picks the rows, and only then are lines counted, because
 * positions skip hidden rows. Missions are told apart by address, so callers must pass the
 * manager's own objects and not copies.
 */
#include "ui/missions/MissionDisplay.h"

#include "progress/missions/MissionManager.h"
#include "ui/widgets/FontSettings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::ptrdiff_t MAX_ROWS = 4;
constexpr double SEQUENCE_DURATION = 11;
constexpr double DRIFT = 50;

} // namespace

MissionDisplay::MissionDisplay(const MissionManager& missions, bool inMenuMode)
    : _missions(missions), _inMenuMode(inMenuMode),
      _header(FontSettings::getDefaultTextField(22, FontSettings::BRIGHT, 400)) {
    _fade.visible = !inMenuMode;
    addChild(_fade);
    addChild(_container);

    _header.setText("missions: ");
    _container.addChild(_header);
    for (const Mission& mission : missions.missions()) {
        MissionRow& row = _rows.emplace_back(mission);
        row.setX(100);
        _container.addChild(row);
    }

    durationShow = 3;
    setAlpha(0);
    updateMissionList();
}

void MissionDisplay::show(bool instant) {
    GUIBase::show(instant);
    // Has to come before the container is placed, as getMissionListOffset counts the visible rows.
    updateMissionList();

    // In the menu the rows keep their places and the header moves. In the game it is the other way round.
    const Point middle = stageSize() / 2;
    const double homeX = middle.x - 200;
    _container.setX(instant ? homeX : homeX + DRIFT);
    _container.setY(_inMenuMode ? middle.y + 70 + MissionRow::LINE_H * getMissionListOffset()
                                : middle.y - 50);
    Tweens::to(_container, duration(instant, durationShow), {{X, homeX}}).ease(Easing::quadOut);
}

void MissionDisplay::handleResize() {
    GUIBase::handleResize();
    _fade.renderer->clearGraphics();
    _fade.renderer->drawFilledRect(0x07080B, 0.85, 0, 0, stageSize().x, stageSize().y);
}

void MissionDisplay::completeMission(const Mission& mission, std::function<void()> onCompleteCallback) {
    show();
    updateMissionList(&mission);

    int line = -getMissionListOffset(&mission);
    for (MissionRow& row : _rows)
        if (row.visible)
            row.animate(line++, &row.mission == &mission);

    // The last movement of the rows ends after 8 seconds, which leaves 3 to read the list.
    Tweens::timer(*this, SEQUENCE_DURATION).onComplete([this, callback = std::move(onCompleteCallback)] {
        hide();
        if (callback)
            callback();
    });
}

void MissionDisplay::updateMissionList(const Mission* completed) {
    updateMissionVisibility(completed);

    int line = -(completed ? getMissionIndex(completed) : getMissionListOffset());
    for (MissionRow& row : _rows)
        if (row.visible)
            row.place(line++);
}

void MissionDisplay::updateMissionVisibility(const Mission* completed) {
    const int completedLevel = _missions.getCompletedLevel(completed);
    for (MissionRow& row : _rows) {
        const Mission& mission = row.mission;
        // A completedLevel of -1 opens level 0. At 0, level 1 opens and level 0 leaves the list,
        // save for a mission that is being completed.
        const bool isReached = mission.level <= completedLevel + 1 || mission.completedPreviously();
        const bool isOutgrown = mission.level == 0 && completedLevel >= 0;
        row.visible = &mission == completed || (isReached && !isOutgrown);
    }
    if (!completed)
        shortenList();
}

// First the missions that are done go from the top, and then any from the bottom.
void MissionDisplay::shortenList() {
    // Seven visible rows, of which the first two are done, give 3. The first loop hides those two
    // and the second takes the last row, so four are left.
    std::ptrdiff_t surplus = std::ranges::count_if(_rows, &MissionRow::visible) - MAX_ROWS;
    for (MissionRow& row : _rows)
        if (surplus > 0 && row.mission.completedPreviously() && std::exchange(row.visible, false))
            --surplus;
    // Needs no check for the end, because while surplus is above 0 more than four rows are still
    // visible.
    for (auto row = _rows.rbegin(); surplus > 0; ++row)
        if (std::exchange(row->visible, false))
            --surplus;
}

int MissionDisplay::getMissionIndex(const Mission* mission) const {
    const auto row =
        std::ranges::find_if(_rows, [mission](const MissionRow& each) { return &each.mission == mission; });
    if (row == _rows.end() || !row->visible)
        return 0;
    return static_cast<int>(std::ranges::count_if(_rows.begin(), row, &MissionRow::visible));
}

int MissionDisplay::getMissionListOffset(const Mission* ignore) const {
    return getMissionIndex(_missions.getFirstIncomplete(ignore));
}
