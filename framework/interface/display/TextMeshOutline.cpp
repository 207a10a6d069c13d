/*
 * Builds child text objects around a main text and keeps them in step with it. OnCreate finds the
 * main text, OnStart makes and places the copies, and UpdateText pushes text, style, sorting order
 * and colour to them. Nothing watches the main text, so whoever changes it must call UpdateText or
 * go through SetOutlineText.
 */
#include "framework/interface/display/TextMeshOutline.h"

#include "engine/scene/Scene.h"

namespace Zentri {

constexpr float OutlineDepth = 0.05f;

void TextMeshOutline::Outline::Initialize(Engine::SceneObject& transParent, const Engine::Material& material) {
    Engine::SceneObject& object = Engine::Scene::Create("outline", &transParent);
    object.SetLayer(transParent.Layer());
    m_txtMesh = object.AddComponent<Engine::TextMesh>();
    m_txtMesh->GetMaterial() = material;
}

void TextMeshOutline::Outline::UpdatePosition(float fPixelSize) const {
    // The z of the offset is dropped in favour of the fixed depth: offset (1, -1, 0) at pixel size
    // 2 gives (2, -2, 0.05).
    if (m_txtMesh) m_txtMesh->Owner().SetLocalPosition({Engine::Vector2(m_offset) * fPixelSize, OutlineDepth});
}

void TextMeshOutline::Outline::UpdateText(const Engine::TextMesh* mainText, const Engine::Color& color) const {
    if (!mainText || !m_txtMesh) return;
    m_txtMesh->SetColor(color);
    m_txtMesh->Text = mainText->Text;
    m_txtMesh->Style = mainText->Style;
    m_txtMesh->SortingOrder = mainText->SortingOrder;
}

void TextMeshOutline::UpdateText() {
    // Before OnStart the copies have no mesh. A call that early can be skipped, because OnStart
    // ends with an update.
    if (!m_bStarted || !m_txtMesh || m_arrOutlines.empty()) return;
    // A text at alpha 0.5 gets an outline at 0.25.
    outlineColor.a = m_txtMesh->GetColor().a * m_txtMesh->GetColor().a;
    for (const Outline& outline : m_arrOutlines) outline.UpdateText(m_txtMesh, outlineColor);
}

void TextMeshOutline::Describe(Engine::Description& d) {
    d.Field("pixelSize", pixelSize);
    d.Field("outlineColor", outlineColor);
    d.Field("m_arrOutlines", m_arrOutlines);
}

void TextMeshOutline::OnCreate() {
    m_txtMesh = Owner().GetComponent<Engine::TextMesh>();
}

void TextMeshOutline::OnStart() {
    m_bStarted = true;
    if (m_txtMesh) m_matOutline = m_txtMesh->GetMaterial();
    for (Outline& outline : m_arrOutlines) {
        outline.Initialize(Owner(), m_matOutline);
        outline.UpdatePosition(pixelSize);
    }
    UpdateText();
}

void TextMeshEx::SetOutlineText(Engine::TextMesh& txtMesh, std::string newText) {
    txtMesh.Text = std::move(newText);
    if (auto* outline = txtMesh.Owner().GetComponent<TextMeshOutline>()) {
        outline->UpdateText();
    } else {
        // The new text is already set, so the added component picks it up in its own OnStart.
        txtMesh.Owner().AddComponent<TextMeshOutline>();
    }
}

}  // namespace Zentri
