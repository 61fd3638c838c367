/*
 * Compares measured sizes of text with each other and with the words as they are drawn. Layout
 * relies on these sizes, so markup and blanks at the end of a line must not count.
 */
#include "platform/sdl/TypesetText.h"

#include "platform/FontTag.h"
#include "platform/sdl/Typeface.h"

#include <gtest/gtest.h>

namespace {

class TypesetTextTest : public testing::Test {
protected:
    glm::vec2 measure(std::string_view string, int size = 20) {
        text.generate(string, size * TextObject::FONT_UNITS, glm::vec4(1));
        return {text.textWidth(), text.meshHeight()};
    }

    Typeface typeface{TOVIMARNET_ASSETS "/font.otf"};
    TypesetText text{typeface};
};

TEST_F(TypesetTextTest, MeasuresTheLongestLineWithoutMarkupOrTrailingBlanks) {
    const glm::vec2 plain = measure("a brown room");
    EXPECT_FLOAT_EQ(plain.y, 23);
    EXPECT_EQ(measure("a brown room  "), plain);
    EXPECT_EQ(measure("a " + FontTag::wrap("brown", 0x816500) + " room"), plain);
    // The width is that of the longest line and the height that of three.
    EXPECT_EQ(measure("one\na brown room\ntwo"), plain * glm::vec2(1, 3));
    EXPECT_EQ(measure("a brown room", 40), plain * 2.0f);
    EXPECT_GT(measure(" a brown room").x, plain.x);
    EXPECT_EQ(measure(""), glm::vec2(0));
}

TEST_F(TypesetTextTest, WordsAreDrawnAsWideAsTheyMeasure) {
    for (const char* word : {"harvester", "AVATAR", "128/200", "d\u00E9j\u00E0"}) {
        // The typeface gives widths for size 1, so they are scaled before being compared with the
        // pixels, with 2 to spare.
        for (const float size : {13.0f, 27.0f, 67.5f})
            EXPECT_NEAR(typeface.rasterise(word, size).surface->w, typeface.width(word) * size, 2) << word;
    }
}

} // namespace
