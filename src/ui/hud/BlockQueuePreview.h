#pragma once

#include "station/RoomQueue.h"
#include "ui/hud/BarStyle.h"
#include "ui/widgets/GUIBase.h"

#include <array>
#include <functional>
#include <memory>

class BuildManager;

// The next three shapes, in the top left corner. When one is used they move up a place like a carousel, each
// keeping its picture; then all jump back and are drawn anew from the queue. A new queue is drawn at once; a
// carousel that is under way then goes on but for its back shape, and draws the queue again at its end.
class BlockQueuePreview final : public GUIBase {
public:
    explicit BlockQueuePreview(BuildManager& build);
    ~BlockQueuePreview() override;

private:
    static constexpr std::size_t PLACES = 3;

    TweenGoals<Sprite> getShowValues() const override { return {{Y, 0}}; }
    TweenGoals<Sprite> getHideValues() const override { return {{Y, BarStyle::ABOVE_SCREEN}}; }

    void render();

    // Each holder goes to the place that lies _offset ahead of its own. Only a move that is not instant
    // calls back, when its last holder has arrived.
    void setPositions(bool instant, std::function<void()> onComplete = {});
    void handleQueueChange();
    void handleQueueReset();
    void handleTweenComplete();

    const BuildManager& _build;
    std::array<std::unique_ptr<Room>, RoomQueue::SHAPE_COUNT> _roomShapes;

    // From the back to the front. A holder moves, and the drawing inside it is centred on it.
    std::array<Renderable, PLACES> _blocksParent;
    std::array<Renderable, PLACES> _blocksChild;
    std::size_t _offset = 0;
};
