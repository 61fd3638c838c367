/*
 * Measures words in ems and draws them as images, with the same font file opened twice. The ruler
 * stays at one large size without hinting and serves the measures, while the brush changes size as
 * rasterise() demands. A width is the sum of the advances from letter to letter, which are kept by
 * pair once they have been measured.
 */
#include "platform/sdl/Typeface.h"

#include "platform/Strings.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// So large that rounding to whole pixels no longer matters.
constexpr int RULER_SIZE = 1000;

// Sizes are whole points. At this density a point is an eighth of a pixel.
constexpr int POINTS_PER_PIXEL = 8;
// A point is 1/72 inch, so at 9 dots per inch it covers 9/72, or 1/8, of a pixel.
constexpr unsigned BRUSH_DPI = 72 / POINTS_PER_PIXEL;

TTF_Font* open(const std::filesystem::path& file, int hinting) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), RULER_SIZE);
    if (!font)
        throw std::runtime_error(concat("The font is missing or damaged: ", file.string()));
    TTF_SetFontHinting(font, hinting);
    return font;
}

// Cuts the first code point off the text. Bytes of the form 10xxxxxx continue a letter, so "é", C3
// A9, comes off whole. Empty text gives an empty letter, which is how width() finds the end.
std::string_view takeLetter(std::string_view& text) {
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80)
        ++length;
    const std::string_view letter = text.substr(0, length);
    text.remove_prefix(letter.size());
    return letter;
}

// A UTF-8 letter has at most four bytes, which fit into 32 bits. The result is wider so that
// advance() can shift it and put the next letter below.
std::uint64_t packed(std::string_view letter) {
    std::uint32_t bytes = 0;
    for (const char byte : letter)
        bytes = bytes << 8 | static_cast<unsigned char>(byte);
    return bytes;
}

// The bars keep the overhang of the outer letters out of the measure.
int widthBetweenBars(TTF_Font* font, std::string_view first, std::string_view second) {
    int width = 0;
    TTF_SizeUTF8(font, concat('|', first, second, '|').c_str(), &width, nullptr);
    return width;
}

} // namespace

Typeface::Typeface(const std::filesystem::path& file)
    : _ruler(open(file, TTF_HINTING_NONE)), _brush(open(file, TTF_HINTING_LIGHT_SUBPIXEL)) {
    int top = 0;
    TTF_GlyphMetrics32(_ruler.get(), 'x', nullptr, nullptr, nullptr, &top, nullptr);
    _lowerCaseHeight = static_cast<float>(top) / RULER_SIZE;
}

float Typeface::width(std::string_view word) {
    float width = 0;
    // Looks one letter ahead: "AV" adds the advance from A to V and then that from V to the end.
    for (std::string_view letter = takeLetter(word); !letter.empty();) {
        const std::string_view next = takeLetter(word);
        width += advance(std::exchange(letter, next), next);
    }
    return width;
}

float Typeface::advance(std::string_view letter, std::string_view next) {
    const auto [entry, isNew] = _advances.try_emplace(packed(letter) << 32 | packed(next));
    if (isNew) {
        // The width of "|AV|" less that of "|V|" leaves the advance of A with its kerning towards
        // V. If they are 1900 and 1250 pixels, it is 0.65 em.
        const int pixels =
            widthBetweenBars(_ruler.get(), letter, next) - widthBetweenBars(_ruler.get(), "", next);
        entry->second = static_cast<float>(pixels) / RULER_SIZE;
    }
    return entry->second;
}

Typeface::Image Typeface::rasterise(std::string_view word, float pixelsPerEm) {
    if (std::exchange(_brushSize, pixelsPerEm) != pixelsPerEm) {
        // Rounded up to whole points: 20.3 pixels are 162.4 points, so 163 are set, which is
        // 20.375 pixels.
        const int points = static_cast<int>(std::ceil(pixelsPerEm * POINTS_PER_PIXEL));
        TTF_SetFontSizeDPI(_brush.get(), points, BRUSH_DPI, BRUSH_DPI);
    }
    Image image;
    image.surface.reset(
        TTF_RenderUTF8_Blended(_brush.get(), std::string(word).c_str(), {255, 255, 255, 255}));
    // The ascent belongs to the size that is set now, so it is read anew for every image.
    image.baseline = TTF_FontAscent(_brush.get());
    return image;
}
