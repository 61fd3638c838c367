#pragma once

#include <memory>

class Room;
class Station;
class TutorialStep;

// All that the game ever says in its message bar, as a tree of steps for the present game mode and tutorial
// option. The tree points at the room that it is given, to show where the first corridor should go.
std::unique_ptr<TutorialStep> createSteps(const Station& station, const Room& tutorialRoom);
