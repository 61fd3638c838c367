/*
 * Queues cells and draws them as instances of one mesh, which the constructor builds once. The
 * mesh holds what differs between squares: a random phase, a place in a shuffled order and a
 * random brightness. Each instance adds only its matrix and its value. The queue survives
 * render(), so clearCells() has to come before a new set is queued, or the old cells are drawn
 * along with it.
 */
#include "display/renderers/RendererResourceFields.h"

#include "display/AppRenderer.h"
#include "display/geometry/Math.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr int SIDE = 5;
// The four corners are left out, so 5 * 5 - 4 = 21 squares remain.
constexpr int SQUARES = SIDE * SIDE - 4;
constexpr float SQUARE_SIZE = static_cast<float>(RendererResourceFields::CellSize) / SIDE;
// Two triangles that share the diagonal from the top right to the bottom left.
constexpr std::array<glm::vec2, 6> SQUARE_CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}};

// Pink, a hue of 330 degrees at a saturation of 0.54, at full brightness.
constexpr float SATURATION = 0.54f;
// At this hue red is full, green is lowest at 1 - 0.54 = 0.46, and blue lies halfway between them
// at 0.73.
constexpr glm::vec3 PINK{1, 1 - SATURATION, 1 - SATURATION / 2};
constexpr double BRIGHTNESS = 0.71;
constexpr double BRIGHTNESS_SPREAD = 0.3;

bool isEdge(int line) {
    return line == 0 || line == SIDE - 1;
}

} // namespace

RendererResourceFields::RendererResourceFields(Sprite& sprite)
    : RendererUniversal(sprite), _material(platform().graphics().loadMaterial("ResourceMaterial")),
      _fieldMesh(platform().graphics().createMesh()) {
    BuildFieldMesh();
}

void RendererResourceFields::renderCell(int x, int y, int val, double time) {
    _cells.push_back({x, y, val, static_cast<float>(time)});
}

void RendererResourceFields::render() {
    RendererUniversal::render();
    if (!_material)
        return;
    // A batch may not exceed MAX_INSTANCES, the length of the arrays in renderBatch(). An empty
    // queue draws nothing.
    for (std::span<const CellData> rest = _cells; !rest.empty();) {
        const std::size_t count = std::min(rest.size(), Graphics::MAX_INSTANCES);
        renderBatch(rest.first(count));
        rest = rest.subspan(count);
    }
}

void RendererResourceFields::BuildFieldMesh() {
    Random random(platform().random().seed());

    std::array<int, SQUARES> vanishingOrder;
    std::iota(vanishingOrder.begin(), vanishingOrder.end(), 0);
    random.shuffle(vanishingOrder);

    std::vector<Vertex> triangles;
    auto order = vanishingOrder.begin();
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            if (isEdge(row) && isEdge(column))
                continue;
            // The corner test lets exactly SQUARES squares through, so the iterator uses each
            // place in the order once and stays within the array.
            const glm::vec2 phaseAndOrder(random.next() * 2 * PI, *order++);
            const double brightness =
                BRIGHTNESS + platform().random().range(-BRIGHTNESS_SPREAD, BRIGHTNESS_SPREAD);
            const glm::vec4 color(PINK * static_cast<float>(brightness), 1);
            for (const glm::vec2 corner : SQUARE_CORNERS)
                triangles.push_back({(glm::vec2(column, row) + corner) * SQUARE_SIZE, color, phaseAndOrder});
        }
    }
    _fieldMesh->upload(triangles);
}

void RendererResourceFields::renderBatch(std::span<const CellData> batch) const {
    std::array<glm::mat4, Graphics::MAX_INSTANCES> matrices;
    std::array<float, Graphics::MAX_INSTANCES> values;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // Grid position x covers (x - 0.5) * 50 to (x + 0.5) * 50, so x = 1 starts at 25. The mesh
        // fills 45 of those 50 units, which leaves a gap of 5 on the right and at the bottom.
        const glm::vec3 corner((batch[i].x - 0.5) * GridSize, (batch[i].y - 0.5) * GridSize, 0);
        matrices[i] = glm::translate(sceneTransform(), corner) * AppRenderer::RenderZ();
        values[i] = static_cast<float>(batch[i].val);
    }
    platform().graphics().drawInstanced(*_fieldMesh, {matrices.data(), batch.size()}, *_material,
                                        {values.data(), batch.size()});
}
