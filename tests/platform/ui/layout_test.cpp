/*
 * Builds small screens from JSON and compares the sizes and positions that rows, columns, fitters
 * and texts settle on. The layout tests change a node or a text and run one frame before measuring
 * again. The text tests instead read the layout straight after setting the text, through the
 * helper of their fixture. Expected numbers follow from the sizes, spacing and padding in the
 * JSON, so a change there must be carried through to the expectations.
 */
#include "tests/support/stage.h"

namespace platform {
namespace {

using LayoutTest = Stage;

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndSkipInactiveChildren) {
  ShowUi(R"([{"name": "Column", "components": {"Column": {"spacing": 10, "padding": [5, 20], "crossAlign": "start"},
                                               "ContentFitter": {}}, "children": [
    {"name": "Row", "components": {"ContentFitter": {}, "Row": {"spacing": 20}}, "children": [
      {"name": "A", "size": [100, 40], "pivot": [0, 0], "anchor": "top-right"},
      {"name": "Hidden", "size": [500, 500], "active": false},
      {"name": "B", "size": [60, 20]}]},
    {"name": "C", "size": [50, 30]}]}])");
  // Gives the top left corner in pixels, relative to the centre of the screen and with y pointing
  // up; rounding hides float noise.
  const auto topLeft = [&](std::string_view path) {
    const Vec2 corner = At(path).GetWorldRect().At({0, 1}) * kPixelsPerUnit;
    return std::pair(std::lround(corner.x), std::lround(corner.y));
  };
  // Width is 100 + 20 + 60 in the row plus 5 on both sides, 190; height is 40 + 10 + 30 plus 20
  // above and below, 120. Centred, the column starts at (-95, 60), so A lies at (-90, 40). B is 20
  // high in a row of 40 and sits 10 lower.
  EXPECT_EQ(At("Column").GetSize(), (Vec2{190, 120}));
  EXPECT_EQ(topLeft("Column/Row/A"), std::pair(-90L, 40L));
  EXPECT_EQ(topLeft("Column/Row/B"), std::pair(30L, 30L));
  EXPECT_EQ(topLeft("Column/C"), std::pair(-90L, -10L));

  At("Column/Row/A").SetActive(false);
  RunFrames(1);
  // Without A its spacing goes too: 60 + 2 * 5 is 70 wide, and 20 + 10 + 30 + 2 * 20 is 100 high.
  EXPECT_EQ(At("Column").GetSize(), (Vec2{70, 100}));
}

TEST_F(LayoutTest, ARowKeepsAnIconBesideATextThatGrows) {
  ShowUi(R"([{"name": "Price", "components": {"Row": {"spacing": 8}}, "children": [
    {"name": "Coin", "components": {"Image": {"sprite": "Kit/Coin"}}},
    {"name": "Amount", "components": {"Text": {"font": "Kit/Display", "text": "5", "align": "left"}}}]}])");
  Get<ui::Text>("Price/Amount").SetText("5,000,000");
  RunFrames(1);
  // Measures from the right edge of the coin to the left edge of the longer text, so an overlap
  // would show as a negative gap.
  EXPECT_NEAR(RectOf("Price/Amount").min.x - RectOf("Price/Coin").max.x, 8, 0.01f);
  EXPECT_NEAR(RectOf("Price").Center().x, 640, 0.01f);
}

TEST_F(LayoutTest, AFittedTextWrapsAtItsMaximumWidthWithoutShrinking) {
  ShowUi(R"([{"name": "Hint", "components": {"ContentFitter": {"maxWidth": 200},
    "Text": {"font": "Kit/Display", "wrap": true, "text": "Spin any machine twenty times"}}}])");
  auto& text = Get<ui::Text>("Hint");
  EXPECT_EQ(At("Hint").GetSize().x, 200);
  EXPECT_GT(text.GetLayout().lineCount, 1);
  EXPECT_EQ(text.GetLayout().fontSize, 28);

  text.SetText("Spin it");
  RunFrames(1);
  // The maximum width is a cap and not a fixed width: a short text pulls the box in again.
  EXPECT_LT(At("Hint").GetSize().x, 100);
  EXPECT_EQ(text.GetLayout().lineCount, 1);
  EXPECT_EQ(text.GetLayout().fontSize, 28);
}

class TextTest : public Stage {
 protected:
  void SetUp() override {
    ShowUi(R"([{"name": "Line", "size": [160, 40], "components": {"Text": {"font": "Kit/Display", "fontSize": 36}}},
      {"name": "Block", "size": [160, 90], "components": {"Text": {"font": "Kit/Display", "wrap": true}}}])");
  }

  const TextLayout& LayOut(std::string_view path, std::string text) {
    Get<ui::Text>(path).SetText(std::move(text));
    return Get<ui::Text>(path).GetLayout();
  }
};

TEST_F(TextTest, ShrinksOnlyAsFarAsItMust) {
  EXPECT_EQ(LayOut("Line", "500").fontSize, 36);
  // The shrunken line must fill the 160 pixels to within 0.1, which a font reduced in coarse steps
  // would miss.
  EXPECT_NEAR(LayOut("Line", "999,999,999,999").bounds.Size().x, 160, 0.1f);

  const TextLayout& block = LayOut("Block", "Collect all twelve pieces of the puzzle before the event ends to win");
  EXPECT_LE(block.bounds.Size().x, 160.1f);
  EXPECT_LE(block.bounds.Size().y, 90.1f);
  EXPECT_GT(block.bounds.Size().y, 70);
}

TEST_F(TextTest, BreaksBetweenWordsOnly) {
  // An empty line counts, so two breaks in a row give three lines. A single word too wide for the
  // block stays on one line, and the no-break spaces U+202F and U+00A0 offer no place to wrap.
  const std::pair<std::string, int> cases[] = {{"", 0},
                                               {"One two", 1},
                                               {"Seventeen eighteen", 2},
                                               {"a\n\nb", 3},
                                               {"Incomprehensibilities", 1},
                                               {"a \n b", 2},
                                               {"999\u202F999\u00A0999\u202F999", 1}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(LayOut("Block", text).lineCount, lines) << text;

  const auto& glyphs = LayOut("Block", "H \n H").glyphs;
  // Spaces leave no glyph, so indices 0 and 1 are the two letters H.
  EXPECT_EQ(glyphs[0].pen.x, glyphs[1].pen.x) << "spaces at a break must not move a centred line";
}

TEST_F(TextTest, ReadsTagsAndSurvivesBrokenBytes) {
  std::u32string shown;
  for (const auto& glyph : LayOut("Line", "<sprite=0> é<b\xFF\xE2\x82").glyphs) shown += glyph.character;
  // The sprite tag becomes one U+FFFC, and the unclosed "<b" stays text. The byte FF gives one
  // question mark, and the cut-off sequence E2 82 gives one more, not two.
  EXPECT_EQ(shown, U"\uFFFCé<b??");
}

TEST_F(TextTest, KernsPairs) {
  const auto width = [&](std::string text) { return LayOut("Line", std::move(text)).bounds.Size().x; };
  EXPECT_LT(width("AV"), width("A") + width("V") - 0.5f);
}

}  // namespace
}  // namespace platform
