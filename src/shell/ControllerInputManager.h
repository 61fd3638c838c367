#pragma once

class InputManager;

// Where a game controller would be read and handed to InputManager::updateInputs. The platform reports none.
struct ControllerInputManager {
    void update(InputManager&) {}
};
