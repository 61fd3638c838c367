#include "util/ColorConverter.h"

#include <gmock/gmock.h>

namespace {

using testing::DoubleNear;
using testing::FieldsAre;

auto near(double first, double second, double third) {
    return FieldsAre(DoubleNear(first, 1e-9), DoubleNear(second, 1e-9), DoubleNear(third, 1e-9));
}

TEST(ColorConverterTest, KnowsTheseColours) {
    EXPECT_EQ(ColorConverter::toInt({0.5, 0.5, 0.5}), 0x808080u);
    for (const double hue : {330, -30, 690}) {
        EXPECT_EQ(ColorConverter::hslToInt({hue, 0.4, 0.4}), 0x8F3D66u);
        EXPECT_THAT(ColorConverter::hsv2rgb({hue, 0.5, 0.8}), near(0.8, 0.4, 0.6));
    }
    EXPECT_THAT(ColorConverter::rgb2hsl({1, 1, 0}), near(60, 1, 0.5));
    EXPECT_THAT(ColorConverter::rgb2hsv({0.8, 0.4, 0.6}), near(330, 0.5, 0.8));
    EXPECT_THAT(ColorConverter::hsv2rgb({360, 1, 1}), near(1, 0, 0));
}

// These lie on the edge of a rounding, where the steps of the conversion decide the last unit.
TEST(ColorConverterTest, ValueBasedColoursRoundAsTheirSteps) {
    const struct {
        HSV hsv;
        Color color;
    } cases[] = {
        {{2, 1, 1}, 0xFF0800}, {{270, 1, 1}, 0x8000FF}, {{-725, 1, 0.5}, 0x80000B}, {{360, 1, 1}, 0xFF0000}};
    for (const auto& [hsv, color] : cases) {
        SCOPED_TRACE(hsv.h);
        EXPECT_EQ(ColorConverter::toInt(ColorConverter::hsv2rgb(hsv)), color);
    }
}

TEST(ColorConverterTest, EveryColourSurvivesATripThroughBothHueForms) {
    for (Color digits = 0; digits <= 0xFFF; ++digits) {
        const Color color = ((digits & 0xF00) << 8 | (digits & 0xF0) << 4 | (digits & 0xF)) * 0x11;
        const HSV hsv = ColorConverter::hsl2hsv(ColorConverter::rgb2hsl(ColorConverter::toRGB(color)));
        ASSERT_EQ(ColorConverter::hslToInt(ColorConverter::hsv2hsl(hsv)), color);
    }
}

} // namespace
