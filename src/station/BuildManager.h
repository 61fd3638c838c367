#pragma once

#include "display/events/EventDispatcher.h"
#include "station/RoomQueue.h"
#include "station/Station.h"

#include <array>
#include <memory>
#include <optional>

// The player's hand on the station: the pending room that is being placed, and the room that is selected. It
// owns the station, which a reset replaces, so others reach it through here. It sends BuildEvents.
class BuildManager : public EventDispatcher {
public:
    // What the player can build, in the order of the room bar.
    static constexpr std::array cellTypes{CellType::floor,  CellType::harvester, CellType::reactor,
                                          CellType::garden, CellType::kitchen,   CellType::weapon,
                                          CellType::barrack};

    // Without a saved station, an empty one takes the old one's place.
    void reset(std::unique_ptr<Station> savedStation = nullptr);

    Station& station() const { return *_station; }
    const RoomQueue& queue() const { return _queue; }

    // Null while there is none. It lies where its offset says.
    Room* room() const { return _room.get(); }

    // Brings out a pending room if there is none, and gives it the type, or else the one last given.
    void showRoom(std::optional<CellType> roomType = std::nullopt);
    void moveRoom(CellPos offset);
    void rotateRoom();
    void buildRoom();
    void hideRoom();
    void cancelRoom();

    // Works out the links that the pending room would make where it lies, without touching the station.
    void preview();
    const LinkRecords& previewLinks() const { return _previewLinks; }
    bool canBuild() const;

    Room* selected() const { return _selected; }
    void setSelected(Room* newSelection);
    void prioritize(Room& urgent);

    // Sells the selected room, or cancels it while it is being built.
    void removeRoom();

    // For the game, once it has brought the station's picture or logic up to date.
    void afterValidationUpdate();

    // The first corridor, where the tutorial would like to see it.
    static std::unique_ptr<Room> getTutorialRoom();

private:
    bool isTooNearWeapons() const;

    std::unique_ptr<Station> _station = std::make_unique<Station>();
    RoomQueue _queue;
    std::unique_ptr<Room> _room;
    std::optional<CellType> _lastRoomType;
    Room* _selected = nullptr;

    // The links point into this copy of the pending room and of the cells around it.
    Grid _previewCells;
    LinkRecords _previewLinks;
};
