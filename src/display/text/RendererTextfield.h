#pragma once

#include "display/renderers/Renderer.h"

#include <memory>

class TextField;

// Draws and measures a text field, through a text object that it borrows for as long as it lives. The text
// is laid out anew only after it has changed.
class RendererTextfield : public Renderer {
public:
    explicit RendererTextfield(TextField& textfield);

    float getTextWidth();
    float getTextHeight();

    void validateBuffer() override;
    void render() override;
    std::optional<Rectangle> meshBounds() const override;

private:
    const TextField& _textfield;
    const Material* _material;
    std::shared_ptr<TextObject> _text;
};
