#include "support/GameDriver.h"
#include "support/LateGame.h"

#include <iostream>

// Prints a save file of the late game's battle.
int main() {
    GameDriver driver;
    driver.launchNewGame();
    Settings::TUTORIAL_ENABLED = false;
    LateGame::prolongBattle(LateGame::build(driver.build()));
    driver.runSeconds(40);
    driver.quit();
    std::cout << driver.machine.files().contents.at("/data/tovimarnet.dat");
}
