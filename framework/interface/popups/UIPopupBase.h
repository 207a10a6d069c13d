#pragma once

#include <string>

#include "framework/core/components/CachedComponent.h"
#include "framework/core/events/EventEx.h"
#include "framework/services/time/TimeManager.h"

namespace Engine {
class AudioClip;
}

namespace Zentri {

class SoundObject;

// A panel that lives in the scene and is shown by activating its root. There is no stack: any number may be open.
class UIPopupBase : public CachedComponent {
public:
    const std::string& popupName() const { return m_szName; }
    bool isOpend() const { return Root().IsActive(); }

    virtual void Open() { Open(nullptr); }
    // Always replaces the close callback. An open popup does nothing more.
    virtual void Open(EventEx::On<> onClose);
    // Both call the close callback last, once the pause has been released.
    virtual void Close();
    virtual void CloseSilently();

    virtual void PlaySoundOpen();
    virtual void PlaySoundClose();
    virtual void PlaySound(const Engine::AudioClip* clip);

    void Describe(Engine::Description& d) override;
    void OnDestroy() override;

protected:
    EventEx::Type<> m_onClose;

private:
    Engine::SceneObject& Root() const { return m_objRoot ? *m_objRoot : Owner(); }
    void Hide(bool withSound);

    std::string m_szName;
    Engine::Handle<Engine::SceneObject> m_objRoot;  // this object when unset
    Engine::Handle<SoundObject> m_soundObject;
    // For both of the popup's own clips, when they play through the sound manager.
    float m_fOpenSoundDelay = 0;
    const Engine::AudioClip* m_audioOpen = nullptr;
    const Engine::AudioClip* m_audioClose = nullptr;
    bool m_bPlayDefaultSound = true;
    bool m_bPauseOnOpen = false;
    TimeManager::PauseHandler m_pauseHandler;
};

}  // namespace Zentri
