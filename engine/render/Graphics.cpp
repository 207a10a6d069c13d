/*
 * Draws a frame: each camera's picture in its own rectangle, then the interface over the whole
 * screen. For a camera or a single model, renderers first fill a DrawList in view space, and its
 * Submit then draws either straight to the screen or into an off-screen target. Off-screen
 * pictures are brought back by Cover, which runs the program in use, blur or copy, over the area.
 * Viewport and scissor are shared state, so each step sets what it needs before it draws.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Trail.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Interface.h"

namespace Engine {
namespace {

// A model in a window is looked at closely, so it is drawn at twice the size to smooth its edges.
constexpr float ModelOversampling = 2;
// A larger picture is drawn at this size and stretched over its area by Cover, so it gets coarser
// but still fills it.
constexpr float LargestTargetSide = 2048;

// Maps corners from 0 to 1 onto clip space from -1 to 1, so (1, 0) lands at (1, -1), the lower
// right of the viewport. The unscaled corner serves as the texture coordinate.
const std::string CoverSource = R"(
    layout(location = 0) in vec2 corner;
    out vec2 place;
    void main() {
        place = corner;
        gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    })";

GpuProgram s_Copy(CoverSource, R"(
    uniform lowp sampler2D picture;
    uniform float opacity;
    in vec2 place;
    out lowp vec4 pixel;
    void main() { pixel = texture(picture, place) * opacity; })");

// Blurs along lines towards the centre, where the stride is 0 and the picture stays sharp. At the
// left edge, with a strength of 0.3, the stride is 0.5 * 0.3 / 3 = 0.05, so the three samples fall
// within the first 0.15 of the width.
GpuProgram s_Blur(CoverSource, R"(
    uniform lowp sampler2D picture;
    uniform float strength;
    in vec2 place;
    out lowp vec4 pixel;
    void main() {
        // Neighbouring pixels sample at different points of the streak, which hides how few samples there are.
        float start = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
        vec2 stride = (0.5 - place) * strength / 3.0;
        vec2 first = place + stride * start;
        pixel = (texture(picture, first) + texture(picture, first + stride) + texture(picture, first + stride * 2.0)) / 3.0;
    })");

GpuGeometry s_Cover({GpuGeometry::Attribute::Float2});
GpuTarget s_BlurTarget;
GpuTarget s_ModelTarget;

Rect AtOrigin(Vector2 size) {
    return {0, 0, size.x, size.y};
}

// Runs the program in use over every pixel of the area.
void Cover(const Rect& area, Gpu::Blend blend) {
    static constexpr std::uint32_t Indices[] = {0, 1, 2, 0, 2, 3};
    // The geometry is empty again in each new context, so this is asked every time.
    if (s_Cover.IsEmpty()) s_Cover.Upload(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Indices);
    Gpu::SetViewport(area);
    Gpu::SetState(blend);
    s_Cover.Draw(0, std::size(Indices));
}

// Leaves the picture bound as the texture.
void DrawOffScreen(DrawList& list, GpuTarget& target, Vector2 size, const Color& background) {
    // The outer scissor is in pixels of the outer picture and would cut the target in the wrong
    // place. It is lifted here and put back after End.
    const std::optional<Rect> scissor = Gpu::Scissor();
    // Rounding could give 0 for a small area, and a target needs at least one pixel each way.
    size = glm::clamp(glm::round(size), 1.0f, LargestTargetSide);
    target.Begin(Truncate(size.x), Truncate(size.y));
    Gpu::SetScissor(std::nullopt);
    Gpu::SetViewport(AtOrigin(size));
    Gpu::Clear(background);
    list.Submit();
    target.End();
    Gpu::SetScissor(scissor);
}

Matrix PlacementAt(const Vector3& position, const Quaternion& rotation) {
    Matrix placement = glm::mat4_cast(rotation);
    placement[3] = Vector4(position, 1);
    return placement;
}

// The shake is an offset along the camera's own axes, so it is turned into world space before it
// is added to the position.
Matrix WorldToView(const SceneObject& camera) {
    const CameraShake* shake = camera.GetComponent<CameraShake>();
    const Vector3 offset(shake ? shake->Offset() : Vector2(0), 0);
    return glm::inverse(PlacementAt(camera.DrawnPosition() + camera.Rotation() * offset, camera.Rotation()));
}

void DrawCamera(const Camera& camera) {
    const Rect area = camera.PixelRect();
    // Written as a negated test so that a size that is not a number is turned away as well.
    if (!(area.width >= 1 && area.height >= 1)) return;
    DrawList list(WorldToView(camera.Owner()), camera.FieldOfView, area.Size());
    for (const Renderer* renderer : Renderer::All()) {
        if (camera.VisibleLayers.Contains(renderer->Owner().Layer())) renderer->Draw(list);
    }

    const Color background = camera.Background.WithAlpha(1);
    const MotionBlur* blur = camera.Owner().GetComponent<MotionBlur>();
    if (blur && blur->IsActiveAndEnabled()) {
        DrawOffScreen(list, s_BlurTarget, area.Size(), background);
        s_Blur.Use();
        s_Blur.Set("strength", blur->Strength);
        // The blurred picture is opaque and replaces the area, so no blending is needed.
        Cover(area, Gpu::Blend::Off);
    } else {
        // Clearing obeys the scissor but not the viewport. Without a scissor, a camera that covers
        // part of the screen would wipe out those drawn before it.
        Gpu::SetScissor(area == AtOrigin(Screen::Size()) ? std::nullopt : std::optional(area));
        Gpu::Clear(background);
        Gpu::SetScissor(std::nullopt);
        Gpu::SetViewport(area);
        list.Submit();
    }
}

}  // namespace

// The black shows wherever no camera draws. Cameras leave the viewport at their own area, so it is
// widened again before the interface.
void Graphics::DrawFrame() {
    Device().window->BeginDrawing();
    Gpu::Statistics() = {};
    Gpu::SetScissor(std::nullopt);
    Gpu::Clear(Color::Black);
    for (const Camera* camera : Camera::All()) DrawCamera(*camera);
    Gpu::SetViewport(AtOrigin(Screen::Size()));
    DrawInterface();
}

Bitmap Graphics::Capture() {
    DrawFrame();
    return Gpu::ReadPixels(Screen::Width(), Screen::Height());
}

void Graphics::DrawModel(const SceneObject& root, const Viewpoint& viewpoint, const Rect& area, float opacity) {
    if (!(area.width >= 1 && area.height >= 1)) return;
    // The viewpoint is placed in the space of the root, so the model looks the same wherever the
    // root stands in the scene.
    const Matrix camera = root.DrawnMatrix() * PlacementAt(viewpoint.position, viewpoint.rotation);
    DrawList list(glm::inverse(camera), viewpoint.fieldOfView, area.Size() * ModelOversampling);
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        if (renderer->IsActiveAndEnabled()) renderer->Draw(list);
    }

    // An area of 300 by 200 is drawn at 600 by 400, and the linear filter averages the pixels on
    // the way back. The background is clear so that what is already on the screen shows around the
    // model.
    DrawOffScreen(list, s_ModelTarget, area.Size() * ModelOversampling, Color::Clear);
    s_Copy.Use();
    s_Copy.Set("opacity", opacity);
    Cover(area, Gpu::Blend::Alpha);
    Gpu::SetViewport(AtOrigin(Screen::Size()));
}

void RegisterRenderComponents() {
    Register<Camera, CameraShake, MotionBlur, MeshRenderer, SpriteRenderer, TextMesh, ParticleSystem, Trail>();
}

}  // namespace Engine
