/*
 * Reads animation clips from scene data and works out a track's value at a given time. ClipReader
 * builds one clip at a time and adds the targets and listeners it meets to the set, so that clips
 * hold indices instead of pointers to them. Once every clip has been read, the links from one to
 * the next are resolved. Copies of the set share the clips and bring their own targets and
 * listeners in the same order, which keeps the indices valid.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/AnimatedProperty.h"

namespace Engine {
namespace {

template <class T>
T ReadOr(const Data& map, std::string_view key, T fallback) {
    const Data* entry = map.Find(key);
    return entry ? ReadValue<T>(*entry) : fallback;
}

std::span<const Data> EntriesOf(const Data& map, std::string_view key) {
    const Data* entry = map.Find(key);
    return entry ? entry->Entries() : std::span<const Data>();
}

// The time with which a key or an event begins.
float ReadTime(const Data& timed, float earliest) {
    // Each key must not begin before the one ahead of it, since ValueAt and the animator's event
    // cursor rely on ascending times. Equal times are allowed.
    const float time = ReadValue<float>(timed.Items()[0]);
    if (time < earliest) timed.Fail(fmt::format("expected a time of {} or later", earliest));
    return time;
}

// Reads one clip, and adds the targets and listeners that it needs to the set.
class ClipReader {
public:
    ClipReader(AnimationSet& set, SceneObject& owner) : m_Set(set), m_Owner(owner) {}

    // Moves the finished clip out, so a reader serves for one clip; the && makes callers use it as
    // a temporary.
    AnimationClip Read(const Data& data) && {
        data.AllowOnly({"Length", "Loop", "Next", "Speed", "RandomStart", "Ease", "Tracks", "Events"});
        m_Clip.name = data.Key();
        m_Clip.loop = ReadOr(data, "Loop", false);
        m_Clip.speed = ReadOr(data, "Speed", 1.0f);
        m_Clip.randomStart = ReadOr(data, "RandomStart", false);
        // Has to be known before the tracks are read, because keys without an ease of their own
        // take this one.
        m_Ease = ReadOr(data, "Ease", Ease::Linear);
        if (m_Clip.speed <= 0) data.Fail("expected a Speed above 0");
        if (m_Clip.loop && data.Find("Next")) data.Fail("expected either Loop or Next");

        for (const Data& tracks : EntriesOf(data, "Tracks")) ReadTracks(tracks);
        if (const Data* events = data.Find("Events")) ReadEvents(*events);

        // A loop of constants, such as a plain spin, still needs a length to go round.
        m_Clip.length = ReadOr(data, "Length", m_Clip.loop && m_End == 0 ? 1 : m_End);
        // Tracks and events have set m_End by now. With a last key at 2 and a last event at 3, the
        // default length is 3 and a Length of 2.5 is refused, as the event would lie beyond the
        // end.
        if (m_Clip.length < m_End) data.Fail(fmt::format("expected a Length of {} or more", m_End));
        // The animator takes the time modulo the length of a loop.
        if (m_Clip.loop && m_Clip.length == 0) data.Fail("expected a Length above 0");
        return std::move(m_Clip);
    }

private:
    void ReadTracks(const Data& data) {
        SceneObject* object = data.Key() == "." ? &m_Owner : m_Owner.Find(data.Key());
        if (!object) data.Fail(fmt::format("unknown path '{}'; expected one below '{}'", data.Key(), m_Owner.Name()));
        for (const Data& keys : data.Entries()) {
            const AnimatedProperty& property = AnimatedProperty::Named(keys, *object);
            // The rest placement is taken while reading, before a clip has moved the object.
            m_Clip.tracks.push_back(
                {&property, TargetIndex(property.findTarget(*object)), object->Local(), ReadKeys(keys, property)});
        }
    }

    std::vector<AnimationTrack::Key> ReadKeys(const Data& data, const AnimatedProperty& property) {
        // A list whose first item is itself a list holds keys, and anything else is one constant:
        // [[0, 1], [2, 5]] has two keys, while [1, 2, 3] is a single value. A constant becomes one
        // key at time 0 and does not lengthen the clip.
        const bool keyed = data.IsList() && !data.Items().empty() && data.Items()[0].IsList();
        if (!keyed) return {{0, property.read(data), Ease::Step}};

        std::vector<AnimationTrack::Key> keys;
        for (const Data& key : data.Items()) {
            const auto items = key.Items();
            if (items.size() != 2 && items.size() != 3) key.Fail("expected [time, value] or [time, value, ease]");
            const Ease ease = items.size() == 3 ? ReadValue<Ease>(items[2]) : m_Ease;
            keys.push_back({ReadTime(key, keys.empty() ? 0 : keys.back().time), property.read(items[1]),
                            property.blends ? ease : Ease::Step});
        }
        m_End = std::max(m_End, keys.back().time);
        return keys;
    }

    void ReadEvents(const Data& data) {
        float time = 0;
        for (const Data& event : data.Items()) {
            if (event.Items().size() != 2) event.Fail("expected [time, listener]");
            time = ReadTime(event, time);
            // The index is that of the entry pushed on the next line, so the two must stay in this
            // order.
            m_Clip.events.push_back({time, m_Set.listeners.size()});
            m_Set.listeners.push_back(ReadValue<Listeners<>>(event.Items()[1], &m_Owner));
        }
        m_End = std::max(m_End, time);
    }

    // Clips that change the same object share one target, and with it the angles turned so far, so
    // a spin goes on from where another clip left it.
    std::size_t TargetIndex(Object* object) {
        for (std::size_t i = 0; i < m_Set.targets.size(); ++i) {
            if (m_Set.targets[i].object == object) return i;
        }
        m_Set.targets.push_back({object});
        return m_Set.targets.size() - 1;
    }

    AnimationSet& m_Set;
    SceneObject& m_Owner;
    AnimationClip m_Clip;
    Ease m_Ease = Ease::Linear;
    float m_End = 0;  // of the last key or event
};

}  // namespace

// The target may have been destroyed since the clip was read; its tracks are then passed over.
void AnimationTrack::Apply(AnimationTarget& to, float time, float elapsed) const {
    if (to.object) property->apply(to, rest, ValueAt(time), elapsed);
}

// Blends between the keys on either side of `time`, with the ease of the later one. With linear
// keys of 0 at time 0 and 10 at time 2, a time of 0.5 gives 2.5, and 3 gives 10. Before the first
// key its value holds. There must be at least one key, which ReadKeys sees to.
Vector4 AnimationTrack::ValueAt(float time) const {
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    // The divisor is above 0, as `next` lies after `time` and `last` does not. Two keys at one
    // time therefore make a jump, not a division by zero.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

const AnimationClip* AnimationSet::Find(std::string_view name) const {
    if (!clips) return nullptr;
    const auto clip = std::ranges::find(*clips, name, &AnimationClip::name);
    return clip == clips->end() ? nullptr : &*clip;
}

void Codec<AnimationSet>::Read(const Data& data, AnimationSet& value, SceneObject* owner) {
    const auto clips = std::make_shared<std::vector<AnimationClip>>();
    // Starts the set afresh with no targets or listeners. It shares the still empty vector, which
    // the loop below fills through `clips`.
    value = {clips};
    for (const Data& clip : data.Entries()) clips->push_back(ClipReader(value, *owner).Read(clip));

    std::vector<std::string_view> names;
    for (const AnimationClip& clip : *clips) names.push_back(clip.name);
    // A second pass, since a clip may name one that comes later, and since pointers into the
    // vector hold only once it has stopped growing.
    for (AnimationClip& clip : *clips) {
        const Data* next = data.At(clip.name).Find("Next");
        if (!next) continue;
        clip.next = value.Find(next->Text());
        if (!clip.next) next->FailUnknown("clip", next->Text(), names);
    }
}

void Codec<AnimationSet>::Copy(const AnimationSet& from, AnimationSet& to) {
    to.clips = from.clips;
    to.targets = from.targets;
    for (AnimationTarget& target : to.targets) CopyValue(target.object, target.object);
    CopyValue(from.listeners, to.listeners);
}

}  // namespace Engine
