#pragma once

#include "display/text/TextField.h"
#include "ui/widgets/GUIBase.h"

#include <deque>

class ResourceManager;

// The station's energy, material and food, counted in the bottom right corner.
class ResourceView final : public GUIBase {
public:
    explicit ResourceView(ResourceManager& resources);

    void handleResize() override;

private:
    TweenGoals<Sprite> getShowValues() const override;
    TweenGoals<Sprite> getHideValues() const override;
    void handleChange();

    const ResourceManager& _resources;
    std::deque<TextField> _fields;
};
