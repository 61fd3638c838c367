#pragma once

#include "progress/tutorial/TutorialStep.h"

// Takes over when the station has died, says how long it lasted, and never ends.
class EndGameStep final : public TutorialStep {
public:
    EndGameStep();

    void init(const Managers& game, const TutorialManager& tutorial) override;
    const std::string& message() const override;

private:
    Managers _game;
    mutable std::string _summary;
};
