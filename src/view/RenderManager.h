#pragma once

#include "display/Renderable.h"
#include "effects/PositionalSound.h"
#include "view/WorldOverlay.h"
#include "view/renderers/StarfieldRenderer.h"

#include <array>

class BuildManager;
class EnemyManager;
class RendererResourceFields;

// The camera, and the layers of the world under it:
//
//     root                      the red warning
//       perspective wrapper     zoomed, and squashed to half its height
//         star field
//         back layer            turned and panned: material fields, and cells that are on the move
//           grid layer          the station, redrawn only when it has changed
//           front layer         meters, the selection and the pending room
//       item layer              zoomed only: everything that stands upright
class RenderManager final : public WorldView, public EventReceiver {
public:
    RenderManager(Renderable& root, const BuildManager& build, const EnemyManager& enemies);

    // Both are needed before the first render.
    void setGUI(WorldOverlay& gui) { _gui = &gui; }
    void setTutorial(const RoomHighlighter& tutorial) { _tutorial = &tutorial; }

    // The world is transparent until this fades it in.
    void show();

    // One frame, after this many game seconds.
    void render(double delta);
    void renderStation();

    void center();
    double zoom() const override { return _perspectiveWrapper.scaleX(); }

    // Kept within the settings' limits.
    void setZoom(double value);

    // The point of the stage about which the view turns and zooms.
    static Point stageCenter();

    // Moves the world across the stage by so many stage units, at any rotation and zoom.
    void dragBy(Point onStage);

    // Both go by the last drawn frame. The second leaves its point in world units.
    Point screenToGrid(Point onStage) const;
    Point gridToScreen(Point& grid) const override;

    // In world units, and in degrees.
    Point pan;
    double rotation = 0;

    StarfieldRenderer starfield;

private:
    std::array<Sprite*, 4> fadingLayers();
    void handleStageResize();

    void renderColorWarning();
    void placeLayers();
    void renderItems();
    void renderTutorialHighlight(double delta);
    void renderRoomAnimation(const Room& room);
    void renderPlayersHand();

    Renderable& _root;
    const BuildManager& _build;
    const EnemyManager& _enemies;
    WorldOverlay* _gui = nullptr;
    const RoomHighlighter* _tutorial = nullptr;

    Sprite _perspectiveWrapper;
    Renderable _perspectiveLayerBack;
    RendererResourceFields& _fields;
    Renderable _gridLayer;
    Renderable _perspectiveLayerFront;
    Renderable _itemLayer;

    double _time = 0;
    double _highlightRoomFadein = 0;
};
