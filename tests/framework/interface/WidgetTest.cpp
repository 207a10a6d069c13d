/*
 * Runs widgets in a headless window with scenes built from YAML text, simulated touches and keys,
 * and time advanced by running frames. Many expected values are those of an animation at a given
 * frame, so one frame more or less before a check can change the number. Callbacks leave a word in
 * m_Heard, and resizing the window or giving it a cutout drives the layout tests.
 */
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "framework/interface/display/TextMeshOutline.h"
#include "framework/interface/display/UISpinner.h"
#include "framework/interface/display/UITextSlide.h"
#include "framework/interface/samples/EncryptionSamples.h"
#include "framework/interface/screen/UICanvasScaler.h"
#include "framework/interface/widgets/UIGestureMenu.h"
#include "framework/interface/widgets/UIGridRoot.h"
#include "framework/interface/widgets/UIScrollSetter.h"
#include "framework/interface/widgets/VirtualPad.h"
#include "framework/interface/widgets/WidgetExtensions.h"
#include "platform/desktop/HeadlessWindow.h"
#include "tests/framework/interface/InterfaceTest.h"

namespace Zentri {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
using testing::ElementsAre;
using Widgets = Testing::InterfaceTest;

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(Vector2(arg), Vector2(x, y)) < 0.01f;
}

TEST_F(Widgets, ANumberSlidesTintedAndTheTintOutlastsIt) {
    Load("- {name: N, Text: {}, UITextSlideInt: {}}");
    auto& text = Get<Engine::Text>("N");
    UITextSliderExtensions::SafeSetDelayValue(&text, 200, 190);
    EXPECT_EQ(text.GetColor(), Color::White);
    RunFrames();
    EXPECT_EQ(text.GetText(), "199");
    RunFrames(32);
    // After 33 frames in all, a linear slide of 60 frames stands at 200 - 10 * 33 / 60 = 194.5,
    // which is shown cut to 194.
    EXPECT_EQ(text.GetText(), "194");
    RunSeconds(0.55);
    UITextSliderExtensions::SafeSetDelayValue(&text, 5, 5);
    EXPECT_EQ(text.GetText(), "190");
    EXPECT_EQ(text.GetColor(), Color::Red);
    RunSeconds(0.2);
    EXPECT_EQ(text.GetColor(), Color::White);

    // The ends lie 4,000,000,000 apart, more than a 32-bit int holds, so the difference needs a
    // wider type. At three quarters the value is -2e9 + 0.75 * 4e9 = 1e9.
    Get<UITextSlideInt>("N").SetDelayValue(-2'000'000'000, 2'000'000'000);
    RunFrames(45);
    EXPECT_NEAR(Get<UITextSlideInt>("N").curValue(), 1e9, 1e4);
}

TEST_F(Widgets, AGainLabelEndsItself) {
    Load("- {name: Unused, UIValueChanged: {}}\n- {name: Gain, UIValueChanged: {}}");
    Find("Gain").SendMessage("SetDiffValue", 0);
    RunSeconds(1.9);
    EXPECT_EQ(Engine::Scene::Find("Unused"), nullptr);
    EXPECT_NE(Engine::Scene::Find("Gain"), nullptr);
    RunSeconds(0.2);
    EXPECT_EQ(Engine::Scene::Find("Gain"), nullptr);
}

TEST_F(Widgets, TheWheelSlowsDownOntoItsItemAndANewSpinSilencesTheOld) {
    Load(R"(
- name: W
  UIRotationalSpinItem: {}
  UIRotationalSpinner: {m_transSpinner: ., m_lstItems: [., ., ., ., ., ., ., .], m_iMinSpinRound: 1})");
    auto& wheel = Get<UIRotationalSpinner<UIRotationalSpinItem>>("W");
    wheel.Spin(1, Note("old"));
    // Eight entries make steps of 45 degrees, so item 3 lies at 135, and one full round before it
    // makes 495. This call takes over the wheel, and the first callback is dropped.
    wheel.Spin(3, Note("new"));
    RunFrames(90);
    // Three quarters of 495 degrees at half time, less what the end speed holds back.
    EXPECT_NEAR(wheel.Owner().LocalEulerAngles().z, 371.25 - 0.75 - 360, 0.05);
    RunSeconds(1.6);
    EXPECT_NEAR(wheel.Owner().LocalEulerAngles().z, 135, 0.01);
    EXPECT_THAT(m_Heard, ElementsAre("new"));
}

TEST_F(Widgets, TheSequenceLeavesOneRewardAndNoHighlightEvenAfterARestart) {
    std::string scene = "- name: S\n  UISequentialSpinner: {m_lstItems: [A, B, C]}\n  children:\n";
    for (const std::string name : {"A", "B", "C"}) {
        scene += "  - {name: " + name + ", UISequentialSpinItem: {m_objSelected: Lit, m_objRewarded: Won}, " +
                 "children: [{name: Lit, active: false}, {name: Won, active: false}]}\n";
    }
    auto& spinner = *Load(scene).GetComponent<UISequentialSpinner<UISequentialSpinItem>>();
    const auto shown = [] {
        std::vector<std::string> paths;
        for (const Engine::SceneObject* item : Find("S").Children()) {
            for (const Engine::SceneObject* mark : item->Children()) {
                if (mark->IsActive()) paths.push_back(mark->Path());
            }
        }
        return paths;
    };
    spinner.Spin(0, Note("old"));
    RunFrames(4);
    EXPECT_THAT(shown(), ElementsAre("S/C/Lit"));
    // The restart comes while C is lit. It has to put that mark out and drop the old callback, or
    // two items would end up marked.
    spinner.Spin(1, Note("new"));
    RunFrames(2);
    EXPECT_THAT(shown(), ElementsAre("S/B/Lit"));
    RunSeconds(3);
    EXPECT_THAT(shown(), ElementsAre("S/B/Won"));
    EXPECT_THAT(m_Heard, ElementsAre("new"));
}

TEST_F(Widgets, AnOutlineFollowsItsText) {
    Engine::SceneObject& sign = Load("- {name: Sign, TextMesh: {}}");
    auto& text = Get<Engine::TextMesh>("Sign");
    TextMeshEx::SetOutlineText(text, "one");
    RunFrames();
    text.SetColor(Color::Red.WithAlpha(0.5f));
    // The second call reuses the copies, so eight remain and not sixteen. The outline fades with
    // its text: alpha 0.5 there gives 0.25 on the copies.
    TextMeshEx::SetOutlineText(text, "two");

    ASSERT_EQ(sign.ChildCount(), 8);
    EXPECT_EQ(sign.Child(4)->LocalPosition(), Engine::Vector3(1, -1, 0.05f));
    for (const Engine::SceneObject* copy : sign.Children()) {
        EXPECT_EQ(copy->GetComponent<Engine::TextMesh>()->Text, "two");
        EXPECT_EQ(copy->GetComponent<Engine::TextMesh>()->GetColor(), Color::Black.WithAlpha(0.25f));
    }
}

TEST_F(Widgets, TheLayoutFollowsTheScreen) {
    m_Window->Resize(1080, 2280);
    m_Window->SetCutout({.left = -5, .top = 96});
    Load(R"(
- name: UI
  Canvas: {}
  CanvasScaler: {}
  UICanvasScaler: {}
  UIEventManager: {}
  children:
    - {name: Safe, RectTransform: {}, UICanvasSafeArea: {m_arrRectTransforms: [.], m_bPixel: true, m_borderPortrait: [0, 100, 0, 50]}}
    - name: Turned
      RectTransform: {Size: 10}
      UIRectTransform: {m_defaultOrientation: Portrait, m_arrSettings: [{m_orientation: LandscapeLeft, m_offsetMax: [30, 40]}]})");
    const auto& safe = Get<RectTransform>("UI/Safe");
    RunFrames();
    // The cutout of 96 and the border of 50 come off the top, so 2280 - 96 - 50 = 2134, and the
    // bottom border gives 100. The cutout of -5 on the left counts as 0.
    EXPECT_THAT(safe.ScreenRect().Min(), IsAt(0, 100));
    EXPECT_THAT(safe.ScreenRect().Max(), IsAt(1080, 2134));
    EXPECT_FLOAT_EQ(UICanvasScaler::GetAspectRatioMultiplier(), 720.0f / 1080);

    m_Window->Resize(2280, 1080);
    RunFrames();
    EXPECT_EQ(Get<Engine::CanvasScaler>("UI").MatchWidthOrHeight, 1);
    EXPECT_THAT(Get<RectTransform>("UI/Turned").Size(), IsAt(30, 40));
    // Only a right cutout is left: 2280 - 96 = 2184. The portrait border does not apply while the
    // screen is wide, so the top reaches the full 1080.
    m_Window->SetCutout({.right = 96});
    RunFrames();
    EXPECT_THAT(safe.ScreenRect().Max(), IsAt(2184, 1080));

    m_Window->Resize(1080, 2280);
    RunFrames();
    EXPECT_THAT(Get<RectTransform>("UI/Turned").Size(), IsAt(10, 10));
}

TEST_F(Widgets, ATurnIsNoChangeOfResolution) {
    Load("- {name: UI, CanvasScaler: {}, UIWideScreenScaler: {m_arrCanvasScaler: [.]}}");
    RunFrames();
    EXPECT_EQ(Get<Engine::CanvasScaler>("UI").MatchWidthOrHeight, 0.25f);
    UIWideScreenScaler::onChangedOrientation.Add(Note("turned"));
    UIWideScreenScaler::onChangedResolution.Add(Note("resized"));
    // The first resize only swaps width and height and counts as a turn, the second changes
    // nothing, and the third is a real change of size.
    for (const int width : {960, 960, 1000}) {
        m_Window->Resize(width, 540);
        RunFrames();
    }
    EXPECT_THAT(m_Heard, ElementsAre("turned", "resized"));
}

TEST_F(Widgets, AGridNeverHandsOutOrLosesItsTemplate) {
    Load("- {name: G, UIGridRoot: {m_objGridItem: Item}, children: [{name: Item, Text: {}}]}");
    auto& grid = Get<UIGridRoot>("G");
    // The template has no VirtualPad, so the result is null and no item is left behind: the count
    // below is 2 for the two Text items.
    EXPECT_EQ(grid.CreateItem<VirtualPad>(true), nullptr);
    grid.CreateItem<Engine::Text>();
    const Engine::Text* second = grid.CreateItem<Engine::Text>();
    EXPECT_TRUE(second->IsActiveAndEnabled());
    // Two items make index 2 the first one outside. The largest int matters because adding one to
    // it, say to step over the template, would overflow.
    for (const int outside : {-1, 2, std::numeric_limits<int>::max()}) {
        EXPECT_EQ(grid.GetItem<Engine::Text>(outside), nullptr);
        grid.DeleteItem(outside);
    }
    EXPECT_EQ(grid.itemCount(), 2);
    grid.DeleteItem(0);
    EXPECT_EQ(grid.GetItem<Engine::Text>(0), second);
    grid.ClearItems();
    RunFrames();
    EXPECT_EQ(grid.itemCount(), 0);
    EXPECT_FALSE(Find("G/Item").IsActive());
}

TEST_F(Widgets, AScrollAskedForWhileInactiveRunsAtTheStart) {
    Load(R"(
- name: UI
  Canvas: {}
  children:
    - name: View
      active: false
      RectTransform: {Size: [200, 100]}
      UIScrollSetter: {m_transContents: Content, m_transMask: .}
      children:
        - name: Content
          RectTransform: {Size: 1000}
          children: [{name: Item, RectTransform: {Anchor: BottomLeft, Position: [500, 350]}}])");
    auto& scroller = Get<UIScrollSetter>("UI/View");
    scroller.SetScrollPosition(&Get<RectTransform>("UI/View/Content/Item"));
    Find("UI/View").SetActive(true);
    RunFrames(16);
    // The end position centres the item in the view of 200 by 100. It lies 500 from the left and
    // 1000 - 350 = 650 from the top, and taking off half the view gives 400 and 600. After 16
    // frames half the way is done.
    EXPECT_THAT(scroller.GetContentsPosition(), IsAt(-200, 300));
    RunFrames(20);
    EXPECT_THAT(scroller.GetContentsPosition(), IsAt(-400, 600));
}

TEST_F(Widgets, ADragRaisesItsFirstDirectionAlone) {
    auto& menu = *Load("- {name: UI, Canvas: {}, UIGraphic: {}, UIGestureMenu: {}}").GetComponent<UIGestureMenu>();
    menu.m_eventUp.Add(Note("up"));
    menu.m_eventDown.Add(Note("down"));
    menu.m_eventLeft.Add(Note("left"));
    menu.m_eventRight.Add(Note("right"));
    const Vector2 start(270, 480);
    // The events are named against the finger: a drag up raises down, and a drag to the right
    // raises left. The 200 sideways comes after its drag has already fired and is ignored, 90 is
    // too short, and an even diagonal counts as horizontal.
    const std::vector<Vector2> drags[] = {{{0, 100}, {200, 0}}, {{90, 0}}, {{100, 100}}, {{-100, 0}}, {{0, -100}}};
    for (const std::vector<Vector2>& drag : drags) {
        Press(start);
        for (const Vector2 offset : drag) Move(start + offset);
        Release();
    }
    EXPECT_THAT(m_Heard, ElementsAre("down", "left", "right", "up"));
}

TEST_F(Widgets, ThePadMeasuresFromItsPivotAndLetsGo) {
    Load(R"(
- name: UI
  Canvas: {}
  children:
    - name: Pad
      RectTransform: {Anchor: BottomLeft, Size: 300}
      Image: {}
      VirtualPad: {m_tranStick: Stick}
      children: [{name: Stick, RectTransform: {Size: 10}}])");
    const auto& pad = Get<VirtualPad>("UI/Pad");
    Press({225, 150});
    // The pad spans 300 from the corner, so its pivot is at 150 and the touch lies 75 / 150 = 0.5
    // to the right.
    EXPECT_THAT(pad.input(), IsAt(0.5, 0));
    Move({300, 300});
    // In the corner the offset is longer than the pad's radius and is cut to a circle: 70.71 on
    // both axes is a length of 100.
    EXPECT_THAT(Get<RectTransform>("UI/Pad/Stick").AnchoredPosition(), IsAt(70.71, 70.71));
    Release();
    EXPECT_THAT(pad.input(), IsAt(0, 0));
}

TEST_F(Widgets, OnlyReturnSubmitsAField) {
    Load("- {name: UI, Canvas: {}, Text: {}, InputField: {Label: ., Text: code}}");
    InputFieldEx::AddListnerOnEnter(
        &Get<Engine::InputField>("UI"), [this](const auto& text) { m_Heard.push_back(text); }, true);
    for (const Platform::Key key : {Platform::Key::Escape, Platform::Key::Return}) {
        Tap({100, 100});
        HitKey(key);
    }
    EXPECT_THAT(m_Heard, ElementsAre("code"));
}

TEST_F(Widgets, TheSampleScreensGiveBackWhatWentIn) {
    // The screens lay out from the top, while touches count from the bottom of a window 960 high.
    const auto tapAt = [this](float fromTop) { Tap({60, 960 - fromTop}); };
    auto& cipher = *Load("- {name: Cipher, ExampleAesEncryptor: {}}").GetComponent<ExampleAesEncryptor>();
    RunFrames();
    for (const float y : {120, 250}) tapAt(y);
    EXPECT_EQ(cipher.decryptedValue, SampleSentence);
    tapAt(28);
    EXPECT_EQ(cipher.decryptedValue, "");
    for (const float y : {166, 296}) tapAt(y);
    EXPECT_EQ(cipher.decryptedValue, SampleSentence);
    // Both screens draw over the same area, so this one must stop taking taps before the next is
    // loaded.
    cipher.SetEnabled(false);

    Load("- {name: Store, ExampleEncryptPref: {loadKey: LASTWORD, saveValue: kept}}");
    RunFrames();
    for (const float y : {120, 258}) tapAt(y);
    EXPECT_THAT(Engine::Gui::Texts(), testing::Contains(R"(Saved key = "LASTWORD", value = "kept")"));
    EXPECT_EQ(Get<ExampleEncryptPref>("Store").loadedValue, "kept");
}

}  // namespace
}  // namespace Zentri
