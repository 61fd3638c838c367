/*
 * Lays out a field's text in a borrowed text object, then measures and draws it from there. The
 * two measuring methods and render() refresh a stale layout first, so a size asked for right after
 * a change is current. In contrast, meshBounds() reports the last layout, or nothing before the
 * first.
 */
#include "display/text/RendererTextfield.h"

#include "display/AppRenderer.h"
#include "display/text/TextField.h"
#include "display/text/TextRendererCache.h"
#include "platform/Platform.h"

#include <glm/ext/matrix_transform.hpp>

namespace {

constexpr glm::vec3 INSET{4.2f, 1.8f, 0};

// The measured width includes this share of the font size.
constexpr float WIDTH_MARGIN = 0.2f;

// Text is generated with y upward, and the stage has it downward.
const glm::mat4 DefaultMatrix = glm::scale(glm::translate(glm::mat4(1), INSET), glm::vec3(1, -1, -1));

} // namespace

RendererTextfield::RendererTextfield(TextField& textfield)
    : Renderer(textfield), _textfield(textfield),
      _material(platform().graphics().loadMaterial("FontMaterial")) {}

float RendererTextfield::getTextWidth() {
    validateBufferIfDirty();
    // At a font size of 20 the margin adds 4.
    return _text->textWidth() + static_cast<float>(_textfield.defaultTextFormat().size) * WIDTH_MARGIN;
}

float RendererTextfield::getTextHeight() {
    validateBufferIfDirty();
    return _text->meshHeight();
}

void RendererTextfield::validateBuffer() {
    Renderer::validateBuffer();
    if (!_text)
        _text = TextRendererCache::GetTextObject();

    const TextFormat& format = _textfield.defaultTextFormat();
    // The colour goes in at full alpha because render() supplies the scene alpha, so fading needs
    // no new layout.
    _text->generate(_textfield.text(), format.size * TextObject::FONT_UNITS, toVector(format.color, 1));
}

void RendererTextfield::render() {
    validateBufferIfDirty();
    if (!_material)
        return;
    // From the right: the text is flipped and inset in its own space before the scene transform
    // applies.
    platform().graphics().drawText(*_text, sceneTransform() * AppRenderer::RenderZ() * DefaultMatrix,
                                   *_material, {1, 1, 1, sceneAlpha()});
}

std::optional<Rectangle> RendererTextfield::meshBounds() const {
    if (!_text)
        return std::nullopt;
    return Rectangle{INSET.x, INSET.y, _text->textWidth(), _text->meshHeight()};
}
