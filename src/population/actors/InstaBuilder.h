#pragma once

#include "population/actors/Minion.h"

// A monolith's gift: it hurries to one unfinished room, completes it at a touch, and is used up. It is not
// crew, and takes no orders.
class InstaBuilder final : public Minion {
public:
    InstaBuilder(Station& home, Cell& cell);
    explicit InstaBuilder(Blank blank) : Minion(blank) {}

    void setTask(std::unique_ptr<BaseTask>) override {}
    void pickUp(Resource, Inventory&) override {}
    bool controllable() const override { return false; }
    void playSpawnSound() const override;
    void playDeathSound() const override;
};
