/*
 * Builds a row for each resource, with an icon that is drawn once and a number that is rewritten
 * when the resource manager reports a change. Rows and fields share an index, so ROWS sets the
 * order of both.
 */
#include "ui/hud/ResourceView.h"

#include "platform/Strings.h"
#include "station/ResourceManager.h"
#include "ui/widgets/FontSettings.h"
#include "view/renderers/ItemRenderer.h"

namespace {

constexpr std::array ROWS{Resource::energy, Resource::material, Resource::food};
constexpr double ROW_SPACING = 28;
constexpr double HEIGHT = 91;

// The panel's origin is on the right edge of the stage.
constexpr double NUMBER_X = -93;
constexpr Point NUMBER_TO_ICON{66, 12};

} // namespace

ResourceView::ResourceView(ResourceManager& resources) : _resources(resources) {
    double rowY = 0;
    for (const Resource resource : ROWS) {
        // A deque does not move its elements when it grows at the end, so references to the
        // earlier fields stay valid.
        TextField& field = _fields.emplace_back(
            FontSettings::getDefaultTextFormat(20, Settings::getResourceColor(resource)), 40);
        FontSettings::setAlign(field, TextFormatAlign::RIGHT);
        field.setPosition(NUMBER_X, rowY);
        addChild(field);
        // The icon's x is -93 + 66 = -27, just inside the right edge of the stage.
        renderer->drawFrame(ItemRenderer::getResourceTexture(resource), NUMBER_X + NUMBER_TO_ICON.x,
                            rowY + NUMBER_TO_ICON.y, 0);
        rowY += ROW_SPACING;
    }
    resources.addEventListener(Event::CHANGE, this, &ResourceView::handleChange);
    // Fills in the first numbers without waiting for a change.
    handleChange();
}

void ResourceView::handleResize() {
    GUIBase::handleResize();
    setX(Settings::STAGE_W);
}

TweenGoals<Sprite> ResourceView::getShowValues() const {
    return {{Y, Settings::STAGE_H - HEIGHT}};
}

TweenGoals<Sprite> ResourceView::getHideValues() const {
    return {{Y, stageSize().y}};
}

void ResourceView::handleChange() {
    for (std::size_t row = 0; row < ROWS.size(); ++row)
        _fields[row].setText(concat(_resources.getNumResources(ROWS[row]), " "));
}
