#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// A colour as 0xRRGGBB. Alpha always travels beside it, from 0 to 1.
using Color = std::uint32_t;

// The colour is not premultiplied. What the texture coordinates mean is up to the material.
struct Vertex {
    glm::vec2 position;
    glm::vec4 color;
    glm::vec2 uv;
};

// Triangles that stay on the GPU until they are replaced: three vertices each, in either winding.
class Mesh {
public:
    virtual ~Mesh() = default;
    virtual void upload(std::span<const Vertex> triangles) = 0;
};

// A way of shading, owned by the platform and loaded by one of these names:
//
//   "UniversalMaterial"  A vertex with uv (0, 0) shows its colour, any other shows the atlas there,
//                        (0, 0) being the image's top-left corner and (1, 1) its bottom-right.
//   "ResourceMaterial"   For instanced squares whose uv is (phase in radians, index). A square shows
//                        while its index is below the instance's value, and undulates by its phase.
//   "FontMaterial"       For text objects.
class Material {
public:
    virtual ~Material() = default;
};

// One text, laid out left-aligned with x to the right and y upward from the top-left corner of its
// first line, so that it hangs below y = 0. Line breaks and font tags (see FontTag.h) are honoured.
class TextObject {
public:
    // A font size of this many generator units makes a font one unit of length in size.
    static constexpr int FONT_UNITS = 11;

    virtual ~TextObject() = default;

    virtual void generate(std::string_view text, int fontSize, const glm::vec4& color) = 0;

    // The measures are the same at any screen scaling. The width leaves out trailing blanks.
    virtual float textWidth() const = 0;
    virtual float meshHeight() const = 0;
};

// Looks down the depth axis with x to the right and y downward, and sees `orthographicSize` units
// above and below its position.
struct Camera {
    glm::vec3 position{0};
    float orthographicSize = 1;
};

// Draws are blended in the order they are made. Depth never hides or clips anything.
class Graphics {
public:
    static constexpr std::size_t MAX_INSTANCES = 16;

    virtual ~Graphics() = default;

    // Null when there is no material of that name.
    virtual const Material* loadMaterial(std::string_view name) = 0;
    virtual std::unique_ptr<Mesh> createMesh() = 0;

    // The one template is "TextPrefab".
    virtual std::unique_ptr<TextObject> createText(std::string_view templateName) = 0;

    virtual void setCamera(const Camera& camera) = 0;
    virtual void setClearColor(Color color) = 0;

    virtual void draw(const Mesh& mesh, const glm::mat4& matrix, const Material& material, float alpha) = 0;

    // One value for each matrix, and at most MAX_INSTANCES of them.
    virtual void drawInstanced(const Mesh& mesh, std::span<const glm::mat4> matrices,
                               const Material& material, std::span<const float> values) = 0;

    // The face colour multiplies the text's own.
    virtual void drawText(TextObject& text, const glm::mat4& matrix, const Material& material,
                          const glm::vec4& faceColor) = 0;
};
