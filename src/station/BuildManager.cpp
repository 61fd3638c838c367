/*
 * Carries one pending room from the front of the queue to the station. showRoom brings it out,
 * moveRoom and rotateRoom place it, preview works out its links on copies of the cells around it,
 * and canBuild judges those links, so it is only as fresh as the last preview. buildRoom hands the
 * room over and then moves the queue on. Listeners get their BuildEvent after the state has
 * changed, so they can read the new state from here.
 */
#include "station/BuildManager.h"

#include "effects/SoundManager.h"
#include "population/actors/Minion.h"
#include "station/GameEvents.h"
#include "station/grid/GridManager.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double URGENT = 2;
constexpr CellPos TUTORIAL_ROOM_OFFSET{-2, -4};

bool leadsToField(const LinkRecord& link) {
    return link.two->type == CellType::resourceMaterial;
}

} // namespace

void BuildManager::reset(std::unique_ptr<Station> savedStation) {
    _room.reset();
    _previewLinks = {};
    // Done before the old station goes: the selected room belongs to it, and setSelected asks it
    // whether it is alive.
    setSelected(nullptr);

    _station = savedStation ? std::move(savedStation) : std::make_unique<Station>();
    _queue.reset(_station->roomCount() == 0);
    dispatchEvent(BuildEvent(BuildEvent::QUEUE_RESET));
    dispatchEvent(BuildEvent(BuildEvent::ROOM_CHANGE));
}

// With no type given, a room already out is left alone. With a type, that room is retyped and the
// queue is not asked for another.
void BuildManager::showRoom(std::optional<CellType> roomType) {
    if (!_station->alive() || (!roomType && _room))
        return;
    if (roomType)
        _lastRoomType = roomType;
    if (!_lastRoomType)
        return;

    if (!_room)
        _room = _queue.getRoom();
    _room->setType(*_lastRoomType);
    _station->invalidate(false);
    setSelected(nullptr);
    dispatchEvent(BuildEvent(BuildEvent::ROOM_CHANGE));
}

void BuildManager::moveRoom(CellPos offset) {
    _room->offset = offset;
    preview();
    SoundManager::play(Sfx::room_move);
    dispatchEvent(BuildEvent(BuildEvent::ROOM_MOVE));
}

void BuildManager::rotateRoom() {
    if (!_room)
        return;
    _room->rotate();
    _station->invalidate(false);
    SoundManager::play(Sfx::room_rotate);
    dispatchEvent(BuildEvent(BuildEvent::ROOM_MOVE));
}

void BuildManager::buildRoom() {
    // The room may have been turned or retyped since the last frame's preview.
    preview();
    if (!canBuild()) {
        SoundManager::play(Sfx::room_place_invalid);
        return;
    }

    // An extractor has to touch a field, but nobody is to walk into it.
    const LinkRecords previewed = std::exchange(_previewLinks, {});
    LinkRecords links = previewed;
    for (const LinkRecord& link : previewed)
        if (leadsToField(link))
            links.remove(GridManager::getKey(*link.one, *link.two));

    const LinkRecord& door = *std::ranges::find(links, true, &LinkRecord::potentialEntrance);
    // The links point into the preview's copies, so they outlast the hand-over of the room; add
    // looks the real cells up by position.
    _station->add(std::move(_room), door.one->getPosition(), door.two->getPosition(), links);
    _station->calcCenter();

    _queue.next();
    SoundManager::play(Sfx::room_place);
    dispatchEvent(BuildEvent(BuildEvent::QUEUE_NEXT));
    dispatchEvent(BuildEvent(BuildEvent::ROOM_CHANGE));
}

void BuildManager::hideRoom() {
    if (!_room)
        return;
    // The pending shape is still at the queue's front, so it merely drops out as a repeat: 3 put
    // back into 3, 1, 5, 0 gives 3, 1, 3, 5, 0 and then 3, 1, 5, 0 again.
    _queue.returnRoom(*_room);
    _room.reset();
    _station->invalidate(false);
    dispatchEvent(BuildEvent(BuildEvent::ROOM_CHANGE));
}

void BuildManager::cancelRoom() {
    hideRoom();
    SoundManager::play(Sfx::room_place_cancel);
}

void BuildManager::preview() {
    _previewLinks = {};
    _previewCells.clear();
    if (!_room || _station->isOverlapping(*_room))
        return;

    const std::unique_ptr<Grid> block = _room->clone();
    _previewCells.merge(*block);
    for (const auto& cell : block->cellsOrdered()) {
        for (const Cell::Direction direction : Cell::DIRECTIONS) {
            const Cell* neighbour = _station->get(cell->beside(direction));
            // One station cell may border two cells of the block; it is copied once, so that the
            // links to it share one copy.
            if (neighbour && !_previewCells.get(neighbour->getPosition()))
                _previewCells.set(neighbour->getPosition(), neighbour->clone());
        }
    }
    _previewLinks = GridManager::makeLinks(_previewCells, *block);
}

bool BuildManager::canBuild() const {
    if (!_room || _station->isOverlapping(*_room))
        return false;
    if (_room->type() == CellType::harvester && std::ranges::none_of(_previewLinks, leadsToField))
        return false;
    if (_room->type() == CellType::weapon && isTooNearWeapons())
        return false;
    // A harvester thus needs both a link to a field and a possible entrance.
    return std::ranges::any_of(_previewLinks, &LinkRecord::potentialEntrance);
}

void BuildManager::setSelected(Room* newSelection) {
    // On a dead station a selection can be dropped but not made.
    if (!_station->alive())
        newSelection = nullptr;
    if (newSelection == _selected)
        return;

    _selected = newSelection;
    _station->invalidate(false);
    if (_selected)
        SoundManager::play(Sfx::room_select);
    dispatchEvent(BuildEvent(BuildEvent::SELECTED_CHANGE));
}

void BuildManager::prioritize(Room& urgent) {
    for (Room* other : _station->rooms)
        other->constructionPriority = 0;
    urgent.constructionPriority = URGENT;

    // Done after the priorities are set, so that construction tasks already under way are
    // recalculated with the new ones.
    for (const Minion* minion : _station->minions)
        if (minion->task->type == TaskType::construction)
            minion->task->recalculate();
    SoundManager::play(Sfx::room_prioritize);
    _station->invalidate(false);
}

void BuildManager::removeRoom() {
    if (!_selected || !_selected->isRemovable())
        return;
    _queue.returnRoom(*_selected);
    _station->remove(*_selected);
    setSelected(nullptr);
    dispatchEvent(BuildEvent(BuildEvent::QUEUE_RESET));
}

void BuildManager::afterValidationUpdate() {
    // A selected corridor loses its selection once it is built.
    if (_selected && _selected->type() == CellType::floor && _selected->constructed())
        setSelected(nullptr);
    dispatchEvent(BuildEvent(BuildEvent::UPDATE));
}

std::unique_ptr<Room> BuildManager::getTutorialRoom() {
    std::unique_ptr<Room> corridor = RoomQueue::getRoomShape(RoomQueue::FIRST_SHAPE);
    corridor->offset = TUTORIAL_ROOM_OFFSET;
    return corridor;
}

bool BuildManager::isTooNearWeapons() const {
    return std::ranges::any_of(_room->cellsOrdered(), [this](const auto& cell) {
        // The pending room's cells are counted from its own origin, while the weapon cells are
        // station positions, hence the offset.
        return _station->weaponRangeCells.contains(cell->getPosition() + _room->offset);
    });
}
