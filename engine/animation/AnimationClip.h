#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct AnimatedProperty;

// An object or component that one animator changes.
struct AnimationTarget {
    Handle<Object> object;
    // Of an object: how far keys and spin have turned it, in degrees.
    Vector3 turned{0};
    Vector3 spun{0};
};

// The course of one property of one target.
struct AnimationTrack {
    struct Key {
        float time;
        Vector4 value;
        Ease ease;  // of the way to this key
    };

    // `elapsed` is the clip's time since the track was last applied.
    void Apply(AnimationTarget& to, float time, float elapsed) const;
    Vector4 ValueAt(float time) const;

    const AnimatedProperty* property;
    std::size_t target;
    // The placement that scene data gave the object, from which the keys are measured.
    Transform rest;
    std::vector<Key> keys;
};

struct AnimationClip {
    struct Event {
        float time;
        std::size_t listeners;
    };

    std::string name;
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool randomStart = false;
    const AnimationClip* next = nullptr;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;  // in order of time
};

// An animator's clips. All copies of a template share them, and each has its own targets and listeners, to which the
// clips refer by index.
struct AnimationSet {
    const AnimationClip* Find(std::string_view name) const;

    std::shared_ptr<const std::vector<AnimationClip>> clips;
    std::vector<AnimationTarget> targets;
    std::vector<Listeners<>> listeners;
};

template <>
struct Codec<AnimationSet> {
    static void Read(const Data& data, AnimationSet& value, SceneObject* owner);
    static void Copy(const AnimationSet& from, AnimationSet& to);
};

}  // namespace Engine
