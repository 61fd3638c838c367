#pragma once

#include "ui/missions/MissionRow.h"
#include "ui/widgets/GUIBase.h"

#include <deque>
#include <functional>

class MissionManager;

// The missions of the levels that the player has reached, with a header beside the first that is still open.
// The title menu has one, and another darkens the game for eleven seconds to tick a mission off.
class MissionDisplay final : public GUIBase {
public:
    MissionDisplay(const MissionManager& missions, bool inMenuMode);

    void show(bool instant = false) override;
    void handleResize() override;

    // The mission must not be marked as done yet. The callback, if any, runs as the list starts to fade out.
    void completeMission(const Mission& mission, std::function<void()> onCompleteCallback);

    // A mission that is being completed takes the focus, and lifts the limit on the list's length.
    void updateMissionList(const Mission* completed = nullptr);

private:
    void updateMissionVisibility(const Mission* completed);
    void shortenList();

    // Positions count the visible rows only, and are 0 for a mission that has none.
    int getMissionIndex(const Mission* mission) const;
    int getMissionListOffset(const Mission* ignore = nullptr) const;

    const MissionManager& _missions;
    bool _inMenuMode;
    Renderable _fade;
    Sprite _container;
    TextField _header;
    std::deque<MissionRow> _rows;
};
