/*
 * Declares a counted module that finishes once: canProgress() is false while _unlocked is set, so
 * neither time nor work adds anything after that.
 */
#pragma once

#include "station/modules/CountedMinionModule.h"

class MonolithRoom;

// The research of one monolith. Once it is done, its progress stays at exactly 1.
class MonolithModule final : public CountedMinionModule {
public:
    explicit MonolithModule(MonolithRoom& room);
    explicit MonolithModule(Blank blank) : CountedMinionModule(blank) {}

    std::string info() const override;
    CellType roomType() const override { return CellType::monolith; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    double progressSpeed() const override;
    bool canProgress() const override { return !_unlocked; }
    void completeProgress() override;
    bool testMinion(const Minion& minion) const override;

    bool _unlocked = false;
    // The same room as _room. A Blank object has null here until deserialize fills it in.
    MonolithRoom* _monolithRoom = nullptr;
};
