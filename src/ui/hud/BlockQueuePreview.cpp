/*
 * Shows the queue as three pictures in nested holders: the outer one carries place, turn and size,
 * the inner one the drawing. The pictures follow the queue only when render runs, so they keep the
 * old shapes while the carousel moves. At its end the holders jump home and are redrawn together,
 * so each remaining shape appears again where it had just arrived.
 */
#include "ui/hud/BlockQueuePreview.h"

#include "station/BuildManager.h"
#include "station/GameEvents.h"
#include "util/Projection.h"
#include "view/renderers/GridRenderer.h"

#include <utility>

namespace {

// In seconds. The holders start at 0, 0.2 and 0.4, so the whole move lasts 1.4.
constexpr double STAGGER = 0.2;

struct Place {
    Point position;
    double rotation;
    double scale;
    Color color;

    // The whole preview is squashed as the world is.
    double unsquashedY() const { return position.y / Projection::PERSPECTIVE; }
};

constexpr std::array<Place, 3> CAROUSEL{{
    {{94, 30}, 45, 0.2, 0x6D6D6D},
    {{49, 50}, -45, 0.3, 0x8C8C8C},
    {{80, 86}, 45, 0.7, 0xDBDBDB},
}};

} // namespace

BlockQueuePreview::BlockQueuePreview(BuildManager& build) : _build(build) {
    for (std::size_t shape = 0; shape < _roomShapes.size(); ++shape)
        _roomShapes[shape] = RoomQueue::getRoomShape(static_cast<int>(shape));
    for (std::size_t i = 0; i < PLACES; ++i) {
        addChild(_blocksParent[i]);
        _blocksParent[i].addChild(_blocksChild[i]);
    }
    // This only places the holders. Their pictures are first drawn in answer to a queue event.
    setPositions(true);
    setScaleY(Projection::PERSPECTIVE);

    build.addEventListener(BuildEvent::QUEUE_NEXT, this, &BlockQueuePreview::handleQueueChange);
    build.addEventListener(BuildEvent::QUEUE_RESET, this, &BlockQueuePreview::handleQueueReset);
}

BlockQueuePreview::~BlockQueuePreview() = default;

void BlockQueuePreview::render() {
    for (std::size_t i = 0; i < PLACES; ++i) {
        // The front holder, 2, shows shapes()[0], and the back one, 0, shows shapes()[2].
        const Room& shape = *_roomShapes[static_cast<std::size_t>(_build.queue().shapes()[PLACES - 1 - i])];
        Renderable& drawing = _blocksChild[i];
        drawing.renderer->clearGraphics();
        GridRenderer::render(drawing, shape, {.color = CAROUSEL[i].color});

        // Puts the middle of the shape on the holder's origin, so that it turns and scales about
        // its middle.
        const Point corner = shape.avgCenter() * -Settings::CELL_SIZE;
        drawing.setPosition(corner.x, corner.y);
    }
}

void BlockQueuePreview::setPositions(bool instant, std::function<void()> onComplete) {
    for (std::size_t i = 0; i < PLACES; ++i) {
        // With an offset of 1, holder 0 goes to place 1, holder 1 to place 2, and holder 2 wraps
        // round to place 0 as it fades.
        const Place& place = CAROUSEL[(i + _offset) % PLACES];
        Renderable& holder = _blocksParent[i];
        if (instant) {
            // The panel's own vertical scale brings this back to the y in the table.
            holder.setPosition(place.position.x, place.unsquashedY());
            holder.setRotation(place.rotation);
            holder.setScale(place.scale, place.scale);
            continue;
        }

        const bool isUsedUp = i == PLACES - 1;
        Tween& move = Tweens::to(holder, 1,
                                 {{X, place.position.x},
                                  {Y, place.unsquashedY()},
                                  {ROTATION, place.rotation},
                                  {SCALE_X, place.scale},
                                  {SCALE_Y, place.scale},
                                  {ALPHA, isUsedUp ? 0.0 : 1.0}});
        move.ease(Easing::quadInOut).delay(static_cast<double>(i) * STAGGER);
        // This holder starts last and moves for as long as the others, so they have arrived when
        // it calls back.
        if (isUsedUp)
            move.onComplete(std::move(onComplete));
    }
}

void BlockQueuePreview::handleQueueChange() {
    // Set rather than counted up, so a second change during a move aims at the same places.
    _offset = 1;
    setPositions(false, [this] { handleTweenComplete(); });
}

// The back holder's fade halts its move, and leaves the others' running.
void BlockQueuePreview::handleQueueReset() {
    handleTweenComplete();
}

void BlockQueuePreview::handleTweenComplete() {
    _offset = 0;
    render();
    setPositions(true);

    _blocksParent.back().visible = true;
    _blocksParent.back().setAlpha(1);
    // The shape at the back is new to the preview, so it fades in where the others simply take
    // their places.
    _blocksParent.front().setAlpha(0);
    Tweens::to(_blocksParent.front(), 1, {{ALPHA, 1}}).ease(Easing::quadIn);
}
