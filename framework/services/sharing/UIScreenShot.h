#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/events/EventEx.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Texture;
}  // namespace Engine

namespace Zentri {

// The widgets of a screenshot's preview. Each may be missing.
class UIHndScreenShot {
public:
    Engine::Handle<Engine::SceneObject> m_objScreenShot;
    Engine::Handle<Engine::Image> m_imgScreenShot;
    Engine::Handle<Engine::Image> m_imgFrame;
    Engine::Vector2 m_pivot{0};
    float m_fFrameSize = 0;  // as a share of the background's
    Engine::Handle<Engine::RectTransform> m_transBG;
    Engine::Handle<Engine::Button> m_btnSave;
    Engine::Handle<Engine::Button> m_btnShare;
    Engine::Handle<Engine::Button> m_btnCancel;
    // Left out of the picture.
    std::vector<Engine::Handle<Engine::SceneObject>> m_arrHideObjects;

    void Describe(Engine::Description& d);

    void Initialize(const EventEx::On<>& onClickSave, const EventEx::On<>& onClickShare,
                    const EventEx::On<>& onClickCancel) const;
    bool isOpenedScreenShot() const;
    void ShowScreenShot(bool show) const;
    void ShowHideObjects(bool show) const;
    void OpenScreenShot(const std::shared_ptr<const Engine::Texture>& texture);
    void SetCaptureImage(const std::shared_ptr<const Engine::Texture>& texture);
    void ClearCaptureImage();

private:
    std::shared_ptr<Engine::Sprite> m_Sprite;
};

// Captures the screen into a preview, from which the player saves it, writes it out for sharing or discards it.
class UIScreenShot : public Engine::Component {
public:
    // Where a phone's Platform::Gallery puts the picture.
    static constexpr char MediaStoreImagesMediaClass[] = "android.provider.MediaStore$Images$Media";

    UIHndScreenShot m_uiHandle;

    // Both for this moment.
    static std::string GetSaveName();
    static std::string GetSavePath();
    // Gives the picture's address. Throws on failure.
    static std::string SaveImageToGallery(const Engine::Texture& texture, const std::string& title,
                                          const std::string& description);
    // The form in which the gallery takes a picture: the bytes of a PNG.
    static std::string Texture2DToAndroidBitmap(const Engine::Texture& texture);
    // Deletes the files that GetSavePath named, and no others.
    static void ClearSavedScreenShots();

    void OpenScreenShot();
    void ToggleScreenShot();
    // At the end of this frame.
    void CaptureScreenShot(EventEx::On<> onCaptureComplete);
    void ClearScreenShot();

    // Both are empty without a capture, and throw on failure.
    std::string SaveScreenShotToGallery() const;
    std::string SaveScreenShot() const;

    void OnClickSave();
    void OnClickShare();
    void OnClickCancel();

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnDestroy() override { ClearScreenShot(); }

private:
    Engine::Routine CoCapture(EventEx::On<> onCaptureComplete);
    static Engine::Routine CoShareWhenWritten(std::string path);
    // No share sheet takes pictures.
    static void ShareImage(const std::string& /*path*/) {}

    std::shared_ptr<const Engine::Texture> m_texCapture;
    Engine::RoutineHandle m_coCapture;
};

}  // namespace Zentri
