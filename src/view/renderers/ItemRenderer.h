#pragma once

#include "display/geometry/Rectangle.h"
#include "util/Projection.h"

#include <array>
#include <span>
#include <string_view>

class Cell;
class Core;
class Enemy;
class Minion;
class Renderable;
class Room;
class Station;

// A tapered beam. With a gap size below 1 it is a bolt of that share of the way, which travels with the
// progress.
struct Laser {
    Color color;
    Point start;
    Point end;
    double progress = 0;
    double gapSize = 1;

    // From the middle to the edge, at the head.
    double width = 2;
};

// Draws what stands on the floor or flies over it. Its layer is neither turned nor squashed, so that things
// stay upright, and it projects their places itself.
class ItemRenderer {
public:
    // Takes the view for this frame: where the floor's origin lies, and its rotation in degrees.
    static void update(Point origin, double rotation);
    static Point gridToCanvas(Point grid) { return _projection.toCanvas(grid); }

    // Enemies outside this part of the stage get an arrow at its edge.
    static void setOffscreenLimits(double top, double right, double bottom, double left);

    static void renderRoomItems(Renderable& r, const Station& station, double time);
    static void renderMinions(Renderable& r, const Station& station);
    static void renderMinion(Renderable& r, const Minion& minion, Point place, bool renderLasers = true);
    static void renderParticles(Renderable& r);
    static void renderEnemies(Renderable& r, Renderable& gui, std::span<Enemy* const> enemies,
                              bool renderShadows);
    static void renderLaser(Renderable& r, const Laser& laser);

    // Empty for what has no picture.
    static std::string_view getResourceTexture(Resource resource);
    static Color getResourceColor(Resource resource) { return Settings::getResourceColor(resource); }
    static const Cell* getResourceCell(const Room& room, int index);

private:
    static void renderCoreResources(Renderable& r, const Core& core);
    static void renderRoomResources(Renderable& r, const Room& room);
    static void renderMonolith(Renderable& r, const Room& room, double time);
    static void renderHarvesterBeam(Renderable& r, const Room& room);
    static void renderMinionLasers(Renderable& r, const Minion& minion);
    static void renderEnemy(Renderable& r, const Enemy& enemy, Point onFloor);
    static void renderOffscreenArrow(Renderable& gui, const Enemy& enemy, Point onStage);

    // The order in which stored resources are drawn.
    static constexpr std::array resources{Resource::rawfood, Resource::food, Resource::energy,
                                          Resource::material, Resource::weapon};

    static inline Projection _projection;
    static inline Rectangle _offscreenLimits;
};
