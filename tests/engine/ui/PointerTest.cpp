/*
 * Drives the interface with pointer, key and text input and checks which object reacts. Each test
 * loads a canvas, counts clicks or records the values that listeners receive, and then presses,
 * moves and releases in order. Later expectations build on the counts and positions left by
 * earlier steps, so the steps of a test cannot be reordered freely.
 */
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/desktop/HeadlessWindow.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace Engine {
namespace {

using Kind = Platform::Event::Kind;

// The centre of the 540 by 960 screen, where a rectangle with a size and no anchor is placed.
const Vector2 Middle(270, 480);

// Windows are open while the game stands still, so every test here runs at time scale 0.
class PointerTest : public Testing::InterfaceTest {
protected:
    PointerTest() { Time::SetScale(0); }

    // All buttons counted this way share one counter, so a test with two of them checks that
    // neither was clicked by expecting the sum not to change.
    void CountClicksOf(const std::string& path) {
        Get<Button>(path).OnClick.Add([this] { ++m_Clicks; });
    }

    void Type(const std::string& text) {
        // The text is only queued here; the frames that follow hand it to whichever field is being
        // edited, if there is one.
        m_Window->Post({Kind::Text, 0, 0, {}, text});
        RunFrames();
    }

    // A view of 400 over a button of 1000.
    ScrollView& LoadList(const std::string& movement) {
        LoadCanvas("{name: List, RectTransform: {Size: 400}, ScrollView: {Content: Content, MovementType: " + movement +
                   "}, children: [{name: Content, RectTransform: {Anchor: StretchTop, Size: 1000}, Button: {}}]}");
        CountClicksOf("UI/List/Content");
        return Get<ScrollView>("UI/List");
    }

    // How far the content has moved up from its place at the top: 0 at the start of the list and
    // 1000 - 400 = 600 at its end.
    static float Scrolled() { return RectOf("UI/List/Content").AnchoredPosition().y; }

    int m_Clicks = 0;
};

TEST_F(PointerTest, TheTopmostGraphicThatTakesThePointerGetsIt) {
    // Over comes later and so lies on top of Under, unless it does not take the pointer there. The
    // last cases use a parent of size 9 at the top edge, far from the middle: its scaled child is
    // still hit, until a Mask on the parent cuts it off.
    const std::pair<std::string, std::string> cases[] = {
        {"Image: {}", "Over"},
        {"Graphic: {}", "Over"},
        {"Text: {}", "Under"},
        {"Text: {TakesPointer: true}", "Over"},
        {"Text: {}, Button: {}", "Over"},
        {"Image: {Softness: 8}", "Under"},
        {"Image: {enabled: false}", "Under"},
        {"Image: {}, active: false", "Under"},
        {"Image: {}, scale: 0", "Under"},
        {"Image: {}, Canvas: {SortOrder: -1}", "Under"},
        {"CanvasGroup: {BlocksPointer: false}, children: [{name: Child, Image: {}}]", "Under"},
        {"RectTransform: {Anchor: Top, Size: 9}, children: [{name: Child, Image: {}, scale: 999}]", "Child"},
        {"RectTransform: {Anchor: Top, Size: 9}, Mask: {}, children: [{name: Child, Image: {}, scale: 999}]", "Under"},
    };
    for (const auto& [over, expected] : cases) {
        Restart();
        LoadCanvas("{name: Under, Image: {}}, {name: Over, " + over + "}");
        EXPECT_EQ(Pointer::HitTest(Middle)->Name(), expected) << over;
    }
}

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    LoadCanvas(R"({name: Group, CanvasGroup: {}, children: [
        {name: Go, RectTransform: {Size: 100}, Button: {}, children: [{name: Face, Image: {}}]}]})");
    CountClicksOf("UI/Group/Go");

    // Both events arrive before a frame has run; a press and release that quick must still count
    // as one click.
    m_Window->Post({Kind::PointerDown, Middle.x, Middle.y, {}, ""});
    m_Window->Post({Kind::PointerUp, Middle.x, Middle.y, {}, ""});
    RunFrames();
    EXPECT_EQ(m_Clicks, 1);

    // The button reaches 50 from its centre, so this press is half a unit inside the edge. The
    // button is then shown smaller, but the hit area has to keep its full size for the release to
    // count.
    Press(Middle + Vector2(49.5f, 0));
    RunSeconds(0.2);
    EXPECT_LT(Get<Button>("UI/Group/Go").ShownScale(), 1);
    Release();
    EXPECT_EQ(m_Clicks, 2) << "the dip must not move the edge from under the pointer";

    // Neither half is enough: first the release is outside the button, then the press is. The last
    // tap is whole, but the group around the button is not interactable.
    Press(Middle);
    Move({10, 10});
    Release();
    Press({10, 10});
    Move(Middle);
    Release();
    Get<CanvasGroup>("UI/Group").Interactable = false;
    Tap(Middle);
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(PointerTest, AButtonThatGoesAwayLosesItsPress) {
    LoadCanvas("{name: Under, Button: {}}, {name: Over, Button: {}}");
    CountClicksOf("UI/Under");
    CountClicksOf("UI/Over");

    Press(Middle);
    // Switching the object off ends its press for good; the release finds the same button active
    // again, but without a press to complete.
    Find("UI/Over").SetActive(false);
    RunFrames();
    Find("UI/Over").SetActive(true);
    EXPECT_FALSE(Get<Button>("UI/Over").IsPressed());
    Release();

    Press(Middle);
    // Over took the press, so the release now lands on Under, which was never pressed. The tap
    // after it proves that Under still works.
    Destroy(&Find("UI/Over"));
    RunFrames();
    Release();
    EXPECT_EQ(m_Clicks, 0);
    Tap(Middle);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(PointerTest, ADragScrollsTheListAndCancelsTheClick) {
    ScrollView& list = LoadList("Elastic");
    Press(Middle);
    // A move of 3 is too small for a drag: it still clicks and does not scroll. The position is 1
    // at the top of the list and 0 at the bottom.
    Move(Middle + Vector2(0, 3));
    Release();
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);

    Press(Middle);
    // Beyond that the list follows the pointer by the full 50 and ignores the 30 sideways, and the
    // button loses its click.
    Move(Middle + Vector2(30, 50));
    EXPECT_EQ(RectOf("UI/List/Content").AnchoredPosition(), Vector2(0, 50));
    Release();
    RunFrames(3);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_GT(Scrolled(), 70) << "a fling goes on";

    // A new press catches the fling, and the content stands still for as long as it is held.
    Press(Middle);
    const float caught = Scrolled();
    RunFrames(3);
    EXPECT_EQ(Scrolled(), caught);

    list.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Scrolled(), 600);
}

TEST_F(PointerTest, TheMovementTypeRulesTheEnds) {
    // The two numbers are the scroll position while the pointer is held 200 beyond the start, and
    // the one after release. Elastic gives way by only 75 and springs back to 0.
    const std::tuple<std::string, float, float> cases[] = {
        {"Clamped", 0, 0}, {"Elastic", -75, 0}, {"Unrestricted", -200, -200}};
    for (const auto& [movement, held, settled] : cases) {
        SCOPED_TRACE(movement);
        Restart();
        LoadList(movement);
        Press(Middle);
        Move(Middle - Vector2(0, 200));
        // The pointer rests for a second before the release, so no fling is added to the settled
        // position.
        RunSeconds(1);
        EXPECT_NEAR(Scrolled(), held, 0.01);
        Release();
        RunSeconds(1);
        EXPECT_NEAR(Scrolled(), settled, 0.01);
    }
}

TEST_F(PointerTest, TogglesAndSlidersTellOfChanges) {
    LoadCanvas(R"({name: Switch, RectTransform: {Anchor: BottomLeft, Size: 100}, Toggle: {Mark: Mark},
                   children: [{name: Mark}]},
                  {name: Bar, RectTransform: {Size: [400, 40]}, Slider: {Max: 10, WholeNumbers: true, Knob: Knob},
                   children: [{name: Knob, RectTransform: {Size: 40}}]})");
    EXPECT_FALSE(Find("UI/Switch/Mark").IsActive());
    Tap({50, 50});
    EXPECT_TRUE(Find("UI/Switch/Mark").IsActive());

    std::vector<float> values;
    Get<Slider>("UI/Bar").OnValueChanged.Add([&](float value) { values.push_back(value); });
    // The bar runs from 70 to 470. The middle is 5; 15 further is 5.375, which rounds to 5 again
    // and tells no one. The move to 539 leaves the bar but keeps hold of the knob and is limited
    // to 10.
    Press(Middle);
    Move(Middle + Vector2(15, 0));
    Move({539, 0});
    Release();
    EXPECT_EQ(values, std::vector<float>({5, 10}));
    EXPECT_EQ(RectOf("UI/Bar/Knob").ScreenRect().Center(), Vector2(470, 480));
}

TEST_F(PointerTest, AFieldTakesWholeCharactersUntilItsEditEnds) {
    LoadCanvas(R"({name: Field, RectTransform: {Size: 100}, Text: {}, InputField: {Label: ., CharacterLimit: 3}})");
    std::vector<std::string> ended;
    Get<InputField>("UI/Field").OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    Type("x");
    Tap(Middle);
    // The limit of 3 counts characters, not bytes, so the last one is dropped, and Backspace then
    // removes a whole character: "a가" is left. The "x" before the tap and the "y" after Return
    // reach no field.
    Type("a가나다");
    HitKey(Platform::Key::Backspace);
    HitKey(Platform::Key::Return);
    Type("y");
    Tap(Middle);
    Type("z");
    // A tap elsewhere ends the edit just as Return does, so the listener hears a second time.
    Tap({10, 10});
    EXPECT_EQ(ended, std::vector<std::string>({"a가", "a가z"}));
    EXPECT_EQ(Get<Text>("UI/Field").GetText(), "a가z");
}

// Draws its widgets anew in each OnGui: the field returns the text as edited so far, and the
// button returns true when it is clicked.
struct DebugPanel : Component {
    void OnGui() override {
        text = Gui::TextField({0, 0, 200, 40}, text);
        if (Gui::Button({0, 50, 200, 40}, "Save")) saved.push_back(text);
    }

    std::string text;
    std::vector<std::string> saved;
};

TEST_F(PointerTest, DebugWidgetsTakeThePointerFromTheCanvas) {
    LoadCanvas("{name: Under, Button: {}}");
    CountClicksOf("UI/Under");
    const DebugPanel& panel = Scene::Create("Panel").AddComponent<DebugPanel>();
    RunFrames();
    // Gui rectangles count from the top and the pointer from the bottom: 960 - 20 = 940 is the
    // middle of the field, and 960 - 70 = 890 that of the button.
    Tap({100, 940});
    Type("key");
    Tap({100, 890});
    // The tap on Save has ended the edit, so this text changes nothing. Under fills the canvas and
    // would have counted both taps.
    Type("more");
    EXPECT_EQ(panel.saved, std::vector<std::string>{"key"});
    EXPECT_EQ(panel.text, "key");
    EXPECT_EQ(m_Clicks, 0);
}

}  // namespace
}  // namespace Engine
