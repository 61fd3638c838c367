/*
 * Brings up the game's screens one after another at two screen sizes, and checks that their texts
 * stay on the stage and off each other. The tests differ in how they reach a screen, by launching,
 * choosing from menus or selecting rooms, and then hand over to expectTidy. It judges whatever the
 * last frame drew, so each screen needs its wait, or its frames, first.
 */
#include "progress/tutorial/TutorialManager.h"
#include "support/InterfaceFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Walks the step and all its substeps. The set keeps one copy of a message that several steps
// share, and steps without a message add nothing.
void collectMessages(const TutorialStep& step, std::set<std::string>& messages) {
    if (!step.message().empty())
        messages.insert(step.message());
    for (const auto& substep : step.substeps())
        collectMessages(*substep, messages);
}

class LayoutTest : public testing::TestWithParam<std::pair<int, int>>, public InterfaceFixture {
protected:
    // The screen is sized before any launch, which each test does for itself, so the interface is
    // laid out for this size from the start.
    LayoutTest() { machine.host().setScreen({GetParam().first, GetParam().second, 96}); }

    // Every text is wholly on the stage and clear of every other, but for the labels of tasks that are not on
    // offer, which wait below it.
    void expectTidy(std::string_view expectedPart) {
        SCOPED_TRACE(expectedPart);
        EXPECT_TRUE(mentions(expectedPart));

        const Rectangle stage{0, 0, 1.0 * GetParam().first, 1.0 * GetParam().second};
        const std::vector<Draw> all = texts();
        // Compares each text with those before it only, so a pair is checked once and no text is
        // held against itself.
        for (auto text = all.begin(); text != all.end(); ++text) {
            const Rectangle bounds = boundsOf(*text);
            const bool isTask =
                std::ranges::count(TaskManager::taskTypes, labelOf(*text), Settings::getTaskName) > 0;
            EXPECT_TRUE(stage.containsRect(bounds) || (isTask && bounds.top() >= stage.bottom()))
                << text->text << bounds.toString();
            for (auto other = all.begin(); other != text; ++other)
                EXPECT_FALSE(bounds.intersects(boundsOf(*other))) << text->text << "| " << other->text;
        }
    }

    // Needs a launched game. It changes global settings and resets the tutorial once for each
    // mode, since the steps are read anew after the mode is set. It leaves the tutorial enabled
    // and the mode at normal.
    std::set<std::string> everyMessage() const {
        std::set<std::string> messages;
        Settings::TUTORIAL_ENABLED = true;
        for (const int mode : {Settings::MODE_ZEN, Settings::MODE_PLUS, Settings::MODE_NORMAL}) {
            Settings::GAME_MODE = mode;
            game().tutorial->reset();
            collectMessages(game().tutorial->steps(), messages);
        }
        return messages;
    }
};

TEST_P(LayoutTest, EveryMessageFitsAndIsCentred) {
    launchIntoPlay();
    wait(3);
    const std::set<std::string> messages = everyMessage();
    // Without a known message in the set, a failure to collect any would let the loop below pass
    // with nothing checked.
    ASSERT_TRUE(messages.contains("good job. you are now self sufficient."));

    for (const std::string& message : messages) {
        gui().tutorial.bar.setMessage(message);
        gui().tutorial.bar.show(true);
        runFrames();
        // Looks for the first word only, because a message can be drawn as several texts. A
        // message of one word is taken whole, as find then gives npos.
        expectTidy(message.substr(0, message.find(' ')));

        const Rectangle bar{0, 140, 1.0 * GetParam().first, 60};
        std::vector<Draw> runs = texts();
        std::erase_if(runs, [&](const Draw& text) { return !bar.containsRect(boundsOf(text)); });
        ASSERT_FALSE(runs.empty()) << message;
        // Centred means equal margins: on a 1280 wide stage, a message from 300 to 980 leaves 300
        // on both sides. Up to 16 of difference is let through.
        EXPECT_NEAR(boundsOf(runs.front()).left(), bar.right() - boundsOf(runs.back()).right(), 16)
            << message;
    }
}

TEST_P(LayoutTest, EveryPanelOfTheTitleMenuFits) {
    launchIntoPlay();
    tap(HOME_BUTTON);
    wait(4);
    expectTidy("time played");
    // The order matters, as each choice is made on the menu that the one before it left open.
    for (const auto& [choice, part] : {std::pair{"options", "clear completed"},
                                       {"credits", "contributors"},
                                       {"new game", "zen"},
                                       {"normal", "overwrite"}}) {
        choose(choice);
        wait(2.3);
        expectTidy(part);
    }
}

TEST_P(LayoutTest, EveryMissionFits) {
    std::vector<MissionType> done;
    for (const MissionType mission : allValues<MissionType>()) {
        // A launch for every third mission, with all earlier ones stored as done. At index 3 the
        // missions 0 to 2 are done, and the title must show the description of mission 3.
        if (indexOf(mission) % 3 == 0) {
            storeMissions(done);
            launchToTitle();
            expectTidy(Settings::getMissionDescription(mission));
            quit();
        }
        done.push_back(mission);
    }
}

TEST_P(LayoutTest, TheBarsAndTheRoomButtonsFit) {
    launchIntoPlay();
    layCorridors();
    StationBuilder finished(build(), StationBuilder::Finish::atOnce);
    finished.reach(*station().rooms[1]);
    finished.placeExtractor();
    for (const CellType type : {CellType::reactor, CellType::garden, CellType::kitchen, CellType::weapon})
        finished.place(type);
    // The one room left for the crew, so that the loop below selects both finished and unfinished
    // rooms.
    StationBuilder(build(), StationBuilder::Finish::byCrew).place(CellType::barrack);
    wait(0.8);

    for (Room* room : station().rooms) {
        if (room->type() == CellType::floor || room == station().core)
            continue;
        build().setSelected(room);
        wait(0.2);
        expectTidy(Settings::getRoomDescription(room->type()));
    }

    // The selection is cleared first, so that the bar is free to show the offer to build.
    build().setSelected(nullptr);
    finished.aim(CellType::floor);
    wait(0.3);
    expectTidy("build room");

    // The finger stays down through the whole loop, so each move shows the next task's description
    // within a single drag.
    press(middleOf("idle"));
    for (const TaskType task : TaskManager::taskTypes) {
        // Idleness has nothing to describe, and the bar as it was pressed is the one just checked.
        if (Settings::getTaskDescription(task).empty())
            continue;
        moveTo(middleOf(Settings::getTaskName(task)));
        expectTidy(Settings::getTaskDescription(task));
    }
}

// Names the cases by size, such as 1280x720, since test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, LayoutTest, testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& size) { return concat(size.param.first, "x", size.param.second); });

} // namespace
