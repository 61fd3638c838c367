#pragma once

#include "population/pathfinding/Pathfinder.h"
#include "station/grid/LinkRecord.h"
#include "station/rooms/Core.h"

#include <array>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class Enemy;
class Minion;
class MonolithRoom;
class ResourceCell;
class Spawner;

// One game's whole world: every cell of the map, the rooms, the crew and the enemies.
//
// Whatever has been part of a station lives as long as the station. A room that is sold, an actor that dies
// and a field that is drained only leave the lists, so the plain pointers between them never dangle.
class Station final : public Grid {
public:
    Station();
    explicit Station(Blank) : Station() {}
    ~Station() override;

    void update(double delta);

    // The map builder gives the station its core first, and calls postCreate last.
    void setCore(std::unique_ptr<Core> newCore);
    void postCreate();

    // The positions, and those of the links' cells, are the station's.
    Room& add(std::unique_ptr<Room> room, CellPos entrance, std::optional<CellPos> doorstep,
              const LinkRecords& links);

    // Refunds what it can, and also removes the building sites that are left without a doorstep.
    void remove(Room& room);
    void removeField(ResourceCell& field);
    Minion& addMinion(std::unique_ptr<Minion> minion);
    Enemy& addEnemy(std::unique_ptr<Enemy> enemy);
    void keep(std::shared_ptr<Serializable> possession) { _possessions.push_back(std::move(possession)); }

    // Null for a cell that belongs to no room.
    Room* getRoom(CellPos position) const;
    void handleConstructionComplete(const Room& room);

    // Changes the settings. The upgrades that give minions do so only when they come from a monolith.
    void unlockUpgrade(Upgrade upgrade, const MonolithRoom* monolith = nullptr);
    bool hasUpgrade(Upgrade upgrade) const { return _upgrades[indexOf(upgrade)]; }
    bool hasAnyUpgrade() const;

    // The game redraws the station while its picture is not valid, and rethinks tasks while its logic is not.
    // Whoever changes where minions can walk has to invalidate the paths.
    void invalidate(bool invalidatePaths);
    void validate(bool validatedPaths);
    bool validVisual() const { return _validVisual; }
    bool validLogical() const { return _validLogical; }
    void refreshWeaponRangeCells();

    // False once the last of the crew is gone, which ends the game.
    bool alive() const;

    // The rooms that the player has placed, built or not.
    int roomCount() const { return static_cast<int>(rooms.size()) - baseRoomCount; }

    void _serialize(RecordWriter& record) const override;
    void deserialize(const RecordReader& record) override;
    void finishLoading(const Station& root) override;

    // In order of arrival: among the rooms the core comes first, then the monoliths, then the player's.
    std::vector<Room*> rooms;
    std::vector<Minion*> minions;
    std::vector<Enemy*> enemies;
    Core* core = nullptr;

    Pathfinder pathfinder{*this};
    std::unique_ptr<Spawner> spawner;
    std::unordered_set<CellPos> weaponRangeCells;

    int baseRoomCount = 0;

    // The crew as of the last update. Instant builders are not crew.
    int numMinions = 0;
    int materialsExtracted = 0;
    bool hasBuiltBarracks = false;

private:
    using SpawnFunction = void (Spawner::*)(Cell&, double);

    void updateRooms(double delta);
    void updateMinions(double delta);
    void updateEnemies(double delta);

    void demolish(Room& room);
    void unlink(Cell& cell) const;
    void evacuate(const Room& room);
    void refund(Room& room) const;
    Room* findStrandedSite() const;

    void addMinionsForUpgrade(const MonolithRoom* monolith, int count, SpawnFunction spawn) const;
    void restoreLostCells();
    void checkLoadedRooms() const;

    std::vector<std::shared_ptr<Serializable>> _possessions;
    std::array<bool, COUNT<Upgrade>> _upgrades{};
    bool _validVisual = false;
    bool _validLogical = false;
};
