#pragma once

#include <vector>

#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Zentri {

// Gives a rectangle a layout for each orientation. The one it was created with serves the default orientation.
class UIRectTransform : public Engine::Component {
public:
    class TransformSetting {
    public:
        Engine::Orientation screenOrientation() const { return m_orientation; }
        // Both skip a missing rectangle.
        void SaveSetting(Engine::Orientation orientation, const Engine::RectTransform* rectTransform);
        void LoadSetting(Engine::RectTransform* rectTransform) const;

        void Describe(Engine::Description& d);

    private:
        Engine::Orientation m_orientation = Engine::Orientation::Unknown;
        Engine::Vector2 m_offsetMax{0};
        Engine::Vector2 m_offsetMin{0};
        Engine::Vector2 m_pivot{0};
        Engine::Vector2 m_anchorMax{0};
        Engine::Vector2 m_anchorMin{0};
    };

    // Without a setting for the orientation the layout stays.
    void ApplyOrientationTransform(Engine::Orientation newOrientation);

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::Orientation m_defaultOrientation = Engine::Orientation::LandscapeLeft;
    TransformSetting m_defaultSetting;
    std::vector<TransformSetting> m_arrSettings;
    Engine::Handle<Engine::RectTransform> m_transform;  // this object's when unset
    Engine::Orientation m_currentOrientation = Engine::Orientation::Unknown;
};

}  // namespace Zentri
