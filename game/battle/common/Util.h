#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Text;
}

namespace Tessary {

class Util {
public:
    static const std::string& GetText_Language(const std::string& korean, const std::string& english);
    static void SetText_Language(Engine::Text* text, const std::string& korean, const std::string& english);

    // A unit vector in the plane.
    static Engine::Vector3 RandomVector();
    static Engine::Vector3 RandomPosition(float min, float max);
    // Turns the object's x axis along the direction, unless that is zero.
    static void SetDir(Engine::SceneObject& object, const Engine::Vector3& direction);

    // Activates the object and grows it from nothing, in game time.
    static void ShowObj(Engine::SceneObject& object, float duration, float scale);
    static void AllChildDestroy(Engine::SceneObject* object);
    static void ChangeLayersRecursively(Engine::SceneObject& object, std::string_view name);

    // The first row whose ID is `id`, or null.
    template <class Rows>
    static auto* FindByID(Rows& rows, int id) {
        const auto row = std::ranges::find_if(rows, [id](const auto& candidate) { return candidate.ID == id; });
        return row == rows.end() ? nullptr : &*row;
    }

    // One entry by weight; a draw on a boundary goes to the earlier one. Null when the draw reaches none.
    template <class Entries, class Weight>
    static auto* DrawWeighted(Entries& entries, Weight weight) {
        float sum = 0;
        for (const auto& entry : entries) sum += std::invoke(weight, entry);
        float rest = Engine::Random::Range(0.0f, sum);
        const auto drawn =
            std::ranges::find_if(entries, [&](const auto& entry) { return (rest -= std::invoke(weight, entry)) <= 0; });
        return drawn == entries.end() ? nullptr : &*drawn;
    }

    // One of several looks, drawn without changing the course of the run. The list must not be empty.
    template <class Looks>
    static auto& DrawLook(Looks& looks) {
        return looks[Engine::Random::Cosmetic().Range(0, static_cast<int>(looks.size()))];
    }
};

}  // namespace Tessary
