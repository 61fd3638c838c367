/*
 * Renders text fields into a recording device and checks placement, the number of layouts, and the
 * reuse of text objects. A field borrows its text object from a shared cache, and the object
 * becomes available to other fields once its borrower is gone. The counters of created and
 * generated texts show whether work was repeated.
 */
#include "display/text/TextField.h"

#include "display/AppRenderer.h"
#include "display/text/TextRendererCache.h"
#include "support/Runtime.h"

#include <gtest/gtest.h>

namespace {

class TextFieldTest : public testing::Test, protected Runtime {
protected:
    TestGraphics& graphics = machine.graphics();
};

TEST_F(TextFieldTest, HangsFromItsOriginAndFadesWithItsParents) {
    Sprite panel;
    TextField field({.size = 20, .color = 0xFF0000});
    panel.addChild(field);
    panel.setAlpha(0.5);
    field.setAlpha(0.5);
    field.setPosition(100, 50);
    field.setText("corridor");
    AppRenderer::RenderSprite(panel);

    const Draw* draw = graphics.findText("corridor");
    ASSERT_NE(draw, nullptr);
    // Text multiplies the alpha of its ancestors, 0.5 * 0.5 = 0.25, and the colour itself stays
    // opaque.
    EXPECT_EQ(draw->alpha, 0.25);
    EXPECT_EQ(draw->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(draw->size, 20);
    EXPECT_NEAR(draw->place({10, -20}).x, 114.2, 1e-4);
    EXPECT_NEAR(draw->place({10, -20}).y, 71.8, 1e-4);
    // The field reports four units more than the width of the drawn line.
    EXPECT_NEAR(field.textWidth(), draw->width + 4, 1e-4);
}

TEST_F(TextFieldTest, IsLaidOutOnceForEachChange) {
    TextField field({.size = 20});
    field.setText("minion");
    const double width = field.textWidth();
    field.setText("minion");
    AppRenderer::RenderSprite(field);
    // Setting the same text again and drawing after measuring both reuse the first layout.
    EXPECT_EQ(graphics.textsGenerated, 1u);

    field.setDefaultTextFormat({.size = 40});
    EXPECT_NEAR(field.textWidth(), 2 * width, 1);
    const double height = field.textHeight();
    field.setText("minion\nminion");
    EXPECT_GT(field.textHeight(), 1.5 * height);
    // The new format and the new text add one layout each, and reading both width and height costs
    // nothing extra.
    EXPECT_EQ(graphics.textsGenerated, 3u);
}

TEST_F(TextFieldTest, ANewFieldTakesOverTheTextObjectOfOneThatIsGone) {
    TextField lasting({.size = 20});
    lasting.setText("lasting");
    AppRenderer::RenderSprite(lasting);
    // Each field dies at the end of its round, so the second round can pick up the object left by
    // the first. Two objects therefore serve all three fields, and an empty text is still drawn.
    for (const char* text : {"passing", ""}) {
        TextField passing({.size = 20});
        passing.setText(text);
        AppRenderer::RenderSprite(passing);
    }
    AppRenderer::RenderSprite(lasting);

    EXPECT_EQ(graphics.texts(), (std::vector<std::string>{"lasting", "passing", "", "lasting"}));
    EXPECT_EQ(graphics.textsCreated, 2u);
}

TEST_F(TextFieldTest, ThePoolLendsItsNewestOrphanAndKeepsFiveMore) {
    const auto onLoan = TextRendererCache::GetTextObject();
    // The weak pointers taken from these eight watch which objects survive without keeping them
    // alive themselves.
    std::vector<std::shared_ptr<TextObject>> borrowed(8);
    std::ranges::generate(borrowed, TextRendererCache::GetTextObject);
    const std::vector<std::weak_ptr<TextObject>> orphans(borrowed.begin(), borrowed.end());
    borrowed.clear();

    const auto lent = TextRendererCache::GetTextObject();
    // Of the orphans 0 to 7 the newest, 7, is lent out and 2 to 6 stay in the pool, so just 0 and
    // 1 have expired. The object still on loan does not count.
    EXPECT_EQ(lent, orphans.back().lock());
    for (std::size_t i = 0; i < orphans.size(); ++i)
        EXPECT_EQ(orphans[i].expired(), i < 2) << i;
}

} // namespace
