/*
 * Draws the world in layers and converts between stage and grid coordinates. The wrapper holds the
 * zoom and the vertical squash, and the back layer inside it the rotation and the pan; the
 * conversions go through the same layers, so a press lands on what is drawn there. render redraws
 * the moving parts each time, while the picture made by renderStation stays until that is called
 * again. render uses the tutorial and the GUI directly, so both must be set before it first runs.
 */
#include "view/RenderManager.h"

#include "display/Lib.h"
#include "display/Stage.h"
#include "display/geometry/Math.h"
#include "display/renderers/RendererResourceFields.h"
#include "display/tween/Tweens.h"
#include "population/EnemyManager.h"
#include "station/BuildManager.h"
#include "view/renderers/GridRenderer.h"
#include "view/renderers/ItemRenderer.h"
#include "view/renderers/MeterRenderer.h"

namespace {

constexpr double PERSPECTIVE = Projection::PERSPECTIVE;
constexpr double CENTER_OFFSET_Y = 100;
constexpr double DEFAULT_ROTATION = 45;
constexpr double DEFAULT_PAN = 45;

constexpr double STAR_PARALLAX = 0.15;
constexpr double STAR_DEGREES_PER_SECOND = 2;

// How long a room that was just placed takes to settle, and how far its outline swings.
constexpr double PLACEMENT_DURATION = 0.3;
constexpr double OUTLINE_SWING = 5;

// Between the pan's axes and the stage's. It is a reflection, so the same mapping leads back.
Point swapAxes(Point vector, double degrees) {
    // At 0 degrees this only swaps the two: (3, 5) becomes (5, 3).
    const double angle = degrees / -180 * PI;
    return {std::sin(angle) * vector.x + std::cos(angle) * vector.y,
            std::cos(angle) * vector.x - std::sin(angle) * vector.y};
}

bool isWeaponsRoom(const Room* room) {
    return room && room->type() == CellType::weapon;
}

} // namespace

RenderManager::RenderManager(Renderable& root, const BuildManager& build, const EnemyManager& enemies)
    : _root(root), _build(build), _enemies(enemies),
      _fields(_perspectiveLayerBack.replaceRenderer<RendererResourceFields>(_perspectiveLayerBack)) {
    root.addChild(_perspectiveWrapper);
    // The items hang on the root and not on the wrapper, so they are neither squashed nor turned;
    // placeLayers has to give them the zoom separately.
    root.addChild(_itemLayer);
    _perspectiveWrapper.addChild(starfield);
    _perspectiveWrapper.addChild(_perspectiveLayerBack);
    _perspectiveLayerBack.addChild(_gridLayer);
    _perspectiveLayerBack.addChild(_perspectiveLayerFront);
    _perspectiveWrapper.setScaleY(PERSPECTIVE);

    // Everything stays invisible until show fades it in.
    for (Sprite* layer : fadingLayers())
        layer->setAlpha(0);
    Lib::stage().addEventListener(Event::RESIZE, this, &RenderManager::handleStageResize);
}

void RenderManager::show() {
    for (Sprite* layer : fadingLayers()) {
        layer->setAlpha(0);
        Tweens::to(*layer, 0.5, {{Sprite::ALPHA, 1}}).ease(Easing::quadOut).delay(0.5);
    }
}

void RenderManager::render(double delta) {
    _time += delta;
    renderColorWarning();
    placeLayers();

    const Station& station = _build.station();
    // Resource cells, the tutorial highlight and the room animations all draw on this layer, so it
    // is cleared once, before the first of them.
    _perspectiveLayerBack.renderer->clearGraphics();
    GridRenderer::renderResourceCells(_fields, station, _time, zoom());
    renderTutorialHighlight(delta);
    for (const Room* room : station.rooms)
        renderRoomAnimation(*room);

    _perspectiveLayerFront.renderer->clearGraphics();
    MeterRenderer::renderMeters(_perspectiveLayerFront, station, _build.selected());
    renderPlayersHand();

    renderItems();
    if (delta > 0)
        _gui->render();
    starfield.setRotation(starfield.rotation() + STAR_DEGREES_PER_SECOND * delta);
}

void RenderManager::renderStation() {
    const Station& station = _build.station();
    _gridLayer.renderer->clearGraphics();
    GridRenderer::render(_gridLayer, station);
    // The cells in weapon range appear only while a weapon room is selected or pending, so a
    // change of either shows up only after this has run again.
    if (isWeaponsRoom(_build.selected()) || isWeaponsRoom(_build.room()))
        GridRenderer::renderWeaponCells(_gridLayer, station, station.weaponRangeCells);
}

void RenderManager::center() {
    // The pan is in world units, so dividing by the zoom fixes its size on the stage: 22.5 on each
    // axis at zoom 2.
    pan = Point{DEFAULT_PAN, DEFAULT_PAN} / Settings::ZOOM_DEFAULT;
    setZoom(Settings::ZOOM_DEFAULT);
    rotation = DEFAULT_ROTATION;
}

void RenderManager::setZoom(double value) {
    // Callers may pass any value, and must read zoom() again to learn what came of it. The
    // vertical scale has to carry the squash each time, or the view would lose its tilt.
    const double scale = std::clamp(value, Settings::ZOOM_MIN, Settings::ZOOM_MAX);
    _perspectiveWrapper.setScale(scale, scale * PERSPECTIVE);
}

Point RenderManager::stageCenter() {
    // The view is centred below the middle of the stage: at (640, 460) when that is 1280 by 720.
    return {Settings::STAGE_W * 0.5, Settings::STAGE_H * 0.5 + CENTER_OFFSET_Y};
}

void RenderManager::dragBy(Point onStage) {
    // placeLayers maps the pan once more and negates it, which undoes both the mapping and the
    // minus here, so the world moves along with the drag. At zoom 2, a drag of 10 stage units
    // changes the pan by 5.
    pan -= swapAxes(onStage, rotation) / zoom();
}

Point RenderManager::screenToGrid(Point onStage) const {
    // This uses the layers as they stand: a new zoom counts at once, but a new pan or rotation
    // only after the next placeLayers.
    return _perspectiveLayerBack.globalToLocal(onStage) / Settings::GRID_SIZE;
}

Point RenderManager::gridToScreen(Point& grid) const {
    // The argument itself is turned from cells into world units, so a caller that still needs the
    // cells must pass a copy.
    grid = grid * Settings::GRID_SIZE;
    return _perspectiveLayerBack.localToGlobal(grid);
}

std::array<Sprite*, 4> RenderManager::fadingLayers() {
    return {&starfield, &_perspectiveLayerBack, &_gridLayer, &_itemLayer};
}

void RenderManager::handleStageResize() {
    const Point middle = stageCenter();
    // Both layers need the same centre, or the items would drift away from the cells they belong
    // to.
    _perspectiveWrapper.setPosition(middle.x, middle.y);
    _itemLayer.setPosition(middle.x, middle.y);

    const int pad = Settings::OFFSCREEN_ENEMY_PAD;
    // Top, right, bottom and left: 126, 1250, 578 and 30 for a stage of 1280 by 720.
    ItemRenderer::setOffscreenLimits(Settings::GUI_TOP_END + pad, Settings::STAGE_W - pad,
                                     Settings::STAGE_H - pad - Settings::GUI_BOTTOM_HEIGHT, pad);
}

void RenderManager::renderColorWarning() {
    // Cleared before the intensity is checked, so that the tint disappears once the warning is
    // over.
    _root.renderer->clearGraphics();
    const double intensity = _enemies.colorWarningIntensity();
    if (intensity <= 0)
        return;

    // The background goes from a dark blue-grey toward red: at intensity 1, red is 59 and green
    // 17, while blue stays at 24.
    const auto red = static_cast<Color>(20 + 39 * intensity);
    const auto green = static_cast<Color>(21 - 4 * intensity);
    _root.renderer->drawFilledRect(red << 16 | green << 8 | 24, 1, 0, 0, Settings::STAGE_W,
                                   Settings::STAGE_H);
}

void RenderManager::placeLayers() {
    // The pan is stretched by as much as the wrapper squashes it.
    const Point shift = swapAxes(pan, rotation) * -1;
    _perspectiveLayerBack.setRotation(rotation);
    _perspectiveLayerBack.setPosition(shift.x, shift.y / PERSPECTIVE);
    _itemLayer.setScale(zoom(), zoom());

    // The stars are far away, so they undo most of the zoom and follow little of the pan.
    const double starScale = 1 / zoom() + zoom() / 5;
    const Point drift = shift * STAR_PARALLAX * starScale;
    // The wrapper multiplies this by the zoom again: 0.9 at zoom 2 shows as 1.8, and 2.1 at zoom
    // 0.5 as 1.05.
    starfield.setScale(starScale, starScale);
    starfield.setPosition(drift.x, drift.y - CENTER_OFFSET_Y);
}

void RenderManager::renderItems() {
    const Station& station = _build.station();
    Renderable& indicators = _gui->offscreenIndicators();
    _itemLayer.renderer->clearGraphics();
    indicators.renderer->clearGraphics();

    // The items are not children of the turned layer, so the renderer must be told its position
    // and rotation before it places any of them.
    ItemRenderer::update({_perspectiveLayerBack.x(), _perspectiveLayerBack.y()}, rotation);
    ItemRenderer::renderRoomItems(_itemLayer, station, station.core->age);
    ItemRenderer::renderMinions(_itemLayer, station);
    ItemRenderer::renderParticles(_itemLayer);
    ItemRenderer::renderEnemies(_itemLayer, indicators, station.enemies, true);
}

void RenderManager::renderTutorialHighlight(double delta) {
    const Room* room = _tutorial->highlightRoom();
    if (!room) {
        // Starting over lets the next highlighted room fade in from nothing.
        _highlightRoomFadein = 0;
        return;
    }

    _highlightRoomFadein =
        std::min(_highlightRoomFadein + delta / Settings::TUTORIAL_ROOM_HIGHLIGHT_FADEIN, 1.0);
    // The inset swings between -5 and 5, once in about 3.1 seconds, while the bars thicken with
    // the fade.
    Outline bars = Outline::construction(std::sin(_time * 2) * OUTLINE_SWING);
    bars.thickness = roundToInt(_highlightRoomFadein * bars.thickness);
    GridRenderer::outline(_perspectiveLayerBack, *room, Settings::getCellColor(room->type()), bars);
}

void RenderManager::renderRoomAnimation(const Room& room) {
    const bool isSettling = room.age < PLACEMENT_DURATION;
    // An unconstructed room is animated only while it settles, a constructed one also until all of
    // its cells have appeared.
    if (!isSettling && (!room.constructed() || room.allCellsSpawned))
        return;

    for (const auto& cell : room.cellsOrdered()) {
        const Color color = Settings::getCellColor(cell->type);
        if (isSettling) {
            // This runs from -5 at age 0 toward 5, slowly at first: halfway, at 0.15 seconds, it
            // is still -2.5.
            const double inset = (2 * Easing::quadIn(room.age / PLACEMENT_DURATION) - 1) * OUTLINE_SWING;
            GridRenderer::outlineCell(_perspectiveLayerBack, room, *cell, color,
                                      Outline::construction(inset));
        } else if (const double progress = cell->spawnProgress; progress >= 0) {
            // It grows from nothing as it rises from below.
            const double slide = Easing::quadIn(1 - progress) * Settings::GRID_SIZE;
            // At a progress of 0.5 the cell has three quarters of its size and is 12.5 world units
            // from its place on both axes.
            GridRenderer::renderCellWithLinks(_perspectiveLayerBack, room, *cell, color,
                                              Easing::quadOut(progress), {slide, slide});
        }
    }
}

void RenderManager::renderPlayersHand() {
    if (const Room* selected = _build.selected())
        GridRenderer::render(_perspectiveLayerFront, *selected,
                             {.renderOutline = true, .renderCells = false});
    // The pending room is drawn as overlapping whenever canBuild refuses it, whatever the reason.
    if (const Room* pending = _build.room())
        GridRenderer::render(_perspectiveLayerFront, *pending,
                             {.renderOutline = true, .asOverlapping = !_build.canBuild()});
    GridRenderer::renderPreview(_perspectiveLayerFront, _build.station(), _build.previewLinks());
}
