/*
 * Checks where rectangles land on the screen and how text is broken into lines. The layout tests
 * load a canvas from YAML, sometimes edit it through RectTransform, and compare screen rectangles
 * on a screen of 540 by 960 with y pointing up. The text tests arrange strings directly through
 * the default font or read the shown font size from a loaded label.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace Engine {
namespace {

class LayoutTest : public Testing::InterfaceTest {
protected:
    // Adds the distance between the lower corners to that between the upper ones, so a wrong
    // position and a wrong size both fail; the total must stay under 0.01 for rounding.
    static void ExpectAt(const std::string& path, const Rect& expected) {
        const Rect rect = RectOf(path).ScreenRect();
        EXPECT_LT(glm::distance(rect.Min(), expected.Min()) + glm::distance(rect.Max(), expected.Max()), 0.01f)
            << path << " is at " << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height;
    }
};

using TextTest = Testing::InterfaceTest;

TEST_F(LayoutTest, TheShortNotationPlacesRectangles) {
    // Margins run left, top, right, bottom: [1, 2, 3, 4] on a stretched rectangle gives x 1, y 4,
    // width 540 - 1 - 3 = 536 and height 960 - 2 - 4 = 954, and the Size is ignored. With Anchor
    // Top, the upper edge is at 960 - 40 = 920 and the lower at 920 - 88 = 832. A four-number
    // anchor is the lower corner, then the upper, as shares of the parent.
    const std::pair<std::string, Rect> cases[] = {
        {"{}", {0, 0, 540, 960}},
        {"{Size: [100, 60]}", {220, 450, 100, 60}},
        {"{Size: [0, 60], Margins: [20, 0]}", {20, 450, 500, 60}},
        {"{Anchor: Top, Position: [0, -40], Size: [300, 88]}", {120, 832, 300, 88}},
        {"{Anchor: BottomRight, Margins: 10, Size: 50}", {480, 10, 50, 50}},
        {"{Anchor: Left, Pivot: 0.5, Size: 50}", {-25, 455, 50, 50}},
        {"{Size: 70, Margins: [1, 2, 3, 4], Anchor: Stretch}", {1, 4, 536, 954}},
        {"{Anchor: StretchTop, Margins: [24, 40, 16, 0], Size: [0, 88]}", {24, 832, 500, 88}},
        {"{Anchor: [0.5, 0, 1, 0.25]}", {270, 0, 270, 240}},
        {"{Anchor: BottomLeft, Size: [100, 40]}, scale: 2, position: [5, 6]", {5, 6, 200, 80}},
        {"{Size: [100, 40]}, rotation: 90", {250, 430, 40, 100}},
    };
    for (const auto& [fields, expected] : cases) {
        SCOPED_TRACE(fields);
        // Each case uses the same names, so the scene has to be cleared first or UI/A could be
        // found in an earlier canvas.
        Restart();
        LoadCanvas("{name: A, RectTransform: " + fields + "}");
        ExpectAt("UI/A", expected);
    }
    EXPECT_THROW(LoadCanvas("{name: A, RectTransform: {Anchor: Middle}}"), LoadError);
}

TEST_F(LayoutTest, CodeEditsWhatSceneDataSetAndCopiesKeepIt) {
    LoadCanvas("{name: A, RectTransform: {Margins: [10, 20, 30, 40]}}");
    RectTransform& rect = RectOf("UI/A");
    // The upper corner's offset is the right and top margins negated, since it is measured inwards
    // from the upper anchor.
    EXPECT_EQ(rect.OffsetMax(), Vector2(-30, -20));
    rect.SetOffsetMin({0, 0});
    // The upper corner is now at (540 - 30, 960 * 0.5 - 20) = (510, 460), and the lower one at the
    // origin. The copy below has to show these edits and not the loaded margins.
    rect.SetAnchorMax({1, 0.5f});
    Instantiate(Find("UI/A"), &Find("UI")).SetName("Copy");
    ExpectAt("UI/Copy", {0, 0, 510, 460});
}

TEST_F(LayoutTest, TheScalerSetsTheUnitAndPointsConvertBack) {
    Load(R"(- {name: UI, Canvas: {}, CanvasScaler: {ReferenceResolution: [1080, 960]},
              children: [{name: A, RectTransform: {Anchor: BottomLeft, Position: 100, Size: 200}}]})");
    // The screen is half as wide as the reference, so a unit is 540 / 1080 = 0.5 pixels: position
    // 100 becomes 50 and size 200 becomes 100.
    ExpectAt("UI/A", {50, 50, 100, 100});
    // Local points count from the pivot, here the lower left corner: (60 - 50) / 0.5 = 20 and (150
    // - 50) / 0.5 = 200.
    EXPECT_EQ(RectOf("UI/A").ScreenToLocal({60, 150}), Vector2(20, 200));
    // At 1 only the height counts; 960 / 960 makes a unit one pixel.
    Get<CanvasScaler>("UI").MatchWidthOrHeight = 1;
    ExpectAt("UI/A", {100, 100, 200, 200});
    Find("UI/A").SetLocalScale(Vector3(0));
    // A scale of 0 cannot be undone, so there is no local point and the result is empty.
    EXPECT_FALSE(RectOf("UI/A").ScreenToLocal({100, 100}));
}

TEST_F(LayoutTest, RowsShareWhatIsLeftAndFitTheirActiveChildren) {
    LoadCanvas(R"({name: List, RectTransform: {Anchor: StretchTop, Fit: Height},
        RowLayout: {Along: Vertical, Spacing: 10, Padding: 20}, children: [
          {name: Back, RectTransform: {IgnoreLayout: true}},
          {name: First, RectTransform: {Size: [100, 50]}},
          {name: Row, RectTransform: {Size: [0, 80]}, RowLayout: {Spacing: 10, Align: Bottom}, children: [
            {name: Icon, RectTransform: {Size: 60}}, {name: Rest}]}]})");
    // The list is 20 + 50 + 10 + 80 + 20 = 180 high. Back takes no part in that sum but fills the
    // result.
    ExpectAt("UI/List/Back", {0, 780, 540, 180});
    ExpectAt("UI/List/First", {220, 890, 100, 50});
    ExpectAt("UI/List/Row/Icon", {20, 800, 60, 60});
    // Rest has no size and takes what the row has left: 500 - 60 - 10 = 430 wide, and the full
    // height of 80.
    ExpectAt("UI/List/Row/Rest", {90, 800, 430, 80});
    // Measured between centres: First is at 915 and the list at 870.
    EXPECT_EQ(RectOf("UI/List/First").AnchoredPosition(), Vector2(0, 45));

    // An inactive child gives up its height and its spacing, which leaves 20 + 80 + 20 = 120.
    Find("UI/List/First").SetActive(false);
    ExpectAt("UI/List/Row", {20, 860, 500, 80});
    EXPECT_EQ(RectOf("UI/List").SizeDelta(), Vector2(0, 120));
}

TEST_F(LayoutTest, GridsWrapAtTheirWidth) {
    LoadCanvas(R"({name: Grid, RectTransform: {Anchor: StretchTop, Fit: Height},
        GridLayout: {CellSize: [200, 100], Spacing: [20, 10]}, children: [{name: A}, {name: B}, {name: C}]})");
    // Two cells need 200 + 20 + 200 = 420 of the 540, three would need 640. The block is centred,
    // so columns start at (540 - 420) / 2 = 60, and C starts the second row there instead of being
    // centred alone.
    ExpectAt("UI/Grid", {0, 750, 540, 210});
    ExpectAt("UI/Grid/B", {280, 860, 200, 100});
    ExpectAt("UI/Grid/C", {60, 750, 200, 100});
}

TEST_F(TextTest, LinesBreakAtBlanksAndTagsTakeNoRoom) {
    // Blanks are not counted as glyphs: "slow enemies down" has 15. Broken tags are shown as text,
    // and a cut-off UTF-8 character counts as one glyph. At width 0 each line still takes one
    // glyph, so wrapping comes to an end.
    const struct {
        std::string text;
        float width;
        int lines;
        std::size_t glyphs;
        bool splitsWord;
    } cases[] = {
        {"", 100, 1, 0, false},
        {"one\n\ntwo", 100, 3, 6, false},
        {"slow enemies down", 12, 1, 15, false},
        {"slow enemies down", 5, 3, 15, false},
        {"적을 느리게 만듭니다", 4.2f, 3, 9, false},
        {"느리게만듭니다", 4.2f, 2, 7, true},
        {"ab", 0, 2, 2, true},
        {"<b>a</b><color=#ff0000>b</color></color>", 100, 1, 2, false},
        {"1<2 <color=#ff00zz> <b", 100, 1, 20, false},
        {"a\xea\xb0", 100, 1, 2, false},
        // A zero-width space is a place to break, and neither a glyph nor room.
        {"/home/\u200bplayer/\u200bdata", 5, 3, 17, false},
        {"/home/\u200bplayer/\u200bdata", 100, 1, 17, false},
    };
    for (const auto& [text, width, lines, glyphs, splitsWord] : cases) {
        SCOPED_TRACE(text);
        const TextBlock block = Font::Default().Arrange(text, {.wrapWidth = width});
        EXPECT_EQ(block.lineCount, lines);
        EXPECT_EQ(block.glyphs.size(), glyphs);
        EXPECT_EQ(block.splitsWord, splitsWord);
    }
}

TEST_F(TextTest, ShrinksBeforeItOverflowsAndGrowsAFittedRectangle) {
    LoadCanvas(R"({name: Fixed, RectTransform: {Size: [120, 40]}, Text: {Text: Go, Size: 30}},
                  {name: Fitted, RectTransform: {Size: [120, 0], Fit: Height}, Text: {Text: one two three four, Size: 30}})");
    Text& text = Get<Text>("UI/Fixed");
    EXPECT_EQ(text.ShownFontSize(), 30);
    text.SetText("Satellites!");
    // The text is first made smaller to fit its 120 by 40. There is a limit to that, which the
    // long text below passes, and only then does Overflows report true.
    EXPECT_LT(text.ShownFontSize(), 30);
    EXPECT_FALSE(text.Overflows());
    text.SetText("Far too many words for so small a label");
    EXPECT_TRUE(text.Overflows());

    // A rectangle that fits its height grows from 0 to hold the wrapped lines, so the text has no
    // need to shrink.
    EXPECT_GT(RectOf("UI/Fitted").Size().y, 60);
    EXPECT_EQ(Get<Text>("UI/Fitted").ShownFontSize(), 30);
}

}  // namespace
}  // namespace Engine
