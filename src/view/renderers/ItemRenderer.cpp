/*
 * Draws what stands upright in the world: goods, posts, minions, enemies, particles and beams.
 * Grid positions pass through gridToCanvas, and height is then taken off the vertical coordinate,
 * so nothing here is squashed with the floor. The projection is shared state, so update has to run
 * before a frame's items are drawn, and setOffscreenLimits before the enemies. Within each method
 * the order of the calls is the order of depth, with later pictures on top.
 */
#include "view/renderers/ItemRenderer.h"

#include "display/Renderable.h"
#include "display/geometry/Math.h"
#include "effects/ParticleManager.h"
#include "population/actors/EnemyScout.h"
#include "population/actors/EnemyWorm.h"
#include "population/actors/Minion.h"
#include "population/tasks/ResearchTask.h"
#include "station/Station.h"
#include "station/grid/ResourceCell.h"
#include "station/modules/HarvesterModule.h"
#include "view/Texture.h"
#include "view/renderers/MeterRenderer.h"

namespace {

constexpr Color COLOR_HARVESTER_BEAM = 0xDCADC4;
constexpr Color COLOR_WORM = 0xB50045;
constexpr Color COLOR_WORM_HIT = 0x400C25;
constexpr double SHADOW_ALPHA = 0.3;

// The units that one picture of a stack can show. Frame 0 shows a single unit, which is also what
// a minion carries.
constexpr int FULL_STACK = 10;
constexpr Point BESIDE_STACK{8, 0};

constexpr int DAMAGE_STEPS = 5;
constexpr Point IN_ARMS{5, 1};
constexpr Point AT_BELT{0, 4};
// As a share of the whole way. Being below 1, it makes renderLaser draw a moving bolt instead of a
// full beam.
constexpr double BOLT_LENGTH = 0.3;
constexpr double RESEARCH_BEAM_CLIMB = 35;

// The cells of two strips.
enum Various { WEAPON, WEAPON_POST, RESEARCH_MARK, RESEARCH_POST };
// The values are passed as frame numbers, so their order has to follow the strip.
enum Arrow { UP, RIGHT, DOWN, LEFT };

// Where the empty posts stand around an entrance, in the order in which they are taken.
constexpr std::array<Point, 2> WEAPON_POSTS{{{10, 2}, {-5, 2}}};
constexpr std::array<Point, 3> RESEARCH_POSTS{{{-17, 2}, {-3, 10}, {-10, 6}}};

struct Animation {
    std::string_view texture;
    int frames;
};

// Indexed by particle type, so the rows have to keep the order of that enum. A swapped pair would
// still compile: note that raw food comes before food here.
constexpr std::array<Animation, COUNT<ParticleType>> ANIMATIONS{{
    {Texture::EXPLOSION, 6},
    {Texture::ENEMY_EXPLOSION, 9},
    {Texture::MINION_EXPLOSION, 8},
    {Texture::SPAWN_MATERIAL, 16},
    {Texture::SPAWN_ENERGY, 16},
    {Texture::SPAWN_RAWFOOD, 16},
    {Texture::SPAWN_FOOD, 16},
    {Texture::SPAWN_MINION, 16},
}};

void draw(Renderable& r, std::string_view texture, Point place, int frame = 0) {
    r.renderer->drawFrame(texture, place.x, place.y, frame);
}

// The vertical axis points down, so height is subtracted.
Point raised(Point place, double height) {
    return {place.x, place.y - height};
}

// Which of so many steps a share from 0 to 1 falls in. The very end still belongs to the last.
int stepOf(double share, int steps) {
    // With 5 steps a share of 0.5 gives 2, and a share of 1 gives 5, which is held at 4. Shares
    // below 0 count as the first step.
    return std::clamp(truncateToInt(share * steps), 0, steps - 1);
}

void drawEmptyPosts(Renderable& r, const Room& room, std::span<const Point> posts, Various picture) {
    const Point entrance = ItemRenderer::gridToCanvas(room.entrance->center());
    // Minions take the posts from the front of the list, so drawing starts after as many as are
    // there. One minion at two weapon posts leaves the second, and a count beyond the list leaves
    // none.
    for (auto post = static_cast<std::size_t>(std::max(0, room.module->minionCount)); post < posts.size();
         ++post)
        draw(r, Texture::RESOURCE_VARIOUS, entrance + posts[post], picture);
}

} // namespace

void ItemRenderer::update(Point origin, double rotation) {
    // This is 90 degrees minus the rotation, so the sine below equals the cosine of the rotation,
    // and the cosine its sine. Unrotated, the projection gets 1 and 0; at 90 degrees it gets 0 and
    // 1.
    const double radians = (rotation - 90) / -180 * PI;
    _projection = {origin, std::sin(radians), std::cos(radians)};
}

void ItemRenderer::setOffscreenLimits(double top, double right, double bottom, double left) {
    // Kept from going negative because renderOffscreenArrow clamps to these edges, and std::clamp
    // needs the lower bound to be no greater than the upper. Limits that cross collapse onto the
    // left or top edge.
    _offscreenLimits = {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

void ItemRenderer::renderRoomItems(Renderable& r, const Station& station, double time) {
    for (const Room* room : station.rooms) {
        if (!room->constructed())
            continue;

        // The core piles up each resource on a cell of its own, while other rooms lay out single
        // units.
        if (room == station.core)
            renderCoreResources(r, *station.core);
        else
            renderRoomResources(r, *room);

        switch (room->type()) {
        case CellType::weapon: drawEmptyPosts(r, *room, WEAPON_POSTS, WEAPON_POST); break;
        case CellType::monolith: renderMonolith(r, *room, time); break;
        case CellType::harvester: renderHarvesterBeam(r, *room); break;
        default: break;
        }
    }
}

void ItemRenderer::renderMinions(Renderable& r, const Station& station) {
    for (const Minion* minion : station.minions)
        renderMinion(r, *minion, gridToCanvas(minion->position()));
}

void ItemRenderer::renderMinion(Renderable& r, const Minion& minion, Point place, bool renderLasers) {
    const BaseTask& task = *minion.task;
    // An idle minion bobs by up to one unit. Only the figure moves: what it carries or wears is
    // drawn from the unmoved place.
    const Point body = place + Point{0, task.type == TaskType::idle ? std::sin(minion.age * 10) : 0};
    if (minion.controllable()) {
        // Each step of damage has a figure that stands and one that lies down.
        const int damage = stepOf(1 - minion.hp / minion.maxHp, DAMAGE_STEPS);
        // At 30 of 100 hit points the lost share is 0.7, which is step 3, so the frame is 6 with
        // an active task and 7 otherwise.
        draw(r, Texture::MINIONS, body, 2 * damage + (task.active() ? 0 : 1));
    } else {
        draw(r, Texture::INSTABUILDER, body);
    }

    if (minion.carrying != Resource::empty)
        draw(r, getResourceTexture(minion.carrying), place + IN_ARMS);
    if (minion.armed)
        draw(r, Texture::RESOURCE_VARIOUS, place + AT_BELT, WEAPON);
    if (task.type == TaskType::research && task.inHomeRoom)
        draw(r, Texture::RESOURCE_VARIOUS, place + AT_BELT, RESEARCH_MARK);

    // Beams start at the minion's own position and not at the place given, so a caller that draws
    // the figure elsewhere can leave them out.
    if (renderLasers)
        renderMinionLasers(r, minion);
}

void ItemRenderer::renderParticles(Renderable& r) {
    for (const Particle& particle : ParticleManager::particles()) {
        const Animation& animation = ANIMATIONS[indexOf(particle.type)];
        const Point place = raised(gridToCanvas({particle.x, particle.y}), particle.z);
        // Halfway through its life a particle of 16 frames shows frame 8. The last frame holds if
        // the age runs past the lifespan, which must not be zero.
        draw(r, animation.texture, place, stepOf(particle.age / particle.lifespan, animation.frames));
    }
}

void ItemRenderer::renderEnemies(Renderable& r, Renderable& gui, std::span<Enemy* const> enemies,
                                 bool renderShadows) {
    // Worms go first, in a pass of their own, so that their shadows lie under all the enemies. The
    // update is needed even without shadows, because renderEnemy draws the outline that it works
    // out from the current projection.
    for (Enemy* enemy : enemies) {
        if (enemy->type != EnemyType::worm)
            continue;
        auto& worm = static_cast<EnemyWorm&>(*enemy);
        worm.updateGraphics(_projection);
        if (renderShadows)
            r.renderer->drawPolygonD(Settings::COLOR_BACKGROUND, worm.shadowverts(), EnemyWorm::indices(),
                                     SHADOW_ALPHA);
    }

    for (const Enemy* enemy : enemies) {
        const Point onFloor = gridToCanvas(enemy->position());
        renderEnemy(r, *enemy, onFloor);
        // The arrow goes by where the enemy is seen in the air, not by the floor beneath it.
        renderOffscreenArrow(gui, *enemy, r.localToGlobal(raised(onFloor, enemy->z)));
    }
}

void ItemRenderer::renderLaser(Renderable& r, const Laser& laser) {
    const Point way = laser.end - laser.start;
    const double angle = std::atan2(way.y, way.x);
    // At right angles to the beam. A width of 2 makes it 4 across at the head and 1 at the tail,
    // where a quarter is used.
    const Point side = Point{-std::sin(angle), std::cos(angle)} * laser.width;

    const bool isBolt = laser.gapSize < 1;
    // The front runs past the end by the bolt's length, so that the tail arrives too. With a gap
    // of 0.3, half the progress puts the front at 0.65 and the tail at 0.35; at full progress both
    // are at 1 and the bolt has vanished into its target.
    const double front = (laser.gapSize + 1) * laser.progress;
    const Point head = isBolt ? laser.start + way * std::min(1.0, front) : laser.end;
    const Point tail = isBolt ? laser.start + way * std::max(0.0, front - laser.gapSize) : laser.start;
    r.renderer->drawQuad(laser.color, 1, {head + side, tail + side / 4, head - side, tail - side / 4});
}

std::string_view ItemRenderer::getResourceTexture(Resource resource) {
    switch (resource) {
    case Resource::material: return Texture::RESOURCE_MATERIAL;
    case Resource::energy: return Texture::RESOURCE_ENERGY;
    case Resource::rawfood: return Texture::RESOURCE_RAWFOOD;
    case Resource::food: return Texture::RESOURCE_FOOD;
    // Drawn without a frame number, this shows frame 0, so WEAPON has to remain the first cell of
    // its strip.
    case Resource::weapon: return Texture::RESOURCE_VARIOUS;
    default: return {};
    }
}

const Cell* ItemRenderer::getResourceCell(const Room& room, int index) {
    return room.getResourceCell(index);
}

void ItemRenderer::renderCoreResources(Renderable& r, const Core& core) {
    for (const Resource resource : resources) {
        const Cell* cell = core.getStackCell(resource);
        // Two full stacks are the most that is shown: 25 units look like 20.
        const int amount = std::min(core.inventory->get(resource), 2 * FULL_STACK);
        if (!cell || amount <= 0)
            continue;

        const std::string_view stacks = getResourceTexture(resource);
        const Point place = gridToCanvas(cell->center());
        if (amount <= FULL_STACK) {
            draw(r, stacks, place, amount - 1);
        } else {
            draw(r, stacks, place - BESIDE_STACK, FULL_STACK - 1);
            // Of 13 units, 10 stand on the left and 3 on the right, the latter as frame 2.
            draw(r, stacks, place + BESIDE_STACK, amount - FULL_STACK - 1);
        }
    }
}

// One unit to a cell, from the last cell backward.
void ItemRenderer::renderRoomResources(Renderable& r, const Room& room) {
    int drawn = 0;
    for (const Resource resource : resources) {
        for (int unit = 0; unit < room.inventory->get(resource); ++unit) {
            // The count runs on across the resources, so different goods follow each other. In a
            // room of 4 cells the units go to 3, 2, 1, 0 and then to 3 again, over the first. The
            // room needs at least one cell.
            const Cell& cell = *room.cellAt(room.numCells() - 1 - drawn++ % room.numCells());
            draw(r, getResourceTexture(resource), gridToCanvas(cell.center()));
        }
    }
}

void ItemRenderer::renderMonolith(Renderable& r, const Room& room, double time) {
    const Point foot = gridToCanvas(room.entrance->center());
    const bool isResearched = room.module->progress() == 1;

    // The fading picture and the meter come before the monolith, so that it stands in front of
    // them.
    if (isResearched)
        draw(r, Texture::MONOLITH_FADE, foot + Point{0, std::sin(time) * 10});
    MeterRenderer::renderMonolithMeter(r, foot, room.module->progress());
    draw(r, Texture::MONOLITH, foot);
    if (!isResearched)
        drawEmptyPosts(r, room, RESEARCH_POSTS, RESEARCH_POST);
}

// From the cell that the next unit will lie on, to the square of the field that will go for it.
void ItemRenderer::renderHarvesterBeam(Renderable& r, const Room& room) {
    const ResourceCell* field = static_cast<const HarvesterModule&>(*room.module).source();
    // Matches the backward order of renderRoomResources. With as many units as cells the index is
    // -1, and the test below draws no beam if that yields null.
    const Cell* cell = room.cellAt(room.numCells() - 1 - room.inventory->get(Resource::material));
    if (!field || field->subcells().empty() || !cell)
        return;

    // Squares count from the field's corner, which lies half a cell before its centre, so square 0
    // gives -0.5 and one at half of SIDE gives the middle.
    const Point subcell =
        field->center() + field->subcells().front().toPoint() / ResourceCell::SIDE - Point{0.5, 0.5};
    // Two different speeds make the end trace a loop instead of a line. It is added after the
    // projection, so it stays within one canvas unit each way at any rotation.
    const Point wander{std::sin(room.age * 3), std::sin(room.age * 2)};
    renderLaser(r, {.color = COLOR_HARVESTER_BEAM,
                    .start = gridToCanvas(cell->center()),
                    .end = gridToCanvas(subcell) + wander,
                    .width = std::sin(room.age * 5) + 2});
}

void ItemRenderer::renderMinionLasers(Renderable& r, const Minion& minion) {
    const Point start = gridToCanvas(minion.position());

    if (minion.task->type == TaskType::research) {
        const auto& research = static_cast<const ResearchTask&>(*minion.task);
        if (const double climb = research.laserProgress(); research.isWorking() && climb > 0) {
            // The end climbs from the foot of the entrance: a progress of 0.5 puts it 17.5 above
            // the floor.
            const Point end =
                raised(gridToCanvas(research.homeRoom->entrance->center()), RESEARCH_BEAM_CLIMB * climb);
            renderLaser(r, {.color = Settings::COLOR_WEAPON_LASER,
                            .start = start,
                            .end = end,
                            .width = 2 * research.laserWidth()});
        }
    }

    if (const Shooter* shooter = minion.shooter.get(); shooter && shooter->shooting()) {
        // Aimed at the target's height, so that the bolt meets the picture in the air and not its
        // shadow.
        const Point end = raised(gridToCanvas(shooter->target()->position()), shooter->target()->z);
        renderLaser(r, {Settings::COLOR_WEAPON_LASER, start, end, shooter->shotProgress(), BOLT_LENGTH});
    }
}

void ItemRenderer::renderEnemy(Renderable& r, const Enemy& enemy, Point onFloor) {
    const Point inAir = raised(onFloor, enemy.z);
    if (const Shooter* shooter = enemy.shooter.get(); shooter && shooter->shooting())
        renderLaser(r, {Settings::COLOR_ENEMY_LASER, inAir, gridToCanvas(shooter->target()->position())});

    switch (enemy.type) {
    case EnemyType::scout:
        draw(r, Texture::ENEMY_SCOUT_SHADOW, onFloor);
        draw(r, Texture::RADIO_PING, inAir, static_cast<const EnemyScout&>(enemy).pingFrame());
        draw(r, Texture::ENEMY_SCOUT, inAir);
        break;
    case EnemyType::pyramid:
        draw(r, Texture::ENEMY_PYRAMID_SHADOW, onFloor);
        draw(r, Texture::ENEMY_PYRAMID, inAir);
        break;
    case EnemyType::worm:
        // The outline is already in canvas units from the worm's update in renderEnemies, so
        // neither the floor point nor the height is applied here.
        r.renderer->drawPolygonD(enemy.wasDamaged > 0 ? COLOR_WORM_HIT : COLOR_WORM,
                                 static_cast<const EnemyWorm&>(enemy).verts(), EnemyWorm::indices(), 1);
        break;
    }
}

void ItemRenderer::renderOffscreenArrow(Renderable& gui, const Enemy& enemy, Point onStage) {
    // In sight, the clamped point equals the real one and no arrow is drawn. Otherwise it is the
    // nearest point within the limits.
    const Point edge{std::clamp(onStage.x, _offscreenLimits.left(), _offscreenLimits.right()),
                     std::clamp(onStage.y, _offscreenLimits.top(), _offscreenLimits.bottom())};
    const double nudge = std::sin(enemy.age * 10) * 5;

    // Up and down are tested first and so win at the corners. With limits of 0 to 400 and 0 to
    // 300, an enemy at 450, -20 gets the upward arrow at 400, 0.
    if (onStage.y < edge.y)
        draw(gui, Texture::ENEMY_OFFSCREEN, edge + Point{0, nudge}, UP);
    else if (onStage.y > edge.y)
        draw(gui, Texture::ENEMY_OFFSCREEN, edge - Point{0, nudge}, DOWN);
    else if (onStage.x < edge.x)
        draw(gui, Texture::ENEMY_OFFSCREEN, edge + Point{nudge, 0}, LEFT);
    else if (onStage.x > edge.x)
        draw(gui, Texture::ENEMY_OFFSCREEN, edge - Point{nudge, 0}, RIGHT);
}
