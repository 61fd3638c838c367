/*
 * Turns the cells of a grid into flat rectangles, placed around each cell's middle in world units.
 * Most of the drawing ends in rect, either directly or through renderBar, which lays a bar along
 * one side of a cell. Links decide the shapes: a linked side gets a bridge toward its neighbour,
 * and an unlinked one may get a bar. Material fields take another path: they are tested against
 * the stage and queued in their own renderer, so their layer has to be in place beforehand.
 */
#include "view/renderers/GridRenderer.h"

#include "display/Renderable.h"
#include "display/renderers/RendererResourceFields.h"
#include "station/grid/Grid.h"
#include "station/grid/GridManager.h"
#include "station/grid/ResourceCell.h"
#include "util/settings/Settings.h"
#include "view/StageBounds.h"

#include <cmath>
#include <string_view>

namespace {

constexpr Color COLOR_DERELICT_FLOOR = 0x69524A;
constexpr double WEAPON_RANGE_ALPHA = 0.45;

// Whole cell coordinates fall on the middle of a cell, not on its corner, so whoever needs the
// corner subtracts half the size.
Point centerOf(const Grid& grid, CellPos cell) {
    return (cell + grid.offset).toPoint() * Settings::GRID_SIZE;
}

Point squareOf(double side) {
    return {side, side};
}

Color colorOf(const Cell& cell, const GridStyle& style) {
    // Tested before the style, so a style's colour does not reach the floors of enemy cells.
    if (cell.enemy && cell.type == CellType::floor)
        return COLOR_DERELICT_FLOOR;
    return style.color ? *style.color : Settings::getCellColor(cell.type);
}

// Empty for a colour that needs none.
std::string_view colorblindMark(Color color) {
    static constexpr std::array<std::pair<CellType, std::string_view>, 6> MARKS{{
        {CellType::weapon, "colorblind-weapon"},
        {CellType::reactor, "colorblind-reactor"},
        {CellType::garden, "colorblind-garden"},
        {CellType::harvester, "colorblind-harvester"},
        {CellType::barrack, "colorblind-barrack"},
        {CellType::kitchen, "colorblind-kitchen"},
    }};
    // The mark follows the colour that is drawn, not the cell's type. A cell recoloured by the
    // style gets the mark of that colour, or none if no type in the list has it.
    for (const auto& [type, frame] : MARKS)
        if (Settings::getCellColor(type) == color)
            return frame;
    return {};
}

void renderColorblindMark(Renderable& r, const Grid& grid, const Cell& cell, Color color) {
    const std::string_view frame = colorblindMark(color);
    if (frame.empty())
        return;
    const Point corner = centerOf(grid, cell.getPosition()) - squareOf(Settings::GRID_SIZE) / 2;
    // Cut to whole units, since the frame is drawn at its fixed size.
    r.renderer->drawTexturedRectFixedSize(frame, std::trunc(corner.x), std::trunc(corner.y));
}

void renderBar(Renderable& r, const Grid& grid, CellPos cell, Cell::Direction side, Color color,
               const Outline& bar) {
    const bool liesAcross = side == Cell::N || side == Cell::S;
    const Point size = liesAcross ? Point{bar.length, bar.thickness} : Point{bar.thickness, bar.length};
    // With no inset the bar touches the body from outside: for a body of 12 and a bar 2 thick the
    // distance is 7, and the bar covers 6 to 8.
    const double distance = (Settings::CELL_SIZE + bar.thickness) / 2 + bar.inset;
    GridRenderer::rect(r, grid, cell, color, size, Cell::STEPS[side].toPoint() * distance);
}

} // namespace

Outline Outline::placement(double inset) {
    return {static_cast<double>(Settings::CELL_OUTLINE_W), static_cast<double>(Settings::CELL_OUTLINE_H),
            inset};
}

Outline Outline::construction(double inset) {
    return {static_cast<double>(Settings::CELL_UNCONSTRUCTED_W),
            static_cast<double>(Settings::CELL_UNCONSTRUCTED_H), inset};
}

void GridRenderer::render(Renderable& r, const Grid& grid, const GridStyle& style) {
    const Color outlineColor = style.asOverlapping ? Settings::COLOR_OVERLAP : Settings::COLOR_OUTLINE;
    for (const auto& cell : grid.cellsOrdered()) {
        // A cell that is still popping in is drawn anew every frame, by the render manager.
        if (!cell->renderable || (cell->constructed && cell->spawnProgress < 1))
            continue;

        if (style.renderOutline)
            outlineCell(r, grid, *cell, outlineColor, Outline::placement());
        if (!style.renderCells)
            continue;

        const Color color = colorOf(*cell, style);
        if (cell->constructed)
            renderCellWithLinks(r, grid, *cell, color);
        else
            outlineCell(r, grid, *cell, color, Outline::construction(Settings::CELL_UNCONSTRUCTED_O));

        // The entrance is left clear for the meters.
        if (Settings::COLORBLIND_ENABLED && !cell->isEntrance)
            renderColorblindMark(r, grid, *cell, color);
    }
}

void GridRenderer::renderCellWithLinks(Renderable& r, const Grid& grid, const Cell& cell, Color color,
                                       double scale, Point offset) {
    // The scale works on size and shift alike, so the cell grows or shrinks about its own middle.
    // The offset is added unscaled.
    const auto draw = [&](Point size, Point shift) {
        rect(r, grid, cell.getPosition(), color, size * scale, offset + shift * scale);
    };
    const auto reach = [&](Cell::Direction side) { return cell.links[side] ? Settings::CELL_LINK_H : 0.0; };
    const double body = Settings::CELL_SIZE;

    // Without links to the sides a single rectangle does for body and bridges. A body of 10 with a
    // reach of 2 to the north alone becomes 12 high and moves by -1, so it covers -7 to 5 instead
    // of -5 to 5.
    if (!cell.links[Cell::E] && !cell.links[Cell::W]) {
        draw({body, body + reach(Cell::N) + reach(Cell::S)}, {0, (reach(Cell::S) - reach(Cell::N)) / 2});
        return;
    }

    // Here the body widens sideways instead, and north and south get strips of their own, as one
    // rectangle could not form the corner.
    draw({body + reach(Cell::E) + reach(Cell::W), body}, {(reach(Cell::E) - reach(Cell::W)) / 2, 0});
    const Point strip = CellPos{Settings::CELL_LINK_W, Settings::CELL_LINK_H}.toPoint();
    for (const Cell::Direction side : {Cell::N, Cell::S})
        if (cell.links[side])
            draw(strip, Cell::STEPS[side].toPoint() * std::floor((body + strip.y) / 2));
}

void GridRenderer::outlineCell(Renderable& r, const Grid& grid, const Cell& cell, Color color,
                               const Outline& bars) {
    // Linked sides stay open, so joined cells appear inside one common outline.
    for (const Cell::Direction side : Cell::DIRECTIONS)
        if (!cell.links[side])
            renderBar(r, grid, cell.getPosition(), side, color, bars);
}

// Unlike render, this takes in the cells that are not renderable or are still popping in.
void GridRenderer::outline(Renderable& r, const Grid& grid, Color color, const Outline& bars) {
    for (const auto& cell : grid.cellsOrdered())
        outlineCell(r, grid, *cell, color, bars);
}

void GridRenderer::rect(Renderable& r, const Grid& grid, CellPos cell, Color color, Point size, Point offset,
                        double alpha) {
    const Point corner = centerOf(grid, cell) + offset - size / 2;
    r.renderer->drawFilledRect(color, alpha, corner.x, corner.y, size.x, size.y);
}

void GridRenderer::renderPreview(Renderable& r, const Grid& grid, const LinkRecords& links) {
    for (const LinkRecord& link : links) {
        const CellPos cell = link.one->getPosition();
        // Half the way between the two centres, measured from the first cell, which puts the
        // marker on the border of two neighbours.
        const Point halfway = (link.two->center() - link.one->center()) * Settings::GRID_SIZE / 2;
        // The background square comes first, or it would cover the door.
        rect(r, grid, cell, Settings::COLOR_BACKGROUND, squareOf(Settings::DOOR_MARKER_OUTER_SIZE), halfway);
        rect(r, grid, cell, Settings::COLOR_DOOR, squareOf(Settings::DOOR_MARKER_INNER_SIZE), halfway);
    }
}

void GridRenderer::renderResourceCells(RendererResourceFields& fields, const Grid& grid, double time,
                                       double zoom) {
    // The cache is shared between calls. While it exists it is used as it stands, whichever grid
    // is passed.
    if (!GridManager::resourceCellCache)
        GridManager::buildResourceCellCache(grid);

    // Half a cell in stage units, so that a field whose middle has just left the stage is still
    // drawn. Cells of 20 at a zoom of 2 give a margin of 20.
    const double margin = zoom * Settings::GRID_SIZE / 2;
    fields.clearCells();
    for (const ResourceCell* field : *GridManager::resourceCellCache) {
        const Point onStage = fields.localToGlobal(centerOf(grid, field->getPosition()));
        if (isNearStage(onStage, margin))
            fields.renderCell(field->x, field->y, field->value(), time);
    }
}

void GridRenderer::renderWeaponCells(Renderable& r, const Grid& station,
                                     const std::unordered_set<CellPos>& weaponCells) {
    for (const CellPos cell : weaponCells) {
        // The squares fill the whole grid step, so neighbours meet without a gap and without a
        // darker overlap.
        rect(r, station, cell, Settings::COLOR_BACKGROUND, squareOf(Settings::GRID_SIZE), {},
             WEAPON_RANGE_ALPHA);
        for (const Cell::Direction side : Cell::DIRECTIONS)
            if (!weaponCells.contains(cell + Cell::STEPS[side]))
                renderBar(r, station, cell, side, Settings::COLOR_ROOM_WEAPON, Outline::placement());
    }
}
