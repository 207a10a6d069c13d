/*
 * Static helpers shared by the battle code: choosing a text by the account's language, random
 * directions and positions, and changes to scene objects and their children. They keep no state of
 * their own.
 */
#include "game/battle/common/Util.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Application.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Text.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {

// English is the fallback for every language but Korean, and also while there is no account
// manager. The result refers to one of the two arguments, so it must not outlive them.
const std::string& Util::GetText_Language(const std::string& korean, const std::string& english) {
    const AccountManager* account = AccountManager::instance();
    return account && account->CurrentLanguage() == static_cast<int>(Engine::SystemLanguage::Korean) ? korean : english;
}

void Util::SetText_Language(Engine::Text* text, const std::string& korean, const std::string& english) {
    if (text) text->SetText(GetText_Language(korean, english));
}

Engine::Vector3 Util::RandomVector() {
    return Engine::Normalized(
        Engine::Vector3{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f), 0});
}

// The distance is drawn evenly between min and max, so positions lie closer together near the
// inner radius than near the outer one.
Engine::Vector3 Util::RandomPosition(float min, float max) {
    const Engine::Vector3 direction = RandomVector();
    return direction * Engine::Random::Range(min, max);
}

void Util::SetDir(Engine::SceneObject& object, const Engine::Vector3& direction) {
    if (direction != Engine::Vector3(0)) object.SetRotation(Engine::FromDirection(direction));
}

void Util::ShowObj(Engine::SceneObject& object, float duration, float scale) {
    object.SetActive(true);
    // Set before the tween starts, so that the object grows from zero and not from the scale it
    // had.
    object.SetLocalScale(Engine::Vector3(0));
    Engine::Tween::Scale(object, Engine::Vector3(scale), duration);
}

void Util::AllChildDestroy(Engine::SceneObject* object) {
    if (!object) return;
    for (Engine::SceneObject* child : object->Children()) {
        child->SetActive(false);  // or it would show at the top of the scene until it goes
        child->SetParent(nullptr);
        Engine::Destroy(child);
    }
}

void Util::ChangeLayersRecursively(Engine::SceneObject& object, std::string_view name) {
    // An unknown layer name leaves the layers of the whole tree as they were.
    if (const std::optional<int> layer = Engine::Layers::Find(name)) object.SetLayer(*layer);
    for (Engine::SceneObject* child : object.Children()) ChangeLayersRecursively(*child, name);
}

}  // namespace Tessary
