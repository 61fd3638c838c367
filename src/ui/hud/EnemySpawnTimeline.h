#pragma once

#include "display/text/TextField.h"
#include "ui/widgets/GUIBase.h"

#include <string>

class EnemyManager;

// The wave bar above the task bar. It fills as the next wave nears, and announces each as it comes and goes.
class EnemySpawnTimeline final : public GUIBase {
public:
    explicit EnemySpawnTimeline(EnemyManager& enemies);

    void render();

private:
    TweenGoals<Sprite> getShowValues() const override;
    TweenGoals<Sprite> getHideValues() const override;

    void handleWaveStart();
    void handleWaveComplete();
    void announce(int wave, std::string_view news);

    // The message slides in, rests, and drifts on as it fades.
    void tweenText();

    const EnemyManager& _enemies;
    TextField _text;
};
