/*
 * Flattens scene data into Blueprints, applying each base before the entries that build on it, and
 * then has a Loader turn the result into objects. While fields are read, ResolveReference finds
 * objects by name or path, starting from the field's owner. It reaches the root through the static
 * s_Top, which a Loader sets for its lifetime, so references to the root need a live Loader.
 */
#include "engine/scene/Loader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/Layers.h"

namespace Engine {
namespace {

// Appends the objects of that name at or below `object`, leaving out the branch `searched`.
void CollectNamed(SceneObject& object, std::string_view name, const SceneObject* searched,
                  std::vector<SceneObject*>& found) {
    if (&object == searched) return;
    if (object.Name() == name) found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectNamed(*object.Child(i), name, searched, found);
}

// The scene or template being read. The top of a scene is hidden from Parent(), so references need it from here.
SceneObject* s_Top = nullptr;

SceneObject* Above(const SceneObject& object) {
    return object.Parent() ? object.Parent() : &object == s_Top ? nullptr : s_Top;
}

// Looks among the owner's children, then its descendants, then in the same way from each ancestor in turn.
SceneObject* FindNearest(SceneObject& owner, std::string_view name, const Data& where) {
    const SceneObject* searched = nullptr;
    // Each climb remembers the scope just finished, so the next search skips that branch instead
    // of finding its objects again.
    for (SceneObject* scope = &owner; scope; searched = std::exchange(scope, Above(*scope))) {
        // A direct child wins outright, even where deeper objects share its name.
        if (SceneObject* child = scope->Find(name)) return child;
        std::vector<SceneObject*> found;
        CollectNamed(*scope, name, searched, found);
        // Only matches within the same scope compete; a nearer scope has already returned before a
        // farther one is looked at.
        if (found.size() > 1) {
            where.Fail(fmt::format("'{}' is ambiguous: '{}' or '{}'", name, found[0]->Path(), found[1]->Path()));
        }
        if (!found.empty()) return found[0];
    }
    return nullptr;
}

SceneObject& FindReferenced(std::string_view path, SceneObject* owner, const Data& where) {
    SceneObject* object = owner;
    // Takes one step between slashes at a time. "../Panel" goes up at 0 and looks for "Panel" at
    // 3; then `begin` is 9, past the size of 8, and the loop ends. A null owner or a failed step
    // ends it early and is reported below.
    for (std::size_t begin = 0; object && begin <= path.size();) {
        const std::string_view step = path.substr(begin, path.find('/', begin) - begin);
        if (step == "..") {
            object = Above(*object);
        } else if (step != ".") {
            // Only the first step searches widely; later ones go through the found object's Find.
            // An empty first step means the top, so "/Panel" starts from there.
            object = begin > 0 ? object->Find(step) : step.empty() ? s_Top : FindNearest(*object, step, where);
        }
        begin += step.size() + 1;
    }
    if (!object) where.Fail(fmt::format("unknown reference '{}'; expected the name or path of an object", path));
    return *object;
}

}  // namespace

Object* ResolveReference(const Data& data, SceneObject* owner, bool (*matches)(Object&), const std::type_info& type) {
    if (data.IsNull()) return nullptr;
    const std::string& text = data.Text();
    const std::size_t mark = text.find('#');
    SceneObject& object = FindReferenced(std::string_view(text).substr(0, mark), owner, data);
    // The object itself is tried before its components, and then a number after '#' plays no part.
    if (matches(object)) return &object;

    int ordinal = 0;
    for (Component* component : object.GetComponents<Component>()) {
        if (!matches(*component)) continue;
        // Without a '#' the first match is taken. Otherwise matches count from 1 and others are
        // not counted, so "Panel#2" is the second component on Panel that fits the wanted type.
        if (mark == text.npos || text.substr(mark + 1) == std::to_string(++ordinal)) return component;
    }
    data.Fail(fmt::format("expected a {} on '{}'", ComponentType::NameOf(type), text));
}

Vector3 ReadEulerAngles(const Data& data) {
    return data.IsScalar() ? Vector3(0, 0, ReadValue<float>(data)) : ReadValue<Vector3>(data);
}

Vector3 ReadScale(const Data& data) {
    Vector3 scale = ReadValue<Vector3>(data);
    // With z left out, [2, 3] becomes (2, 3, 1).
    if (data.IsList() && data.Items().size() == 2) scale.z = 1;
    return scale;
}

// An object's data with its bases laid underneath.
struct Loader::Blueprint {
    std::string name;
    // Load keeps pointers to these entries, so a Blueprint must stay alive and unchanged until
    // Load returns.
    std::vector<Data> entries;
    std::vector<Blueprint> children;

    void Apply(const Data& object, int depth = 0) {
        if (const Data* base = object.Find("base")) {
            // Children and bases both add to the depth. Checking only here is enough, because
            // without a base the nesting ends with the file's own data.
            if (depth > 50) base->Fail("nested too deeply; does the file build on itself?");
            // Like the file's own name, the name inside a base serves only when none other is given.
            const std::string given = name;
            // "ui/Button" gives "Button". Without a slash, npos + 1 wraps to 0 and the whole text
            // is the name.
            if (name.empty()) name = base->Text().substr(base->Text().rfind('/') + 1);
            Apply(Resources::ReadData(base->NamedFile(".yaml")), depth + 1);
            if (!given.empty()) name = given;
        }
        for (const Data& entry : object.Entries()) {
            if (entry.Key() == "name") {
                name = entry.Text();
            } else if (entry.Key() == "children") {
                ApplyChildren(entry, depth);
            } else if (entry.Key() != "base") {
                ApplyEntry(entry);
            }
        }
    }

    void ApplyEntry(const Data& entry) {
        // The whole key is compared, so "Image#2" changes only the inherited "Image#2" and leaves
        // "Image" alone.
        const auto inherited = std::ranges::find(entries, entry.Key(), &Data::Key);
        if (entry.IsScalar() && entry.Text() == "remove") {
            if (inherited == entries.end()) entry.Fail(fmt::format("there is no '{}' to remove", entry.Key()));
            entries.erase(inherited);
        } else {
            (inherited == entries.end() ? entries.emplace_back() : *inherited).Overlay(entry);
        }
    }

    // A child that bears the name of an inherited one overrides it.
    void ApplyChildren(const Data& list, int depth) {
        // Fixed before the loop, so that only inherited children can be overridden. Over an
        // inherited [A], the list [A, B, B] changes A and adds two separate objects named B.
        const auto inheritedCount = std::ssize(children);
        for (const Data& child : list.Items()) {
            const Data* childName = child.Find("name");
            // Worked out anew for each child, since emplace_back may move the vector and
            // invalidate iterators.
            const auto inheritedEnd = children.begin() + inheritedCount;
            const auto inherited =
                childName ? std::ranges::find(children.begin(), inheritedEnd, childName->Text(), &Blueprint::name)
                          : inheritedEnd;
            Blueprint& target = inherited == inheritedEnd ? children.emplace_back() : *inherited;
            target.Apply(child, depth + 1);
            if (target.name.empty()) child.Fail("expected 'name' or 'base'");
        }
    }
};

void Loader::BuildScene(const Data& scene, SceneObject& root) {
    scene.AllowOnly({"layers", "objects"});
    // Layers come first because objects look up their layer names while they are built. The range
    // keeps each number a valid shift for a LayerMask.
    if (const Data* layers = scene.Find("layers")) {
        for (const Data& layer : layers->Entries()) {
            Layers::Define(layer.Key(), static_cast<int>(layer.Integer(0, Layers::Count - 1)));
        }
    }
    // The root's blueprint has neither name nor entries, so Build leaves the root with an empty
    // name.
    Blueprint blueprint;
    blueprint.ApplyChildren(scene.At("objects"), 0);
    Loader(root).Load(blueprint);
}

void Loader::BuildTemplate(const Data& object, SceneObject& root) {
    // Starting with the root's name keeps a base from renaming the template; a "name" entry of its
    // own still does.
    Blueprint blueprint{root.Name()};
    blueprint.Apply(object);
    Loader(root).Load(blueprint);
}

// A field may load a template, so loaders nest.
Loader::Loader(SceneObject& top) : m_OuterTop(std::exchange(s_Top, &top)) {}

Loader::~Loader() {
    // Being in the destructor, this also runs when an exception leaves Load.
    s_Top = m_OuterTop;
}

void Loader::Load(const Blueprint& blueprint) {
    Build(blueprint, *s_Top);
    for (const auto& [component, fields] : m_Pending) {
        if (const Data* enabled = fields->Find("enabled")) component->m_Enabled = enabled->Bool();
        // "enabled" is held back because the loader has already dealt with it. The cast to void*
        // gives the address of the complete object, whatever its class.
        component->GetDescription().Read(fields->Without("enabled"), dynamic_cast<void*>(component),
                                         &component->Owner());
    }
    for (const Pending& pending : m_Pending) ValidateAt(*pending.fields, [&] { pending.component->Validate(); });
}

void Loader::Build(const Blueprint& blueprint, SceneObject& object) {
    object.m_Name = blueprint.name;
    // Set before the entries, so an object's own "layer" replaces it. Children are built after the
    // entries and so inherit the final value.
    if (object.m_Parent) object.m_Layer = object.m_Parent->m_Layer;
    for (const Data& entry : blueprint.entries) {
        const std::string& key = entry.Key();
        // A capital first letter marks a component, anything else a property of the object.
        if (key.empty() || key[0] < 'A' || key[0] > 'Z') {
            SetProperty(entry, object);
        } else {
            // What follows '#' only keeps keys apart: "Image" and "Image#2" both attach an Image.
            m_Pending.push_back({&object.Attach(ComponentType::Named(key.substr(0, key.find('#')), entry)), &entry});
        }
    }
    // Adopted before it is built, so that the child can already see its parent's layer.
    for (const Blueprint& child : blueprint.children) Build(child, object.Adopt(std::make_unique<SceneObject>("")));
}

void Loader::SetProperty(const Data& property, SceneObject& object) {
    const std::string& key = property.Key();
    if (key == "active") {
        object.m_Active = property.Bool();
    } else if (key == "layer") {
        object.m_Layer = Layers::Read(property);
    } else if (key == "position") {
        object.m_Local.position = ReadValue<Vector3>(property);
    } else if (key == "rotation") {
        object.m_Local.rotation = FromEuler(ReadEulerAngles(property));
    } else if (key == "scale") {
        object.m_Local.scale = ReadScale(property);
    } else {
        // "name", "base" and "children" are used up by Blueprint::Apply and never get here; they
        // are listed for the message alone.
        constexpr std::array<std::string_view, 8> known = {"name",     "base",     "active", "layer",
                                                           "position", "rotation", "scale",  "children"};
        property.FailUnknown("property", key, known);
    }
}

}  // namespace Engine
