#pragma once

#include "platform/Graphics.h"
#include "platform/Host.h"
#include "platform/sdl/Typeface.h"
#include "platform/sdl/gl/GlMesh.h"
#include "platform/sdl/gl/GlObject.h"
#include "platform/sdl/gl/GlProgram.h"

#include <glm/mat3x2.hpp>

struct AtlasImage;

// Draws with the current OpenGL ES 3.0 context, each draw at once and over the earlier ones.
class GlGraphics : public Graphics {
public:
    // The screen is read anew for every draw. Throws std::runtime_error when the font cannot be read.
    GlGraphics(const Screen& screen, const AtlasImage& atlas, const std::filesystem::path& font);

    // Clears the screen.
    void beginFrame();

    const Material* loadMaterial(std::string_view name) override;
    std::unique_ptr<Mesh> createMesh() override;
    std::unique_ptr<TextObject> createText(std::string_view templateName) override;
    void setCamera(const Camera& camera) override { _camera = camera; }
    void setClearColor(Color color) override { _clearColor = color; }
    void draw(const Mesh& mesh, const glm::mat4& matrix, const Material& material, float alpha) override;
    void drawInstanced(const Mesh& mesh, std::span<const glm::mat4> matrices, const Material& material,
                       std::span<const float> values) override;
    void drawText(TextObject& text, const glm::mat4& matrix, const Material& material,
                  const glm::vec4& faceColor) override;

private:
    struct GlMaterial : Material, GlProgram {
        using GlProgram::GlProgram;
    };

    float pixelsPerUnit() const;

    // The flat part of a matrix, carried on to pixels from the top-left corner, and from there to GL.
    glm::mat3x2 toPixels(const glm::mat4& matrix) const;
    glm::mat3x2 toClip(const glm::mat3x2& toPixels) const;

    const Screen& _screen;
    Typeface _typeface;
    GlTexture _atlas;
    GlMesh _unitSquare;
    GlMaterial _universalMaterial;
    GlMaterial _resourceMaterial;
    GlMaterial _fontMaterial;
    // Stands in for the universal material where there are only shapes.
    GlProgram _plainProgram;
    Camera _camera;
    Color _clearColor = 0;
    float _waveAngle = 0;
};
