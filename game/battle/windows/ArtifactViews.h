#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/meta/progress/ArtifactManager.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tessary {

// What every view of an artifact has: a badge for each grade, of which it shows one.
class ArtifactView : public Engine::Component {
public:
    void Describe(Engine::Description& d) override;

protected:
    void ShowGrade(ArtifactManager::ArtifactGrade grade);

private:
    std::array<Engine::Handle<Engine::SceneObject>, 4> m_Badges;
};

// An artifact's icon alone.
class Content_Artifact : public ArtifactView {
public:
    Engine::Handle<Engine::Image> Icon;

    void Describe(Engine::Description& d) override;

    void SetInfo(const ArtifactManager::ArtifactInfo& info);
};

// An artifact with its texts, as it is offered or listed.
class AcquireArtifactSlot : public Content_Artifact {
public:
    Engine::Handle<Engine::Text> Name;
    Engine::Handle<Engine::Text> Explanation;

    void Describe(Engine::Description& d) override;

    void SetInfo(const ArtifactManager::ArtifactInfo* info);
    void Show();
    void Hide();
};

// One slot of the inventory.
class ArtifactSlotButton : public ArtifactView {
public:
    int Index = 0;
    Engine::Handle<Engine::SceneObject> EmptyObj;
    Engine::Handle<Engine::SceneObject> FillObj;
    Engine::Handle<Engine::SceneObject> LockObj;
    Engine::Handle<Engine::SceneObject> SelectObj;
    Engine::Handle<Engine::Image> ArtifactIcon;
    Engine::Handle<Engine::Text> Name;
    Engine::Handle<Engine::Text> Explanation;

    void Describe(Engine::Description& d) override;

    void SetEmpty() { ShowOnly(EmptyObj); }
    void SetFill() { ShowOnly(FillObj); }
    void SetLock() { ShowOnly(LockObj); }
    // Null is an empty slot.
    void SetInfo(const ArtifactManager::ArtifactInfo* info);
    void SetSelect(bool isSelected);

    void OnClickSlot();

private:
    void ShowOnly(const Engine::SceneObject* state);
};

}  // namespace Tessary
