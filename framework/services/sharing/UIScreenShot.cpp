/*
 * Captures the screen into a texture, shows it in a preview, and lets the player save it to the
 * gallery, write it to a PNG file for sharing, or discard it. OpenScreenShot hides the marked
 * objects and starts CoCapture, whose callback opens the preview and brings the objects back.
 * m_texCapture holds the shot between these steps, so saving must come before OnClickCancel, which
 * drops it.
 */
#include "framework/services/sharing/UIScreenShot.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/serialization/UtilFile.h"
#include "framework/core/time/DateTime.h"
#include "framework/interface/widgets/WidgetExtensions.h"
#include "platform/Files.h"
#include "platform/Gallery.h"

namespace Zentri {
namespace {

constexpr std::string_view TimePattern = "yyyy-MM-dd_HH-mm-ss";
constexpr char NameSuffix[] = "_screenshot";
// GetSavePath appends this to a name that already ends in NameSuffix, so a file is called
// yyyy-MM-dd_HH-mm-ss_screenshot_screenshot.png. IsSavedScreenShot expects both suffixes; change
// them together.
constexpr char FileSuffix[] = "_screenshot.png";
constexpr float FileCheckInterval = 0.05f;
// In seconds, like the interval: 3 / 0.05 allows about 60 checks.
constexpr float LongestFileWait = 3;

// Each letter of the pattern accepts any digit and each other character only itself, so a month of
// 13 passes as well. A name shorter than the pattern fails on length in the comparison, before the
// suffix is looked at.
bool IsSavedScreenShot(std::string_view name) {
    const std::string_view time = name.substr(0, TimePattern.size());
    // Unsigned, because isalpha and isdigit are undefined for negative values, which a plain char
    // may hold in a non-ASCII name.
    const auto fits = [](unsigned char pattern, unsigned char c) {
        return std::isalpha(pattern) ? std::isdigit(c) != 0 : c == pattern;
    };
    return std::ranges::equal(TimePattern, time, fits) &&
           name.substr(time.size()) == std::string(NameSuffix) + FileSuffix;
}

}  // namespace

void UIHndScreenShot::Describe(Engine::Description& d) {
    d.Field("m_objScreenShot", m_objScreenShot);
    d.Field("m_imgScreenShot", m_imgScreenShot);
    d.Field("m_imgFrame", m_imgFrame);
    d.Field("m_pivot", m_pivot);
    d.Field("m_fFrameSize", m_fFrameSize);
    d.Field("m_transBG", m_transBG);
    d.Field("m_btnSave", m_btnSave);
    d.Field("m_btnShare", m_btnShare);
    d.Field("m_btnCancel", m_btnCancel);
    d.Field("m_arrHideObjects", m_arrHideObjects);
}

void UIHndScreenShot::Initialize(const EventEx::On<>& onClickSave, const EventEx::On<>& onClickShare,
                                 const EventEx::On<>& onClickCancel) const {
    ButtonEx::AddListnerOnClick(m_btnSave, onClickSave, true);
    ButtonEx::AddListnerOnClick(m_btnShare, onClickShare, true);
    ButtonEx::AddListnerOnClick(m_btnCancel, onClickCancel, true);
}

bool UIHndScreenShot::isOpenedScreenShot() const {
    // Without m_objScreenShot the preview counts as closed, so ToggleScreenShot starts a capture
    // on each call.
    return m_objScreenShot && m_objScreenShot->IsActive();
}

void UIHndScreenShot::ShowScreenShot(bool show) const {
    if (m_objScreenShot) m_objScreenShot->SetActive(show);
}

void UIHndScreenShot::ShowHideObjects(bool show) const {
    for (Engine::SceneObject* object : m_arrHideObjects) {
        if (object) object->SetActive(show);
    }
}

void UIHndScreenShot::OpenScreenShot(const std::shared_ptr<const Engine::Texture>& texture) {
    ShowScreenShot(true);
    SetCaptureImage(texture);
    ShowHideObjects(true);
}

void UIHndScreenShot::SetCaptureImage(const std::shared_ptr<const Engine::Texture>& texture) {
    // A null texture leaves the picture already shown in place.
    if (!texture) return;
    if (m_imgScreenShot) {
        m_Sprite = std::make_shared<Engine::Sprite>(texture);
        // The image receives a bare pointer, so m_Sprite has to keep the sprite alive for as long
        // as it is shown.
        m_imgScreenShot->SetSprite(m_Sprite.get());
        m_imgScreenShot->GetRectTransform().SetPivot(m_pivot);
        m_imgScreenShot->SetNativeSize();
    }
    // With a background of 1000 by 500 and m_fFrameSize of 0.8, the size delta becomes 800 by 400.
    if (m_imgFrame && m_transBG) m_imgFrame->GetRectTransform().SetSizeDelta(m_transBG->Size() * m_fFrameSize);
}

void UIHndScreenShot::ClearCaptureImage() {
    // Taken off the image before the release below, which would otherwise leave the image pointing
    // at a destroyed sprite.
    if (m_Sprite && m_imgScreenShot) m_imgScreenShot->SetSprite(nullptr);
    m_Sprite.reset();
}

std::string UIScreenShot::GetSaveName() {
    return DateTime::Now().ToString(TimePattern) + NameSuffix;
}

std::string UIScreenShot::GetSavePath() {
    return Engine::Device().files->DataFolder() + '/' + GetSaveName() + FileSuffix;
}

std::string UIScreenShot::SaveImageToGallery(const Engine::Texture& texture, const std::string& title,
                                             const std::string& description) {
    return Engine::Device().gallery->Insert(Texture2DToAndroidBitmap(texture), title, description);
}

std::string UIScreenShot::Texture2DToAndroidBitmap(const Engine::Texture& texture) {
    return texture.GetBitmap().EncodePng();
}

// The player chooses the data folder, so it may hold pictures of their own.
void UIScreenShot::ClearSavedScreenShots() {
    Platform::Files& files = *Engine::Device().files;
    for (const std::string& name : files.List(files.DataFolder())) {
        if (IsSavedScreenShot(name)) files.Remove(files.DataFolder() + '/' + name);
    }
}

void UIScreenShot::OpenScreenShot() {
    m_uiHandle.ShowHideObjects(false);
    // The callback reads m_texCapture when it runs, not now, and so finds the texture that
    // CoCapture has just stored.
    CaptureScreenShot({this, [this] { m_uiHandle.OpenScreenShot(m_texCapture); }});
    // Removes what earlier shares wrote. OnClickShare can't do so itself, since its routine may
    // look for the file after the click has returned.
    ClearSavedScreenShots();
}

void UIScreenShot::ToggleScreenShot() {
    // Closing this way only hides the preview; the texture stays until the next capture, a cancel
    // or the component's end.
    m_uiHandle.isOpenedScreenShot() ? m_uiHandle.ShowScreenShot(false) : OpenScreenShot();
}

void UIScreenShot::CaptureScreenShot(EventEx::On<> onCaptureComplete) {
    // A capture still waiting is dropped together with its callback, so two requests in one frame
    // give one picture.
    m_coCapture.Stop();
    m_coCapture = StartRoutine(CoCapture(std::move(onCaptureComplete)));
}

void UIScreenShot::ClearScreenShot() {
    m_uiHandle.ClearCaptureImage();
    m_texCapture.reset();
}

std::string UIScreenShot::SaveScreenShotToGallery() const {
    return m_texCapture ? SaveImageToGallery(*m_texCapture, GetSaveName(), "screenshot") : "";
}

std::string UIScreenShot::SaveScreenShot() const {
    if (!m_texCapture) return {};
    std::string path = GetSavePath();
    UtilFile::WriteAll(path, m_texCapture->GetBitmap().EncodePng());
    return path;
}

void UIScreenShot::OnClickSave() {
    // A failed save throws, which skips the cancel below and leaves the preview open with its
    // capture.
    SaveScreenShotToGallery();
    OnClickCancel();
}

void UIScreenShot::OnClickShare() {
    // The file is written before the routine starts, and the routine needs only the path, so the
    // capture may be cleared right after.
    StartRoutine(CoShareWhenWritten(SaveScreenShot()));
    OnClickCancel();
}

void UIScreenShot::OnClickCancel() {
    ClearScreenShot();
    m_uiHandle.ShowScreenShot(false);
}

void UIScreenShot::Describe(Engine::Description& d) {
    d.Field("m_uiHandle", m_uiHandle);
    d.Handler("OpenScreenShot", &UIScreenShot::OpenScreenShot);
    d.Handler("ToggleScreenShot", &UIScreenShot::ToggleScreenShot);
    d.Handler("OnClickSave", &UIScreenShot::OnClickSave);
    d.Handler("OnClickShare", &UIScreenShot::OnClickShare);
    d.Handler("OnClickCancel", &UIScreenShot::OnClickCancel);
}

void UIScreenShot::OnStart() {
    m_uiHandle.Initialize({this, &UIScreenShot::OnClickSave}, {this, &UIScreenShot::OnClickShare},
                          {this, &UIScreenShot::OnClickCancel});
}

Engine::Routine UIScreenShot::CoCapture(EventEx::On<> onCaptureComplete) {
    ClearScreenShot();
    // Objects hidden earlier in this frame are left out of the picture because the capture waits
    // until the frame has been drawn.
    co_await Engine::EndOfFrame();
    m_texCapture = std::make_shared<Engine::Texture>(Engine::Graphics::Capture());
    onCaptureComplete();
}

// The path is taken by value because the routine outlives the call, and a reference to the
// caller's temporary would dangle.
Engine::Routine UIScreenShot::CoShareWhenWritten(std::string path) {
    const float deadline = Engine::Time::Now() + LongestFileWait;
    // Existence is tested before the deadline, so a file that is already there is passed on
    // without a wait, and one that appears during the last pause still counts. After the deadline
    // the routine ends silently.
    while (!Engine::Device().files->Exists(path)) {
        if (Engine::Time::Now() >= deadline) co_return;
        co_await Engine::Seconds(FileCheckInterval);
    }
    ShareImage(path);
}

}  // namespace Zentri
