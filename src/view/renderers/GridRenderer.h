#pragma once

#include "display/geometry/Point.h"
#include "platform/Graphics.h"
#include "station/grid/LinkRecord.h"

#include <optional>
#include <unordered_set>

class Grid;
class Renderable;
class RendererResourceFields;

// How GridRenderer draws a grid.
struct GridStyle {
    // A frame around the outside, red for a room that does not fit.
    bool renderOutline = false;
    bool asOverlapping = false;

    // In place of each cell's own.
    std::optional<Color> color = std::nullopt;
    bool renderCells = true;
};

// Bars on the sides of a cell that have no link, in world units. A negative inset moves them inward.
struct Outline {
    double length;
    double thickness;
    double inset = 0;

    static Outline placement(double inset = 0);
    static Outline construction(double inset);
};

// Draws cells flat on the floor, in world units and seen from straight above: the layers that it draws on
// are what gets turned and squashed.
class GridRenderer {
public:
    // A built cell is a body that reaches toward its links, and an unbuilt one an outline.
    static void render(Renderable& r, const Grid& grid, const GridStyle& style = {});
    static void renderCellWithLinks(Renderable& r, const Grid& grid, const Cell& cell, Color color,
                                    double scale = 1, Point offset = {});
    static void outlineCell(Renderable& r, const Grid& grid, const Cell& cell, Color color,
                            const Outline& bars);
    static void outline(Renderable& r, const Grid& grid, Color color, const Outline& bars);

    // Centred on a cell's middle, plus the offset.
    static void rect(Renderable& r, const Grid& grid, CellPos cell, Color color, Point size,
                     Point offset = {}, double alpha = 1);

    // A door marker on each link.
    static void renderPreview(Renderable& r, const Grid& grid, const LinkRecords& links);

    // Queues the material fields that are in sight.
    static void renderResourceCells(RendererResourceFields& fields, const Grid& grid, double time,
                                    double zoom);
    static void renderWeaponCells(Renderable& r, const Grid& station,
                                  const std::unordered_set<CellPos>& weaponCells);
};
