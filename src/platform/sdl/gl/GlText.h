#pragma once

#include "platform/sdl/TypesetText.h"
#include "platform/sdl/gl/GlObject.h"

// A text as one texture, rasterised for the screen's scaling when it is first drawn after a change.
class GlText : public TypesetText {
public:
    explicit GlText(Typeface& typeface);

    void generate(std::string_view text, int fontSize, const glm::vec4& color) override;

    // Binds the texture, which it first brings up to date.
    void bind(float pixelsPerUnit);

    // Where the texture lies, in pixels from the text's origin with y downward.
    glm::ivec2 corner() const { return _corner; }
    glm::ivec2 extent() const { return _extent; }

private:
    void rasterise();

    GlTexture _texture;
    // Zero while the texture is out of date.
    float _pixelsPerUnit = 0;
    glm::ivec2 _corner{0};
    glm::ivec2 _extent{0};
};
