/*
 * Moves material from a neighbouring field into the room's inventory as progress builds up. The
 * module holds a bare pointer to its field, searches again after each completed unit, and stops
 * progressing when the search finds none. Nothing reserves a field, so several extractors can draw
 * on the same one.
 */
#include "station/modules/HarvesterModule.h"

#include "station/Station.h"
#include "station/grid/ResourceCell.h"
#include "station/persistence/RecordReader.h"
#include "station/persistence/RecordWriter.h"
#include "util/settings/Settings.h"

HarvesterModule::HarvesterModule(Room& room) : ModuleBase(room, Resource::material), _source(findSource()) {
    inventory().setMax(Resource::material, Settings::MAX_MATERIAL);
}

std::string HarvesterModule::info() const {
    if (!_source || !_source->hasResources())
        return "particle field depleted ";
    return concat(_source->value(), " material remaining in field ");
}

void HarvesterModule::_serialize(RecordWriter& record) const {
    ModuleBase::_serialize(record);
    record.write("source", _source);
}

void HarvesterModule::deserialize(const RecordReader& record) {
    ModuleBase::deserialize(record);
    _source = record.fetchOptional<ResourceCell>("source");
}

double HarvesterModule::progressSpeed() const {
    return Settings::HARVESTER_SPEED;
}

bool HarvesterModule::canProgress() const {
    return _source && ModuleBase::canProgress();
}

void HarvesterModule::completeProgress() {
    // ModuleBase::update can complete several units in one tick without asking canProgress()
    // again, so the search after the previous unit may have left no source.
    if (!_source)
        return;

    Station& station = *_room->station;
    _source->getResource(inventory());
    ++station.materialsExtracted;
    if (!_source->hasResources())
        station.removeField(*_source);
    _source = findSource();
}

ResourceCell* HarvesterModule::findSource() const {
    for (const auto& cell : _room->cellsOrdered()) {
        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            // The cast gives null for other kinds of cell, and for a null pointer.
            auto* field = dynamic_cast<ResourceCell*>(_room->station->get(cell->beside(direction)));
            // The first field with a whole unit left wins, in the order of the room's cells and
            // then of the directions.
            if (field && field->hasResources())
                return field;
        }
    }
    return nullptr;
}
