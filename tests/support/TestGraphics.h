#pragma once

#include "platform/Graphics.h"

#include <string>
#include <vector>

// One thing drawn. An instanced draw makes one of these for each instance.
struct Draw {
    enum class Kind { mesh, instance, text };

    Kind kind = Kind::mesh;
    glm::mat4 matrix{1};
    float alpha = 1;

    // Of a mesh or an instance, before the matrix.
    std::vector<Vertex> vertices{};
    float value = 0;

    // Of a text, which keeps its markup. The size and the width are in units of length.
    std::string text{};
    glm::vec4 color{1};
    float size = 0;
    float width = 0;

    // Where the matrix takes a point.
    glm::vec2 place(glm::vec2 point = {0, 0}) const { return matrix * glm::vec4(point, 0, 1); }
};

// Shows nothing, and remembers what it would have drawn. Texts have the real font's measures.
class TestGraphics : public Graphics {
public:
    // The texts among the draws, in their order.
    std::vector<std::string> texts() const;

    // The first draw of a text that contains this one, or null.
    const Draw* findText(std::string_view part) const;

    const Material* loadMaterial(std::string_view name) override;
    std::unique_ptr<Mesh> createMesh() override;
    std::unique_ptr<TextObject> createText(std::string_view templateName) override;
    void setCamera(const Camera& newCamera) override { camera = newCamera; }
    void setClearColor(Color color) override { clearColor = color; }
    void draw(const Mesh& mesh, const glm::mat4& matrix, const Material& material, float alpha) override;
    void drawInstanced(const Mesh& mesh, std::span<const glm::mat4> matrices, const Material& material,
                       std::span<const float> values) override;
    void drawText(TextObject& text, const glm::mat4& matrix, const Material& material,
                  const glm::vec4& faceColor) override;

    // While this is off nothing is copied, so a mesh uploaded meanwhile is later recorded as empty.
    bool recording = true;
    std::vector<Draw> draws;

    Camera camera;
    Color clearColor = 0;

    // Running totals, kept even while nothing is recorded.
    std::size_t drawCalls = 0;
    std::size_t uploads = 0;
    std::size_t uploadedVertices = 0;
    std::size_t textsCreated = 0;
    std::size_t textsGenerated = 0;

private:
    Material _universalMaterial;
    Material _resourceMaterial;
    Material _fontMaterial;
};
