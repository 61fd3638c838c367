/*
 * Draws a station's gauges by laying a full bar over an empty one. One pass over the rooms gives
 * each the first case that fits: a building site gets a bar per resource it costs, a working room
 * gets one progress bar, and a barrack producing without resources gets pulsing marks on its
 * cells. Floor bars go through GridRenderer from the entrance cell, while the monolith's bar goes
 * straight to the renderer from a foot point that the caller supplies.
 */
#include "view/renderers/MeterRenderer.h"

#include "display/Renderable.h"
#include "station/Station.h"
#include "station/modules/BarrackModule.h"
#include "util/settings/Settings.h"
#include "view/renderers/GridRenderer.h"

#include <cmath>

namespace {

constexpr double BUILD_METER_W = 7;
constexpr double BUILD_METER_H = 22;
constexpr double BUILD_METER_S = 9;
constexpr std::array constructionResources{Resource::energy, Resource::material, Resource::food};

constexpr Point HUNGER_MARK_SIZE{15, 15};

// Keeps the priority outline clear of the selection's.
constexpr double SELECTED_PRIORITY_INSET = 5;

constexpr double RESEARCH_BAR_W = 4;
constexpr double RESEARCH_BAR_H = 33;
constexpr Color RESEARCH_BAR_EMPTY = 0x121315;
constexpr Color RESEARCH_BAR_FULL = 0x327098;

struct Paint {
    Color color;
    double alpha = 1;
};

// The full bar is shifted by half the missing length, so that it shares an end with the empty one
// instead of floating in its middle: a share of 0.5 gives a height of 11 and a shift of 5.5.
void renderBar(Renderable& r, const Station& station, const Room& room, double x, double share, Paint empty,
               Paint full) {
    const CellPos cell = room.entrance->getPosition();
    const double height = BUILD_METER_H * share;
    GridRenderer::rect(r, station, cell, empty.color, {BUILD_METER_W, BUILD_METER_H}, {x, 0}, empty.alpha);
    GridRenderer::rect(r, station, cell, full.color, {BUILD_METER_W, height},
                       {x, (BUILD_METER_H - height) / 2}, full.alpha);
}

bool showsProgress(const Room& room) {
    return room.module && room.type() != CellType::weapon && room.type() != CellType::monolith &&
           room.module->active();
}

bool isHungry(const Room& room) {
    if (room.type() != CellType::barrack)
        return false;
    // The cast relies on a barrack's module being a BarrackModule, so the type test has to come
    // first.
    const auto& quarters = static_cast<const BarrackModule&>(*room.module);
    return quarters.producingMinion() && !quarters.hasResources();
}

double pulse(const Room& room) {
    return std::sin(2 * room.age);
}

} // namespace

void MeterRenderer::renderMeters(Renderable& r, const Station& station, const Room* selected) {
    for (const Room* room : station.rooms) {
        if (!room->constructed()) {
            renderBuildMeter(r, station, *room);
            if (room->constructionPriority > 0) {
                // The pulse swings between -1 and 1, so the inset runs from 4 to 6 on the selected
                // room and from -1 to 1 elsewhere.
                const double inset = pulse(*room) + (room == selected ? SELECTED_PRIORITY_INSET : 0);
                GridRenderer::outline(r, *room, Settings::COLOR_PRIORITY, Outline::placement(inset));
            }
        } else if (showsProgress(*room)) {
            renderProgressMeter(r, station, *room);
        } else if (isHungry(*room)) {
            // Swings between 0.25 and 0.75, so the marks never vanish.
            const double alpha = 0.5 + 0.25 * pulse(*room);
            for (const auto& cell : room->cellsOrdered())
                GridRenderer::rect(r, station, cell->getPosition(), Settings::COLOR_FOOD, HUNGER_MARK_SIZE,
                                   {}, alpha);
        }
    }
}

void MeterRenderer::renderBuildMeter(Renderable& r, const Station& station, const Room& room) {
    double x = -BUILD_METER_S;
    for (const Resource resource : constructionResources) {
        if (const double share = getBuildProgress(resource, room); share >= 0)
            renderBar(r, station, room, x, share, {getDarkResourceColor(resource)},
                      {Settings::getResourceColor(resource)});
        // Advances even when a resource is skipped, so that each keeps its own place: energy at
        // -9, material at 0, food at 9.
        x += BUILD_METER_S;
    }
}

void MeterRenderer::renderProgressMeter(Renderable& r, const Station& station, const Room& room) {
    if (const double share = room.module->progress(); share >= 0)
        renderBar(r, station, room, 0, share, {0x000000, 0.3}, {0xFFFFFF, 0.6});
}

void MeterRenderer::renderMonolithMeter(Renderable& r, Point foot, double progress) {
    const double left = foot.x;
    const double right = foot.x + RESEARCH_BAR_W;
    const double bottom = foot.y + 2;
    // Here y grows downward: with foot.y at 100 and progress at 0.5, the bottom is 102 and the
    // level 85.5.
    const double level = bottom - RESEARCH_BAR_H * progress;
    r.renderer->drawFilledRect(RESEARCH_BAR_EMPTY, 1, left, bottom - RESEARCH_BAR_H, RESEARCH_BAR_W,
                               RESEARCH_BAR_H);

    // The top slants as the monolith's face does.
    r.renderer->drawQuad(RESEARCH_BAR_FULL, 1,
                         {{{left, level - 1}, {right, level + 1}, {left, bottom}, {right, bottom}}});
}

double MeterRenderer::getBuildProgress(Resource resource, const Room& room) {
    const int price = room.price.of(resource);
    // The cast keeps the fraction: 3 of 4 give 0.75, where integer division would give 0.
    return price == 0 ? -1 : static_cast<double>(room.inventory->get(resource)) / price;
}

Color MeterRenderer::getDarkResourceColor(Resource resource) {
    switch (resource) {
    case Resource::material: return 0x382130;
    case Resource::energy: return 0x264A4A;
    case Resource::food: return 0x564219;
    default: return Settings::COLOR_OUTLINE;
    }
}
