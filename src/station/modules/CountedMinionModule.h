#pragma once

#include "station/modules/ModuleBase.h"

class Minion;

// A module that only minions advance, and that keeps count of them: at each piece of work, and now and then
// for as long as it has any progress.
class CountedMinionModule : public ModuleBase {
public:
    using ModuleBase::ModuleBase;

    void update(double delta) override;
    void addProgress(double value) override;

    void _serialize(RecordWriter& record) const override;

protected:
    // Whether the minion counts. Here, that its task has this room for its home.
    virtual bool testMinion(const Minion& minion) const;

private:
    void countMinions();

    double _checkCooldown = 0;
};
