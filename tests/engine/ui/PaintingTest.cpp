/*
 * Checks what is really drawn, by loading a canvas, capturing a frame and reading single pixels
 * from it. The tests cover the shapes of images, masks and text, the order and number of draw
 * calls, and a shader driven by a material value.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace Engine {
namespace {

using PaintingTest = Testing::InterfaceTest;

// Each case is a square from (0, 0) to (100, 100) on black.
TEST_F(PaintingTest, ImagesCoverWhatTheyShould) {
    // Every case names one pixel that must be white and one that must stay black, often on either
    // side of an edge: a fill of 0.3 from the right starts at 100 - 30 = 70, so 70 is white and 69
    // is not.
    const struct {
        std::string fields;
        glm::ivec2 white;
        glm::ivec2 black;
    } cases[] = {
        {"Image: {}", {99, 99}, {100, 99}},
        {"Image: {Radius: 50}", {50, 2}, {10, 10}},
        {"Image: {Color: '#00000000', Border: 4}", {3, 50}, {4, 50}},
        {"Image: {Fill: Right, FillAmount: 0.3}", {70, 50}, {69, 50}},
        {"Image: {Fill: Bottom, FillAmount: 0.3, Radius: 50}", {50, 25}, {50, 35}},
        {"Image: {Fill: Clockwise, FillAmount: 0.75}", {25, 25}, {25, 75}},
        {"Image: {Fill: CounterClockwise, FillAmount: 0.25}", {25, 75}, {75, 75}},
        {"Image: {Sprite: TopLeft}", {25, 75}, {25, 25}},
        {"Image: {Sprite: TopLeft, Slice: [12, 12, 0, 0]}", {4, 96}, {25, 75}},
        {"Mask: {}, children: [{name: Large, Image: {}, scale: 3}]", {99, 50}, {100, 50}},
        {"Text: {Text: ■, Size: 80}", {50, 50}, {2, 50}},
    };
    // Only the upper left quarter is white, which shows a flipped sprite. Stretched, it covers
    // (25, 75); sliced, the corner keeps its size and no longer reaches that far.
    AddResource("TopLeft.svg", R"(<svg width="20" height="20"><rect width="10" height="10" fill="#fff"/></svg>)");
    for (const auto& [fields, white, black] : cases) {
        SCOPED_TRACE(fields);
        LoadCanvas("{name: A, RectTransform: {Anchor: BottomLeft, Size: 100}, " + fields + "}");
        const Bitmap frame = Graphics::Capture();
        EXPECT_EQ(frame.At(white.x, white.y).r, 255);
        EXPECT_EQ(frame.At(black.x, black.y).r, 0);
        // The old canvas has to be gone before the next case, or its pixels would show in the next
        // capture.
        Destroy(&Find("UI"));
        RunFrames();
    }
}

TEST_F(PaintingTest, RowsShareDrawCallsAndWhatLiesOnTopStaysThere) {
    std::string rows;
    for (int i = 0; i < 8; ++i) rows += "{name: Row, Image: {Color: '#000000'}, Text: {Text: ■, Size: 80}},";
    LoadCanvas("{name: List, RowLayout: {Along: Vertical, Spacing: 4}, children: [" + rows + R"(]},
        {name: Veil, RectTransform: {Anchor: StretchBottom, Size: 120}, CanvasGroup: {Alpha: 0.5},
         Image: {Color: '#000000'}})");
    const Bitmap frame = Graphics::Capture();
    EXPECT_EQ(frame.At(270, 900).r, 255);
    // The veil lies over this point, and black at half alpha turns 255 into about 128.
    EXPECT_NEAR(frame.At(270, 60).r, 128, 2);
    // Eight images, eight texts and the veil are 17 graphics, so the rows must be drawn together,
    // yet without letting a text cover the veil.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
}

TEST_F(PaintingTest, TheShimmerFollowsItsTimer) {
    LoadCanvas("{name: A, Image: {Color: '#000000', Material: {Shader: Shimmer}}}");
    EXPECT_EQ(Graphics::Capture().At(270, 480).r, 0);
    Get<Image>("UI/A").GetMaterial()->SetFloat("_Timer", 3.25f);
    EXPECT_GT(Graphics::Capture().At(270, 480).r, 100);
}

}  // namespace
}  // namespace Engine
