#pragma once

#include "station/modules/ModuleBase.h"

// The quarters: turn food into minions, up to a crew size that all quarters share. They take turns, and ask
// for food only while it is theirs.
class BarrackModule final : public ModuleBase {
public:
    explicit BarrackModule(Room& room);
    explicit BarrackModule(Blank blank) : ModuleBase(blank) {}

    void update(double delta) override;

    bool producingMinion() const { return _producingMinion; }
    bool hasResources() const;
    int getMaxMinions() const;

    std::string info() const override;
    CellType roomType() const override { return CellType::barrack; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    double progressSpeed() const override;
    bool canProgress() const override { return _producingMinion && hasResources(); }
    void completeProgress() override;

    // Starts on a minion if there is room for one and it is this room's turn.
    void countMinions();
    void setProducing(bool producing);

    int _minionsProduced = 0;
    bool _producingMinion = false;
    double _countCooldown = 0;
    int _numBarracks = 0;
};
