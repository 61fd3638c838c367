/*
 * Builds the whole message script as one tree under a silent root, with one helper per topic.
 * Nothing here runs the steps; the conditions attached to them decide later when they start and
 * end. Siblings are tried from the front at each update, so a step that is always ready holds back
 * those after it until it ends, while one with start conditions is passed over until they hold. A
 * group's end condition removes the group with whatever lines it has left.
 */
#include "progress/tutorial/TutorialManager.h"

#include "progress/conditions/EnemyConditions.h"
#include "progress/conditions/StationConditions.h"
#include "progress/conditions/TutorialConditions.h"
#include "progress/tutorial/EndGameStep.h"
#include "station/BuildManager.h"
#include "station/Station.h"
#include "util/Markup.h"
#include "util/settings/Settings.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr auto PLACED = HasRoom::PLACED;
constexpr auto COMPLETED = HasRoom::COMPLETED;
constexpr auto BETWEEN_WAVES = EnemyWave::BETWEEN_WAVES;

const char* const HOW_TO_ROTATE = "to rotate a room, tap with a second finger while dragging it.";

// For a message that stays until the step above it ends.
Delay forever() {
    return Delay(Delay::NEVER);
}

// Adds a step without text, so the bar stays empty for that time before the next line. As a
// substep it uses up its delay once and is not repeated when the group is interrupted and resumed.
void pause(TutorialStep& step, double seconds) {
    step.add().endsWhen(Delay(seconds));
}

// The lines have no start condition, so the first one left is the one that runs. They therefore
// play in the order given, each for its own reading time.
void say(TutorialStep& step, std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        step.add(line);
}

// A step that is over when all of its substeps are.
template <class... Conditions>
TutorialStep& talk(TutorialStep& root, Conditions... toStart) {
    // With no conditions given the group is always ready. The conditions matter beyond the start:
    // if they lapse midway, any sibling that is ready takes over, even a later one, and the rest
    // is said only if the group gets another turn.
    return root.add().startsWhen(toStart...).endsWhen(WaitForSubsteps());
}

void addGreeting(TutorialStep& root) {
    // A silent step at the very front, which keeps everything else waiting until it ends.
    root.add().endsWhen(Delay(1, Delay::GLOBAL));

    // Zen is tested before the tutorial option, so it gets its own greeting in place of the
    // welcome, though its lessons still follow if the option is on.
    if (Settings::GAME_MODE == Settings::MODE_ZEN) {
        say(root, {"you are playing in zen mode.", "there will be no enemies to bother you.",
                   "however, achievements are not available in this mode."});
    } else if (Settings::GAME_MODE == Settings::MODE_PLUS) {
        root.add("you are playing new game+.");
        if (Settings::TUTORIAL_ENABLED)
            root.add("the tutorial is not available in this game mode");
    } else if (Settings::TUTORIAL_ENABLED) {
        // endsWhen replaces the reading time set by the constructor, which for these 8 letters
        // would be 8 * 0.1 + 1 = 1.8 seconds. Once there is a room the step is no longer ready and
        // gives way to the lessons.
        root.add("welcome.").startsWhen(RoomCount(atMost(0))).endsWhen(Delay(8, Delay::GLOBAL));
    } else {
        root.add().endsWhen(Delay(8, Delay::GLOBAL));
    }
}

void addUpgradeNews(TutorialStep& root) {
    const auto announce = [&root](Upgrade upgrade, const char* news) {
        root.add(news).startsWhen(UnlockUpgrade(upgrade, true));
    };

    announce(Upgrade::weaponRange, "the monolith trembles. your weapons reach further.");
    announce(Upgrade::minionSpeed, "the monolith trembles. minions move faster.");
    announce(Upgrade::betterHarvesters, "the monolith trembles. extractors are more efficient.");
    announce(Upgrade::delaySpawn, "the monolith trembles. the enemy is delayed.");
}

void addWarnings(TutorialStep& root) {
    // Running out of lines is not enough to end this group: it also waits for the enemies to be
    // gone, and shows no text meanwhile.
    TutorialStep& attack = root.add()
                               .startsWhen(EnemyWave(atMost(1)), SpawnWarning())
                               .endsWhen(WaitForSubsteps(), EnemyCount(atMost(0)));
    attack.add("that sound means attack is imminent.");
    // If the weapons room is already complete, this line is dropped in the same update that
    // reaches it, before its text can get to the bar.
    attack.add("hurry up and build a weapons room to defend yourself.")
        .endsWhen(HasRoom(CellType::weapon, COMPLETED));
    attack.add("drag minions from their current tasks to defense to protect yourself.")
        .endsWhen(TaskCount(TaskType::weapons, atLeast(1)), HasRoom(CellType::weapon, COMPLETED));

    say(talk(root, MaterialsLow(5)),
        {"you are about to deplete your materials.",
         "build another extractor adjacent to a fresh particle field immediately."});

    // The two bounds together single out wave 0.
    say(talk(root, EnemyWave(atLeast(0), BETWEEN_WAVES), EnemyWave(atMost(0), BETWEEN_WAVES)),
        {"it seems they were harmless scouts, but you have been discovered now.",
         "the next wave will not be as harmless."});
}

void addShortages(TutorialStep& root) {
    // Several steps can watch the same resource, told apart by the cause, so that the advice fits
    // what the station lacks.
    const auto outOf = [&root](Resource resource, auto... cause) -> TutorialStep& {
        return talk(root, Delay(30, Delay::GLOBAL), ResourceCount(resource, atMost(0)), cause...);
    };
    const char* const howToRegain =
        "you can regain resources by tapping a room and selecting disassemble/cancel in the upper left.";
    const char* const outOfFood = "you have run out of food.";

    say(outOf(Resource::material, MissingRoom(CellType::harvester)),
        {"you have run out of material.", "make sure you build an extractor early on.", howToRegain});
    say(outOf(Resource::energy, MissingRoom(CellType::reactor)),
        {"you have run out of energy.", "make sure you build a reactor early on.", howToRegain});
    // With both garden and kitchen missing, this step wins because it is added first. The
    // kitchen's advice gets its turn afterwards, if it still applies.
    say(outOf(Resource::food, MissingRoom(CellType::garden)),
        {outOfFood, "you need gardens to grow sludge that can be processed into food."});
    say(outOf(Resource::food, MissingRoom(CellType::kitchen)),
        {outOfFood, "you need a kitchen to process sludge into food"});
    say(outOf(Resource::food, HasRoom(CellType::garden, COMPLETED), HasRoom(CellType::kitchen, COMPLETED),
              TaskCount(TaskType::supply, atMost(0))),
        {outOfFood, "assign minions to food service to have sludge processed into food."});
}

void addCorridorLesson(TutorialStep& root, const Room& tutorialRoom) {
    // Exactly one room, and no corridor.
    TutorialStep& wrongStart =
        talk(root, RoomCount(atLeast(1)), RoomCount(atMost(1)), MissingRoom(CellType::floor));
    wrongStart.add("you will need to start with a corridor so you can expand your station.");
    // Taking the room down also makes the group unready, so the corridor lesson below takes over.
    // Another wrong room brings the group back where it left off.
    wrongStart.add("tap the room you just built and then pick disassemble/cancel in the upper left corner.")
        .endsWhen(RoomCount(atMost(0)));

    // Always ready, so later lessons wait until a corridor is placed. A quick player who places
    // one early skips the remaining lines.
    TutorialStep& corridor = root.add().endsWhen(HasRoom(CellType::floor, PLACED));
    corridor.add("a good corridor network is the backbone of every station.").highlight(CellType::floor);
    corridor.add("rooms can only connect to corridors, not other rooms.").highlight(CellType::floor);
    corridor.add("drag a corridor from the menu above onto your station.")
        .endsWhen(StartBuildRoom(CellType::floor))
        .highlight(CellType::floor, &tutorialRoom);
    const char* const whereToPlace =
        "place it adjacent to the brown tile. the outline turns white when in a valid position.";
    corridor.add(Markup::colorize(whereToPlace, "brown", Settings::COLOR_FLOOR))
        .highlight(CellType::floor, &tutorialRoom);
    // Reading time must not end this line, or the bar would go empty before the player has
    // confirmed. The group's own condition removes it.
    corridor.add("once you are satisfied, tap the room to confirm.").endsWhen(forever());
}

void addConstructionLesson(TutorialStep& root) {
    // Needs an idle minion to start. If none is idle any more, the reactor lesson, which is always
    // ready, can take over before two are at construction.
    TutorialStep& assign =
        root.add()
            .startsWhen(TaskCount(TaskType::idle, atLeast(1)), EnemyWave(atMost(0)), MinionCount(atMost(2)))
            .endsWhen(TaskCount(TaskType::construction, atLeast(2)));
    const auto show = [&assign](const char* line) -> TutorialStep& {
        return assign.add(line).setSwipe(TaskType::idle, TaskType::construction);
    };
    show("to start building, assign some minions to do construction.");
    show("your minions are the white things jumping around on your station.");
    // The first minion at construction ends this line and brings up the next; the second ends the
    // whole group. Moving both at once skips the praise.
    show("drag them from their current idle task to construction at the bottom of the screen.")
        .endsWhen(TaskCount(TaskType::construction, atLeast(1)));
    show("good job, now do the same for the remaining minion.").endsWhen(forever());

    root.add("remember: if you start feeling cramped, expand your station with more corridors.")
        .startsWhen(RoomCount(atMost(2)));
}

void addReactorLesson(TutorialStep& root) {
    // Stays current until the reactor is complete, even after its last line, and then has no text
    // to show. This is what keeps the extractor lesson from starting early.
    TutorialStep& reactor = root.add().endsWhen(HasRoom(CellType::reactor, COMPLETED));
    pause(reactor, 2);
    say(reactor, {"your station will need a steady supply of resources.",
                  "we have some emergency rations, but these won't last long.",
                  "start by building a reactor to generate energy."});

    TutorialStep& placing = reactor.add().endsWhen(HasRoom(CellType::reactor, PLACED));
    placing.add("drag a reactor from the menu above and connect it to your station.")
        .endsWhen(StartBuildRoom(CellType::reactor));
    placing.add("place the reactor adjacent but not overlapping. tap it to confirm.").endsWhen(forever());

    // These play between placing the reactor and completing it, and are cut short if the building
    // is done sooner.
    say(reactor, {"your minions will carry resources to rooms to build them.",
                  "the counters in the lower right decrease as things are used for the build."});
}

void addExtractorLesson(TutorialStep& root) {
    TutorialStep& extractor = root.add().endsWhen(HasRoom(CellType::harvester, COMPLETED));
    pause(extractor, 2);
    extractor.add("as well as energy you will need materials.");

    TutorialStep& placing = extractor.add().endsWhen(HasRoom(CellType::harvester, PLACED));
    placing.add("place an extractor adjacent to your station and a particle field.")
        .endsWhen(StartBuildRoom(CellType::harvester));
    placing.add("the particle fields are the strange undulating pink things.");
    // Goes away once the player has rotated, but the group around it lasts until the extractor is
    // placed.
    placing.add(HOW_TO_ROTATE).endsWhen(HasRotated());
}

void addRemarks(TutorialStep& root) {
    say(talk(root, EnemyWave(atMost(0)), EnemySpawnEnabled()),
        {"you are not alone in this place.",
         "when the bar at the bottom of the screen is full you will be attacked.",
         "by then it is wise to have a weapons room."});
    // No start condition, so it is said as soon as nothing before it is ready.
    say(talk(root), {"as their tasks are completed you will see your minions lie down.",
                     "this means they are idle, waiting for something to do."});
}

void addFoodLesson(TutorialStep& root) {
    // Passed by value below, so these can be shared by several steps, each of which binds its own
    // copy in init.
    const HasRoom gardens(CellType::garden, COMPLETED);
    const HasRoom kitchen(CellType::kitchen, COMPLETED);
    const EnemyCount peace(atMost(0));
    const EnemyWave early(atMost(1));

    // Holds back the steps below until both rooms are complete, with an empty bar once the three
    // lines have been read.
    say(root.add().endsWhen(gardens, kitchen),
        {"now that you have energy and materials covered, one resource remains. food.",
         "food is produced by first growing sludge in the gardens.",
         "then bringing the sludge to the kitchen where it is turned into food."});

    // Assigning a minion to supply makes this step unready, so the praise below can be spoken
    // while the food is still on its way. With nothing else ready, it runs on until food reaches
    // the kitchen.
    TutorialStep& service =
        root.add()
            .startsWhen(peace, early, gardens, kitchen, TaskCount(TaskType::supply, atMost(0)),
                        ResourceCount(Resource::rawfood, atLeast(1)))
            .endsWhen(ResourceCountInRoom(Resource::food, CellType::kitchen, atLeast(1)));
    const auto show = [&service](const char* line) -> TutorialStep& {
        return service.add(line).setSwipe(TaskType::construction, TaskType::supply);
    };
    pause(service, 2);
    show("it is time to move sludge from the gardens into the kitchen.");
    show("in the bottom of the screen you can see a list of tasks. below this you can see your minions.");
    show("assign a minion by dragging it from its current task to food service.").endsWhen(forever());

    TutorialStep& praise = talk(root, peace, early, gardens, kitchen, HasRoom(CellType::reactor, COMPLETED),
                                HasRoom(CellType::harvester, COMPLETED));
    pause(praise, 3);
    praise.add("good job. you are now self sufficient.");
}

void addCrewLessons(TutorialStep& root) {
    const EnemyCount peace(atMost(0));

    // The bounds meet without overlapping: it can start at two minions and is over at three.
    TutorialStep& quarters =
        root.add()
            .startsWhen(peace, EnemyWave(atLeast(1)), HasRoom(CellType::barrack, COMPLETED),
                        MinionCount(atMost(2)), TaskCount(TaskType::supply, atMost(0)))
            .endsWhen(MinionCount(atLeast(3)));
    pause(quarters, 3);
    say(quarters, {"your quarters will need food to produce minions.",
                   "assign a minion to food service and it will bring food to the quarters.",
                   "lost minions will be replaced as you supply the quarters with food."});

    TutorialStep& repeating = talk(root, peace, EnemyWave(atLeast(2)), MinionCount(atMost(4)));
    pause(repeating, 3);
    repeating.add("to quickly order your minions you can click a task to repeat your last task assignment.");
}

void addMonolithHint(TutorialStep& root, const Station& station) {
    const auto isUncovered = [](const Room* room) {
        return room->type() == CellType::monolith && room->isClaimed();
    };
    // Looked up once, while the tree is built, so the station must be in place by then. Without
    // it, the hint would come again after each reset for a monolith that is already claimed.
    if (std::ranges::any_of(station.rooms, isUncovered))
        return;

    TutorialStep& hint = talk(root, HasRoom(CellType::monolith, PLACED));
    pause(hint, 3);
    hint.add("you have uncovered a monolith, have your minions research it to unlock its secrets.");
}

} // namespace

// The order is one of urgency: whatever is ready interrupts all that come after it.
void TutorialManager::createSteps() {
    const bool teaches = Settings::TUTORIAL_ENABLED && Settings::GAME_MODE != Settings::MODE_PLUS;

    // Destroys the former tree, so references to its steps end here.
    _steps = std::make_unique<TutorialStep>();
    TutorialStep& root = *_steps;
    addGreeting(root);
    // Ahead of the news and the lessons, so that it can interrupt them. As it never ends, they do
    // not resume while it stays ready.
    root.add(std::make_unique<EndGameStep>());
    addUpgradeNews(root);
    if (teaches) {
        addWarnings(root);
        addShortages(root);
        addCorridorLesson(root, *_tutorialRoom);
        addConstructionLesson(root);
        addReactorLesson(root);
        addExtractorLesson(root);
        addRemarks(root);
        addFoodLesson(root);
        addCrewLessons(root);
    }
    // Added in every mode, but behind the lessons, so an unfinished lesson that is always ready
    // delays it.
    addMonolithHint(root, build().station());
    // Last of all. A player who already meets HasRotated(2) by then never sees it, as it ends in
    // the update that starts it.
    if (teaches)
        root.add(HOW_TO_ROTATE).startsWhen(Delay(240, Delay::GLOBAL)).endsWhen(HasRotated(2));
}
