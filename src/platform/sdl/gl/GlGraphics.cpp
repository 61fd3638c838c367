/*
 * Turns the game's draw calls into GL calls, with premultiplied colour all the way to the blend.
 * The constructor uploads the atlas and sets the blending once for all later draws, and
 * `beginFrame` has to come before a frame's draws, as it clears the screen and moves the wave on.
 * Each draw sends its matrices through `toPixels` and `toClip` with the camera as it stands at
 * that moment, so a camera change touches later draws only. Each draw also binds its own vertex
 * array and program.
 */
#include "platform/sdl/gl/GlGraphics.h"

#include "platform/sdl/Channels.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/gl/AtlasImage.h"
#include "platform/sdl/gl/GlText.h"
#include "platform/sdl/gl/Shaders.h"

#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float WAVE_SECONDS = 4;

// A text that leans by less than this many pixels per pixel counts as upright.
constexpr float UPRIGHT_TOLERANCE = 1e-4f;

// Uniforms go to the program in use, so that is set first. Alpha is clamped before it multiplies
// the colour: a fade that overshoots to 1.2 draws as 1, and a negative one draws nothing.
void use(const GlProgram& program, const glm::mat3x2& toClip, const glm::vec4& tint) {
    const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    glUseProgram(program.name);
    glUniformMatrix3x2fv(program.toClip, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniform4f(program.tint, tint.r * alpha, tint.g * alpha, tint.b * alpha, alpha);
}

void upload(const AtlasImage& atlas, const GlTexture& texture) {
    const auto levels = static_cast<GLsizei>(atlas.levels.size());
    glBindTexture(GL_TEXTURE_2D, texture.name());
    // This storage is immutable, so a texture can go through here only once. GL halves the size
    // for each level and rounds down, and the atlas's sizes have to match that.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, atlas.levels[0].size.x, atlas.levels[0].size.y);
    for (GLint i = 0; i < levels; ++i) {
        const auto& [size, texels] = atlas.levels[i];
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::array<Vertex, 6> unitSquare() {
    const auto corner = [](float x, float y) { return Vertex{{x, y}, glm::vec4(1), {x, y}}; };
    return {corner(0, 0), corner(1, 0), corner(0, 1), corner(0, 1), corner(1, 0), corner(1, 1)};
}

} // namespace

GlGraphics::GlGraphics(const Screen& screen, const AtlasImage& atlas, const std::filesystem::path& font)
    : _screen(screen), _typeface(font), _universalMaterial(shaders::MESH_VERTEX, shaders::ATLAS_FRAGMENT),
      _resourceMaterial(shaders::FIELD_VERTEX, shaders::PLAIN_FRAGMENT),
      _fontMaterial(shaders::MESH_VERTEX, shaders::TEXT_FRAGMENT),
      _plainProgram(shaders::MESH_VERTEX, shaders::PLAIN_FRAGMENT) {
    upload(atlas, _atlas);
    _unitSquare.upload(unitSquare());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlGraphics::beginFrame() {
    // One turn takes WAVE_SECONDS when this is called at the pacer's rate. Wrapping keeps the
    // angle small, so that the float loses no precision over a long run.
    _waveAngle =
        std::fmod(_waveAngle + FULL_TURN / (WAVE_SECONDS * FramePacer::FRAMES_PER_SECOND), FULL_TURN);

    const glm::vec4 clear = channels(_clearColor, 1);
    glViewport(0, 0, _screen.width, _screen.height);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

const Material* GlGraphics::loadMaterial(std::string_view name) {
    if (name == "UniversalMaterial")
        return &_universalMaterial;
    if (name == "ResourceMaterial")
        return &_resourceMaterial;
    return name == "FontMaterial" ? &_fontMaterial : nullptr;
}

std::unique_ptr<Mesh> GlGraphics::createMesh() {
    return std::make_unique<GlMesh>();
}

std::unique_ptr<TextObject> GlGraphics::createText(std::string_view templateName) {
    return templateName == "TextPrefab" ? std::make_unique<GlText>(_typeface) : nullptr;
}

void GlGraphics::draw(const Mesh& mesh, const glm::mat4& matrix, const Material& material, float alpha) {
    // The casts are unchecked, so the material and the mesh have to come from `loadMaterial` and
    // `createMesh`.
    const GlProgram& program = static_cast<const GlMaterial&>(material);
    const auto& triangles = static_cast<const GlMesh&>(mesh);
    const glm::mat3x2 placement = toClip(toPixels(matrix));

    triangles.bind();
    glBindTexture(GL_TEXTURE_2D, _atlas.name());
    for (const GlMesh::Run& run : triangles.runs()) {
        use(run.textured ? program : _plainProgram, placement, {1, 1, 1, alpha});
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
}

void GlGraphics::drawInstanced(const Mesh& mesh, std::span<const glm::mat4> matrices,
                               const Material& material, std::span<const float> values) {
    const GlProgram& program = static_cast<const GlMaterial&>(material);
    const auto& triangles = static_cast<const GlMesh&>(mesh);
    // Instances beyond the shorter span or MAX_INSTANCES are dropped, which keeps the loop inside
    // `placements` and both spans.
    const auto count = static_cast<GLsizei>(std::min({matrices.size(), values.size(), MAX_INSTANCES}));
    std::array<glm::mat3x2, MAX_INSTANCES> placements{};
    for (GLsizei i = 0; i < count; ++i)
        placements[i] = toClip(toPixels(matrices[i]));

    triangles.bind();
    glUseProgram(program.name);
    glUniformMatrix3x2fv(program.toClip, count, GL_FALSE, glm::value_ptr(placements[0]));
    glUniform1fv(program.values, count, values.data());
    glUniform1f(program.angle, _waveAngle);
    glDrawArraysInstanced(GL_TRIANGLES, 0, triangles.vertexCount(), count);
}

void GlGraphics::drawText(TextObject& text, const glm::mat4& matrix, const Material& material,
                          const glm::vec4& faceColor) {
    auto& image = static_cast<GlText&>(text);
    if (image.words().empty())
        return;
    // Binding may rasterise the text anew, which changes `corner` and `extent`, so it has to come
    // before they are read.
    image.bind(pixelsPerUnit());

    // The steps on the screen for one texel to the right and one down. The text's own y runs upward.
    const glm::mat3x2 placement = toPixels(matrix);
    const glm::vec2 right = placement[0] / pixelsPerUnit();
    const glm::vec2 down = -placement[1] / pixelsPerUnit();
    const bool upright = std::abs(right.y) < UPRIGHT_TOLERANCE && std::abs(down.x) < UPRIGHT_TOLERANCE;
    // On whole pixels, the texels of an upright, unscaled text fall exactly on the screen's, and
    // linear filtering does not blur them. A leaning text is resampled anyway and keeps its
    // fraction.
    const glm::vec2 origin = upright ? glm::round(placement[2]) : placement[2];

    const glm::vec2 corner = image.corner();
    const glm::vec2 extent = image.extent();
    const glm::mat3x2 square(right * extent.x, down * extent.y, origin + right * corner.x + down * corner.y);
    _unitSquare.bind();
    // The texture holds the words' colours with only the coverage as alpha, so the text's own
    // alpha comes in here.
    use(static_cast<const GlMaterial&>(material), toClip(square),
        faceColor * glm::vec4(1, 1, 1, image.color().a));
    glDrawArrays(GL_TRIANGLES, 0, _unitSquare.vertexCount());
}

// The orthographic size is half the visible height: 720 pixels at a size of 9 give 720 / 18 = 40
// pixels to the unit.
float GlGraphics::pixelsPerUnit() const {
    return static_cast<float>(_screen.height) / (2 * _camera.orthographicSize);
}

glm::mat3x2 GlGraphics::toPixels(const glm::mat4& matrix) const {
    const glm::vec2 fromCamera = glm::vec2(matrix[3]) - glm::vec2(_camera.position);
    glm::mat3x2 placement = glm::mat3x2(matrix[0], matrix[1], fromCamera) * pixelsPerUnit();
    placement[2] += glm::vec2(_screen.width, _screen.height) / 2.0f;
    return placement;
}

glm::mat3x2 GlGraphics::toClip(const glm::mat3x2& toPixels) const {
    // The y scale is negative because pixels count downward and clip space upward. On a screen of
    // 1280 by 720, pixel (0, 0) goes to (-1, 1) and (1280, 720) to (1, -1). The first two columns
    // are directions, so only the third takes the offset.
    const glm::vec2 scale = glm::vec2(2, -2) / glm::vec2(_screen.width, _screen.height);
    return {toPixels[0] * scale, toPixels[1] * scale, toPixels[2] * scale + glm::vec2(-1, 1)};
}
