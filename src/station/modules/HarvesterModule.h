#pragma once

#include "station/modules/ModuleBase.h"

class ResourceCell;

// The extractor: draws material from a field beside the room, and clears the field away when it is drained.
class HarvesterModule final : public ModuleBase {
public:
    explicit HarvesterModule(Room& room);
    explicit HarvesterModule(Blank blank) : ModuleBase(blank) {}

    // Null when no field is left. It may be one that another extractor has drained meanwhile.
    const ResourceCell* source() const { return _source; }

    std::string info() const override;
    CellType roomType() const override { return CellType::harvester; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;

private:
    double progressSpeed() const override;
    bool canProgress() const override;
    void completeProgress() override;
    ResourceCell* findSource() const;

    ResourceCell* _source = nullptr;
};
