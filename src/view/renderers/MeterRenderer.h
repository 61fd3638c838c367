#pragma once

#include "display/geometry/Point.h"
#include "platform/Graphics.h"
#include "util/Enumerations.h"

class Renderable;
class Room;
class Station;

// The gauges that lie on the floor at a room's entrance: what a building site has received, and how far a
// working room is with its next unit. Also the marks on hungry quarters and on the prioritised site.
class MeterRenderer {
public:
    static void renderMeters(Renderable& r, const Station& station, const Room* selected);
    static void renderBuildMeter(Renderable& r, const Station& station, const Room& room);
    static void renderProgressMeter(Renderable& r, const Station& station, const Room& room);

    // This one stands upright, on the monolith's foot.
    static void renderMonolithMeter(Renderable& r, Point foot, double progress);

    // The share of a resource's price that has been delivered, or -1 when the room costs none of it.
    static double getBuildProgress(Resource resource, const Room& room);
    static Color getDarkResourceColor(Resource resource);
};
