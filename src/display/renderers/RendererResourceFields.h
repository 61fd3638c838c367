#pragma once

#include "display/renderers/RendererUniversal.h"

#include <memory>
#include <vector>

// A material field that is waiting to be drawn: its grid position and the units it has left.
struct CellData {
    int x = 0;
    int y = 0;
    int val = 0;
    float time = 0;
};

// Draws material fields on top of the sprite's own triangles. Every field is an instance of one mesh: five
// by five squares without the corners, which vanish in a shuffled order as the field is used up.
class RendererResourceFields : public RendererUniversal {
public:
    static constexpr int CellSize = 45;
    static constexpr int GridSize = 50;

    explicit RendererResourceFields(Sprite& sprite);

    void renderCell(int x, int y, int val, double time);
    void clearCells() { _cells.clear(); }
    void render() override;

private:
    void BuildFieldMesh();
    void renderBatch(std::span<const CellData> batch) const;

    std::vector<CellData> _cells;
    const Material* _material;
    std::unique_ptr<Mesh> _fieldMesh;
};
