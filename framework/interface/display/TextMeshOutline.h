#pragma once

#include <vector>

#include "engine/render/TextMesh.h"

namespace Zentri {

// Outlines the 3D text on its object with shifted copies just behind it. They are made once, at the start.
class TextMeshOutline : public Engine::Component {
public:
    struct Outline {
        Engine::Vector3 m_offset{0};
        Engine::Handle<Engine::TextMesh> m_txtMesh;

        void Describe(Engine::Description& d) { d.Field("m_offset", m_offset); }
        void Initialize(Engine::SceneObject& transParent, const Engine::Material& material);
        void UpdatePosition(float fPixelSize) const;
        void UpdateText(const Engine::TextMesh* mainText, const Engine::Color& color) const;
    };

    // One step, in the text's own units.
    float pixelSize = 1;
    // Its alpha is replaced by the square of the text's, since the copies overlap.
    Engine::Color outlineColor = Engine::Color::Black;

    // Refills the copies from the text.
    void UpdateText();

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Outline> m_arrOutlines{{{0, 1, 0}},  {{1, 1, 0}},   {{1, 0, 0}},  {{0, -1, 0}},
                                       {{1, -1, 0}}, {{-1, -1, 0}}, {{-1, 0, 0}}, {{-1, 1, 0}}};
    Engine::Handle<Engine::TextMesh> m_txtMesh;
    Engine::Material m_matOutline;
    bool m_bStarted = false;
};

namespace TextMeshEx {

// Changes the text and its outline together, and adds the outline when there is none.
void SetOutlineText(Engine::TextMesh& txtMesh, std::string newText);

}  // namespace TextMeshEx
}  // namespace Zentri
