#pragma once

#include "population/tasks/WorkTask.h"

// Studies a monolith with a pulsing laser. Researchers spread over the monoliths that the station has
// reached, a few to each.
class ResearchTask final : public WorkTask {
public:
    // How fast the laser pulses, in radians per second of the minion's age.
    static constexpr double LASER_PERIOD = 2.5;

    explicit ResearchTask(Blank) : WorkTask(TaskType::research) {}

    void update(double delta, bool force) override;

    // The laser climbs from 0 to 1 in half of each cycle and is off in the other. It follows the minion's
    // age, so every researcher keeps its own time.
    double laserProgress() const;
    double laserWidth() const;
    bool isWorking() const { return homeRoom && active() && inHomeRoom; }

    void deserialize(const RecordReader& record) override;

private:
    double scoreHomeRoom(const Room& room) const override;
    void work(Room& room) override;

    bool _triggeredLaserSound = true;
};
