/*
 * Loads small scenes from text and checks components that turn, expire, scale or lay out objects
 * on their own. The fixture registers the game's components first, as the scenes refer to them by
 * name.
 */
#include "game/battle/effects/Decorations.h"

#include "engine/animation/Trail.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components.h"
#include "platform/desktop/HeadlessWindow.h"
#include "tests/support/EngineTest.h"

namespace {

class Decorations : public Testing::EngineTest {
protected:
    Decorations() { Tessary::RegisterComponents(); }
};

TEST_F(Decorations, TurnAndExpireInGameTime) {
    const Engine::Handle<Engine::SceneObject> object =
        Load("[{name: A, Rotater: {RotateSpeed: 90}, SelfDestroy: {LifeTime: 1.5}}]");
    RunSeconds(1);
    Engine::Time::SetScale(0);
    RunSeconds(1);
    // The second at scale 0 adds neither turn nor age: the 90 degrees come from the first second,
    // and 1 + 0.6 seconds of game time then exceed the lifetime of 1.5.
    EXPECT_NEAR(object->LocalEulerAngles().z, 90, 0.01);
    Engine::Time::SetScale(1);
    RunSeconds(0.6);
    EXPECT_FALSE(object);
}

TEST_F(Decorations, ASecondParticleScaleReplacesTheFirst) {
    Load("[{name: A, CompParticleScaler: {fScale: 2}, children: [{name: B, ParticleSystem: {Rate: 1}, Trail: }]}]");
    RunFrames();
    EXPECT_FLOAT_EQ(Get<Engine::Trail>("A/B").Width, 0.4f);
    Get<Tessary::CompParticleScaler>("A").fScale = 3;
    Load("[{name: Sender, MessageSender: {Message: ApplyScale}}]").GetComponent<Tessary::MessageSender>()->TargetObj =
        Find("A");
    Find("Sender").SendMessage("Send");
    // The width is 0.2 per unit of scale, so 3 gives 0.6. Scaling the already scaled 0.4 would
    // give 1.2.
    EXPECT_FLOAT_EQ(Get<Engine::Trail>("A/B").Width, 0.6f);
}

TEST_F(Decorations, FollowTheScreenAndThePlatform) {
    Load(R"(
- {name: Camera, Camera: , UIWorldSpaceCameraScaler: }
- {name: Other, PlatformSwitch: {ActivateKind: IOS}}
- name: UI
  Canvas:
  children: [{name: Label, RectTransform: {Size: 10}, RatePostion: {RateY: 0.5}, Text: , UITextPlatforms: {Text_Android: Store}}]
)");
    m_Window->Resize(2400, 1080);
    RunFrames();
    // A 16:9 picture 1080 high is 1920 wide, 0.8 of 2400, which leaves 0.1 on either side. In the
    // square window the bars move to top and bottom: (1 - 0.5625) / 2 = 0.21875.
    EXPECT_NEAR(Get<Engine::Camera>("Camera").Viewport.x, 0.1, 1e-5);
    m_Window->Resize(1440, 1440);
    RunFrames();
    EXPECT_EQ(Get<Engine::Camera>("Camera").Viewport, (Engine::Rect{0, 0.21875f, 1, 0.5625f}));
    EXPECT_EQ(Get<Engine::RectTransform>("UI/Label").AnchoredPosition().y, 360);
    EXPECT_EQ(Get<Engine::Text>("UI/Label").GetText(), "Store");
    EXPECT_FALSE(Find("Other").IsActive());
}

}  // namespace
