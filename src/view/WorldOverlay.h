#pragma once

class Renderable;
class Room;

// What the world view needs of the interface that lies over it.
class WorldOverlay {
public:
    virtual ~WorldOverlay() = default;

    // While a menu is open the world takes no input.
    virtual bool inMenu() const = 0;

    // A layer in stage units, for the arrows that point at enemies out of sight.
    virtual Renderable& offscreenIndicators() = 0;

    // Redraws whatever follows game time.
    virtual void render() = 0;
};

// What it needs of the tutorial.
class RoomHighlighter {
public:
    virtual ~RoomHighlighter() = default;

    // Null while no room is being pointed out.
    virtual const Room* highlightRoom() const = 0;
};
