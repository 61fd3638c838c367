/*
 * Turns draw calls into a list of records that tests can search, and counts the calls as it goes.
 * Meshes keep a copy of their uploaded vertices, and a draw copies them again, so a record stays
 * true when the mesh changes later. Wrong use, such as a material of the wrong kind, throws a
 * logic_error at the call. Texts are typeset for real, so that their widths can be tested.
 */
#include "support/TestGraphics.h"

#include "platform/sdl/Typeface.h"
#include "platform/sdl/TypesetText.h"

#include <stdexcept>

namespace {

// Loaded at the first text and then shared by the rest, so the font file is read once in a run.
Typeface& sharedTypeface() {
    static Typeface typeface(TOVIMARNET_ASSETS "/font.otf");
    return typeface;
}

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::logic_error(complaint);
}

class TestMesh : public Mesh {
public:
    explicit TestMesh(TestGraphics& graphics) : _graphics(graphics) {}

    // The old vertices go even when the new ones are not kept, so a mesh never shows stale
    // triangles once recording is back on.
    void upload(std::span<const Vertex> triangles) override {
        require(triangles.size() % 3 == 0, "A mesh holds whole triangles");
        ++_graphics.uploads;
        _graphics.uploadedVertices += triangles.size();
        vertices.clear();
        if (_graphics.recording)
            vertices.assign(triangles.begin(), triangles.end());
    }

    std::vector<Vertex> vertices;

private:
    TestGraphics& _graphics;
};

class TestText : public TypesetText {
public:
    explicit TestText(TestGraphics& graphics) : TypesetText(sharedTypeface()), _graphics(graphics) {}

    void generate(std::string_view text, int fontSize, const glm::vec4& color) override {
        ++_graphics.textsGenerated;
        TypesetText::generate(text, fontSize, color);
    }

private:
    TestGraphics& _graphics;
};

// The cast holds because createMesh makes nothing but TestMesh.
const std::vector<Vertex>& verticesOf(const Mesh& mesh) {
    return static_cast<const TestMesh&>(mesh).vertices;
}

} // namespace

std::vector<std::string> TestGraphics::texts() const {
    std::vector<std::string> texts;
    for (const Draw& draw : draws) {
        if (draw.kind == Draw::Kind::text)
            texts.push_back(draw.text);
    }
    return texts;
}

// The pointer leads into draws, so it is good only until that list grows or is cleared, as at the
// next frame.
const Draw* TestGraphics::findText(std::string_view part) const {
    for (const Draw& draw : draws) {
        if (draw.kind == Draw::Kind::text && draw.text.find(part) != std::string::npos)
            return &draw;
    }
    return nullptr;
}

// Materials are told apart by address: the draw methods compare the pointer they get with these
// members. An unknown name gives null.
const Material* TestGraphics::loadMaterial(std::string_view name) {
    if (name == "UniversalMaterial")
        return &_universalMaterial;
    if (name == "ResourceMaterial")
        return &_resourceMaterial;
    return name == "FontMaterial" ? &_fontMaterial : nullptr;
}

std::unique_ptr<Mesh> TestGraphics::createMesh() {
    return std::make_unique<TestMesh>(*this);
}

std::unique_ptr<TextObject> TestGraphics::createText(std::string_view templateName) {
    if (templateName != "TextPrefab")
        return nullptr;
    ++textsCreated;
    return std::make_unique<TestText>(*this);
}

void TestGraphics::draw(const Mesh& mesh, const glm::mat4& matrix, const Material& material, float alpha) {
    require(&material == &_universalMaterial, "A mesh needs the universal material");
    ++drawCalls;
    if (recording)
        draws.push_back({Draw::Kind::mesh, matrix, alpha, verticesOf(mesh)});
}

void TestGraphics::drawInstanced(const Mesh& mesh, std::span<const glm::mat4> matrices,
                                 const Material& material, std::span<const float> values) {
    require(&material == &_resourceMaterial, "Instances need the resource material");
    require(matrices.size() <= MAX_INSTANCES, "Too many instances");
    // There may be more values than matrices, and the surplus is ignored: 3 matrices with 10
    // values make 3 records, which take the first 3 values.
    require(matrices.size() <= values.size(), "Every instance needs a value");
    ++drawCalls;
    for (std::size_t i = 0; recording && i < matrices.size(); ++i)
        draws.push_back({Draw::Kind::instance, matrices[i], 1, verticesOf(mesh), values[i]});
}

void TestGraphics::drawText(TextObject& text, const glm::mat4& matrix, const Material& material,
                            const glm::vec4& faceColor) {
    require(&material == &_fontMaterial, "A text needs the font material");
    ++drawCalls;
    if (!recording)
        return;
    // Relies on the text having come from createText, whose objects are all TypesetText.
    const auto& typeset = static_cast<const TypesetText&>(text);
    draws.push_back({.kind = Draw::Kind::text,
                     .matrix = matrix,
                     .alpha = faceColor.a,
                     .text = typeset.text(),
                     .color = typeset.color(),
                     .size = typeset.size(),
                     .width = typeset.textWidth()});
}
