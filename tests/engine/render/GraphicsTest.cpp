/*
 * Loads small scenes, draws them and checks the pixels that come out, then checks the bitmap and
 * atlas code by itself. The scene tests share a fixture that registers two resources and loads a
 * camera; a test adds objects as YAML, and At or LitPixels captures a picture of the scene as it
 * stands and reads it. Expectations are colours at world positions, whole pictures compared with
 * each other, or the counters of the last drawn frame. Tests that involve time move it on
 * explicitly between captures.
 */
#include "engine/render/Graphics.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// Alpha is not compared, and a channel may be off by up to 8 either way, which leaves room for
// rounding in blending. The unary plus promotes a channel to int, so that a failure prints numbers
// and not characters.
MATCHER_P3(Shows, r, g, b, "") {
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= 8 && std::abs(arg.g - g) <= 8 && std::abs(arg.b - b) <= 8;
}

const auto ShowsNothing = Shows(0, 0, 0);

class Drawing : public Testing::EngineTest {
protected:
    Drawing() { SetStage(); }

    // The constructor calls it once. A test that calls Restart has to call it again, because the
    // restart tears down the scene and the camera with it.
    void SetStage() {
        AddResource("Cube.yaml", "{Shape: Box, Color: '#ff8000'}");
        // Red above, and nothing below.
        AddResource("Half.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="5" fill="#f00"/></svg>)");
        // Blur starts disabled because it spreads light past an object's edges, which would upset
        // the exact positions and areas measured here.
        Load("- {name: Camera, position: [0, 0, -10], Camera: {}, CameraShake: {}, MotionBlur: {enabled: false}}");
    }

    // Projects a point of the plane z = 0, so an object's edges are where its numbers say only if
    // its visible face lies in that plane. It takes a new capture per call, so it sees changes
    // made since the last one.
    static Pixel At(float x, float y) {
        const Vector3 screen = Camera::Main()->WorldToScreen({x, y, 0});
        return Graphics::Capture().At(Truncate(screen.x), Truncate(screen.y));
    }

    // Only red counts as lit, so a pure blue background adds nothing to the area.
    static long LitPixels() {
        return std::ranges::count_if(Graphics::Capture().Pixels(), [](Pixel pixel) { return pixel.r > 0; });
    }
};

TEST_F(Drawing, AMeshShowsWhereTheCameraSaysUnderEveryTint) {
    // At z 0.5 the unit box has its front face at z = 0, the plane that At projects, so its corner
    // is at exactly (2.5, 3.5): 0.05 inside it is orange and 0.05 outside it is empty.
    SceneObject& cube = Load("- {name: Cube, position: [2, 3, 0.5], MeshRenderer: {Mesh: Cube}}");
    EXPECT_THAT(At(2.45f, 3.45f), Shows(255, 128, 0));
    EXPECT_THAT(At(2.55f, 3.55f), ShowsNothing);
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld(Camera::Main()->WorldToScreen({2, 3, 1})), {2, 3, 1}), 1e-4f);

    // A mirroring scale reverses the winding of the triangles, so the front would vanish if
    // culling did not allow for it.
    cube.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(At(2.45f, 3.45f), Shows(255, 128, 0));

    Renderer& renderer = Get<Renderer>("Cube");
    renderer.SetColor(Color::Blue);
    EXPECT_THAT(At(2, 3), Shows(64, 64, 250));
    // Grey halves (255, 128, 0) to (128, 64, 0). White at alpha 0.25 then leaves a quarter of the
    // colour over the black background, (64, 32, 0).
    renderer.SetColor(Color::Grey);
    EXPECT_THAT(At(2, 3), Shows(128, 64, 0));
    renderer.SetColor(Color::White.WithAlpha(0.25f));
    EXPECT_THAT(At(2, 3), Shows(64, 32, 0));
}

TEST_F(Drawing, DissolvingEatsAMeshFromWholeToNothing) {
    Load("- {name: Cube, scale: 3, MeshRenderer: {Mesh: Cube}}");
    const Bitmap whole = Graphics::Capture();
    const long area = LitPixels();

    Material& material = Get<Renderer>("Cube").GetMaterial();
    // With no level set, the dissolve shader has to give the very picture of the default one,
    // pixel for pixel.
    material.shader = Shader::Dissolve;
    EXPECT_TRUE(Graphics::Capture().Pixels() == whole.Pixels());
    material.SetFloat("_Level", 0.5f);
    // The bounds are loose because the pattern decides how much goes at half level; only a clear
    // loss and a clear remainder are required.
    EXPECT_THAT(LitPixels(), testing::AllOf(testing::Gt(area / 5), testing::Lt(area * 4 / 5)));
    material.SetFloat("_Level", 1);
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(Drawing, SpritesStandUprightBlendAndKeepTheirOrder) {
    Load(R"(
- {name: Cube, position: [-2, 0, 0], MeshRenderer: {Mesh: Cube}}
- {name: Light, position: [1, 0], SpriteRenderer: {Color: "#00ff00", Shader: Additive, SortingOrder: -1, Size: [1, 4]}}
- {name: Half, SpriteRenderer: {Sprite: Half, Size: 6, SortingOrder: -2}}
- {name: Ground, SpriteRenderer: {Color: "#0000ff", Size: 20, SortingOrder: -3}})");
    // The upper half of Half is red and its lower half is transparent, so the blue Ground shows
    // below. At (1, 1) the additive green Light lies over red and gives yellow.
    EXPECT_THAT(At(0, 1), Shows(255, 0, 0));
    EXPECT_THAT(At(0, -1), Shows(0, 0, 255));
    EXPECT_THAT(At(1, 1), Shows(255, 255, 0));
    EXPECT_THAT(At(-2, 0.2f), Shows(255, 128, 0));
    // The sprite lies behind the cube's front face, yet order 1 draws it on top: sorting order
    // wins over depth.
    Get<Renderer>("Half").SortingOrder = 1;
    EXPECT_THAT(At(-2, 0.2f), Shows(255, 0, 0));
}

TEST_F(Drawing, TilesStayPutWhileTheGroundFollowsTheCamera) {
    SceneObject& ground = Load("- {name: Ground, SpriteRenderer: {Sprite: Half, Size: 15, TileSize: 2}}");
    // Tiles are anchored to multiples of 2 in the world, not to the sprite that carries them. For
    // y = -1001.3, floor(-500.65) * 2 = -1002 is the bottom of the tile in view, empty at 0.1
    // above it and red at 1.1 above it. A negative y also tells flooring from truncation.
    for (const float y : {0.0f, 0.7f, -1001.3f}) {
        ground.SetPosition({0, y, 0});
        Find("Camera").SetPosition({0, y, -10});
        const float tileBottom = std::floor(y / 2) * 2;
        EXPECT_THAT(At(0, tileBottom + 0.1f), ShowsNothing) << y;
        EXPECT_THAT(At(0, tileBottom + 1.1f), Shows(255, 0, 0)) << y;
    }
}

TEST_F(Drawing, ACrowdIsCulledAndDrawnInAFewCalls) {
    const SceneObject& enemy = Load(R"(
- name: Enemy
  position: [50, 0]
  MeshRenderer: {Mesh: Cube}
  children:
    - {name: Shadow, SpriteRenderer: {Sprite: Half, SortingOrder: -1}}
    - {name: Spark, ParticleSystem: {Bursts: [{Count: 1}]}})");
    // Of each three copies the first is behind the camera and the second above the view, so 300
    // enemies remain. Their colours differ, which must not split the batch.
    for (int i = 0; i < 300; ++i) {
        // The last of each three has its centre off the screen, and its edge on it.
        Instantiate(enemy, nullptr, {0, 0, -20});
        Instantiate(enemy, nullptr, {0, 8, 0});
        Instantiate(enemy, nullptr, {3.3f, 0, 0}).GetComponent<Renderer>()->SetColor({Random::Value(), 0, 1});
    }
    DrawFrame();
    // One call each for cubes, shadows and sparks. A visible enemy has 12 triangles for its box
    // and 2 each for its sprite and its particle, so 300 * 16 = 4800.
    EXPECT_EQ(Graphics::Statistics().drawCalls, 3);
    EXPECT_EQ(Graphics::Statistics().triangles, 300 * (12 + 2 + 2));
}

TEST_F(Drawing, AModelOnTheInterfaceLayerShowsOnlyInItsOwnRectangle) {
    const SceneObject& stage = Load(R"(
- {name: Stage, layer: UI, position: [1, 1], scale: 0.1, children: [{name: Cube, MeshRenderer: {Mesh: Cube}}]})");
    // Only the parent names the UI layer, and the main camera has to leave out its child cube too.
    EXPECT_EQ(LitPixels(), 0);

    Camera::Main()->Background = Color::Blue;
    Graphics::DrawFrame();
    // The model goes on top of the frame just drawn, so DrawFrame comes first. The rectangle's
    // centre, (200, 700), shows the cube, and its corner still shows the blue background, so the
    // rectangle is not cleared.
    Graphics::DrawModel(stage, {{0, 0, -2}}, {100, 600, 200, 200});
    const Bitmap picture = Gpu::ReadPixels(540, 960);
    EXPECT_THAT(picture.At(200, 700), Shows(255, 128, 0));
    EXPECT_THAT(picture.At(105, 605), Shows(0, 0, 255));
}

TEST_F(Drawing, TheViewportShakeAndBlurChangeOnlyThePicture) {
    Load("- {name: Cube, position: [2, 3], MeshRenderer: {Mesh: Cube}}");
    const Bitmap still = Graphics::Capture();
    const long area = LitPixels();

    Get<CameraShake>("Camera").Play();
    EXPECT_FALSE(Graphics::Capture().Pixels() == still.Pixels());
    EXPECT_EQ(Find("Camera").Position(), Vector3(0, 0, -10));
    // The shake has to run out first, or the later comparison with the still picture would fail.
    RunSeconds(1);
    Get<MotionBlur>("Camera").SetEnabled(true);
    EXPECT_GT(LitPixels(), area * 11 / 10);
    Get<MotionBlur>("Camera").SetEnabled(false);
    EXPECT_TRUE(Graphics::Capture().Pixels() == still.Pixels());

    // Half of the 960 rows is 480, so row 479 is the last with the background and row 480 is
    // outside the view. At still finds the cube because WorldToScreen takes the viewport into
    // account.
    Camera::Main()->Viewport = {0, 0, 1, 0.5f};
    Camera::Main()->Background = Color::Blue;
    EXPECT_THAT(At(2, 3), Shows(255, 128, 0));
    EXPECT_THAT(Graphics::Capture().At(0, 479), Shows(0, 0, 255));
    EXPECT_THAT(Graphics::Capture().At(0, 480), ShowsNothing);
}

TEST_F(Drawing, TextHangsFromItsAnchorAndCoversTextBehindIt) {
    const auto load = [this](const std::string& color, const std::string& z) {
        Load("- {name: Sign, position: [0, 0, " + z + "], TextMesh: {Text: I, Color: '" + color +
             "', Style: {CharacterSize: 4, Bold: true, Anchor: Top}}}");
    };
    load("#ff0000", "0");
    // The green sign is loaded later but lies farther from the camera, so red at the shared point
    // means that depth decides and not the order of loading.
    load("#00ff00", "0.05");
    EXPECT_THAT(At(0, -2.5f), Shows(255, 0, 0));
    EXPECT_THAT(At(0, 0.5f), ShowsNothing);
}

// The restart also shows that drawing survives a change of context.
TEST_F(Drawing, EffectsLookTheSameWhicheverFramesWereDrawn) {
    // Particles and trails have to advance when a frame runs, not when it is drawn; otherwise the
    // run that draws only its last state would differ from the one that draws all 40 frames.
    const auto fly = [this](bool drawn) {
        SceneObject& comet = Load(R"(
- name: Comet
  Trail: {Lifetime: 0.4}
  ParticleSystem: {Loop: true, Rate: 40, Duration: 0.2, Bursts: [{Count: 3}], Speed: [0, 1], Space: World})");
        for (int frame = 0; frame < 40; ++frame) {
            comet.SetPosition({0, frame * 0.1f, 0});
            drawn ? DrawFrame() : RunFrames();
        }
        return Graphics::Capture();
    };
    const Bitmap drawn = fly(true);
    Restart();
    SetStage();
    EXPECT_TRUE(fly(false).Pixels() == drawn.Pixels());
    // Guards against two empty pictures passing as equal.
    EXPECT_GT(LitPixels(), 1000);
}

TEST_F(Drawing, TrailsAndWorldParticlesStayBehindUntilTheyExpire) {
    const std::pair<std::string, bool> cases[] = {
        {"Trail: {Lifetime: 1, Width: 1}", true},
        {"ParticleSystem: {Duration: 0.5, Rate: 100, Space: World}", true},
        {"ParticleSystem: {Duration: 0.5, Rate: 100}", false},
    };
    for (const auto& [effect, staysBehind] : cases) {
        SceneObject& comet = Load("- {name: Comet, " + effect + "}");
        for (int frame = 0; frame < 30; ++frame) {
            comet.SetPosition({0, frame * 0.1f, 0});
            RunFrames();
        }
        // The comet has moved on to y = 2.9, so light at 1.5 can only be what it left there
        // halfway. Particles without world space travel with it and leave the point dark.
        EXPECT_EQ(At(0, 1.5f).r > 100, staysBehind) << effect;
        RunSeconds(1.1);
        // Earlier comets stay in the scene, so the next case relies on their effects having
        // expired.
        EXPECT_EQ(LitPixels(), 0) << effect;
    }
}

TEST_F(Drawing, ParticlesStopClearAndRestartWithTheSystemsBelow) {
    Load(R"(
- name: Smoke
  ParticleSystem: {Loop: true, Rate: 10, Lifetime: 0.5}
  children: [{name: Sparks, ParticleSystem: {Duration: 0.1, Bursts: [{Count: 20}], Lifetime: 2}}])");
    ParticleSystem& smoke = Get<ParticleSystem>("Smoke");
    // The counters describe the last drawn frame, so one is drawn first. Nothing but particles is
    // in the scene, and each is a quad of two triangles.
    const auto particles = [] {
        Graphics::DrawFrame();
        return Graphics::Statistics().triangles / 2;
    };
    smoke.Stop();
    smoke.Play();
    RunSeconds(0.95);
    // At 10 a second and 0.5 s of life, 5 puffs of smoke are alive beside the 20 sparks. Stopping
    // ends emission only: 0.2 s later 2 puffs have expired and 23 particles remain.
    EXPECT_EQ(particles(), 25);

    smoke.Stop();
    RunSeconds(0.2);
    EXPECT_EQ(particles(), 23);
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(particles(), 23);
    Time::SetScale(1);
    // The game clock now stands at 1.95 s, just short of the sparks' 2 s. Smoke counts as alive
    // while the system below it has particles.
    RunSeconds(0.8);
    EXPECT_TRUE(smoke.IsAlive());
    RunSeconds(0.1);
    EXPECT_FALSE(smoke.IsAlive());

    smoke.Play();
    RunSeconds(0.25);
    // Clearing removes the particles but does not rewind the systems: the sparks' burst is not
    // repeated, and only the puff due at 0.3 s appears.
    smoke.Clear();
    RunSeconds(0.1);
    EXPECT_EQ(particles(), 1);
    smoke.Stop();
    smoke.Clear();
    EXPECT_FALSE(smoke.IsAlive());
}

TEST_F(Drawing, BadPicturesAndEffectsStopTheLoad) {
    AddResource("Sizeless.svg", "<svg stroke-width='3'/>");
    // Forty bytes hold the signature and the header chunk, 33 bytes together, and break off inside
    // the next chunk.
    AddResource("Torn.png", Bitmap(4, 4).EncodePng().substr(0, 40));
    const std::pair<std::string, std::string> cases[] = {
        {"SpriteRenderer: {Sprite: Sizeless}", "Sizeless.svg:1: expected an <svg>"},
        {"SpriteRenderer: {Sprite: Torn}", "Torn.png:1: expected a PNG"},
        {"ParticleSystem: {Rate: 1, Size: [2, 1]}", "lower bound first"},
        {"ParticleSystem: {Loop: true, Duration: 0.01, Bursts: [{Count: 50}]}", "2000 particles"},
        {"Trail: {WidthOverLife: {0.5: 1, 0.2: 0}}", "rising fractions"},
    };
    for (const auto& [component, complaint] : cases) {
        EXPECT_THAT([&] { Load("- {name: Bad, " + component + "}"); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr(complaint)));
    }
}

TEST(Bitmap, PngKeepsPixelsAndDecodingRefusesWhatItCannotTrust) {
    Bitmap picture(3, 2, Pixel::From(Color::Blue));
    // The half-transparent pixel makes sure that alpha survives the round trip as well.
    picture.At(2, 0) = Pixel::From({1, 0.5f, 0, 0.5f});
    const std::string png = picture.EncodePng();
    EXPECT_TRUE(Bitmap::Decode(png).value().Pixels() == picture.Pixels());

    // The last picture is well formed but one pixel wider than the limit, so it is refused for its
    // size alone.
    for (const std::string& bytes : {std::string(), std::string("<html>"), std::string("\xff\xd8\xff\xe0"),
                                     png.substr(0, png.size() / 2), Bitmap(Bitmap::LargestSide + 1, 1).EncodePng()}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

TEST(Atlas, PicturesNeverOverwriteEachOther) {
    Atlas atlas(64);
    RandomStream random(1);
    std::vector<std::pair<TextureRegion, Pixel>> added;
    // The red channel numbers the pictures, so a pixel tells which one it belongs to. They are
    // checked only after the last is added, when any overwriting has happened.
    for (std::uint8_t i = 1; i < 100; ++i) {
        const Pixel color{i, 0, 0, 255};
        added.emplace_back(atlas.Add(Bitmap(random.Range(1, 40), random.Range(1, 40), color)), color);
    }
    for (const auto& [region, color] : added) {
        // The area is in fractions of the texture. A picture 10 wide at x = 5 in a texture of 64
        // runs from 5/64 to 15/64, so its first pixel is 5 and its last, after taking 1 off, is
        // 14.
        const glm::ivec2 first(region.area.Min() * region.texture->Size());
        const glm::ivec2 last(region.area.Max() * region.texture->Size() - 1.0f);
        EXPECT_EQ(region.texture->GetBitmap().At(first.x, first.y), color);
        EXPECT_EQ(region.texture->GetBitmap().At(last.x, last.y), color);
    }
}

}  // namespace
}  // namespace Engine
