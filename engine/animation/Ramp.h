#pragma once

#include <charconv>
#include <utility>
#include <vector>

#include "engine/scene/Description.h"

namespace Engine {

// A number or a colour that changes from 0 to 1 of a life or a length. It is written as a list of evenly spaced
// values, or as a map from fractions to values.
template <class T>
struct Ramp {
    std::vector<std::pair<float, T>> keys;  // in rising order, and never empty

    T At(float fraction) const {
        if (fraction <= keys.front().first) return keys.front().second;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const auto& [begin, from] = keys[i - 1];
            const auto& [end, to] = keys[i];
            if (fraction < end) return Lerp(from, to, (fraction - begin) / (end - begin));
        }
        return keys.back().second;
    }
};

template <class T>
struct Codec<Ramp<T>> {
    static void Read(const Data& data, Ramp<T>& ramp, SceneObject*) {
        const std::span<const Data> values = data.IsMap() ? data.Entries() : data.Items();
        if (values.empty()) data.Fail("expected at least one value");
        ramp.keys.clear();
        for (const Data& value : values) {
            const float even = ramp.keys.empty() ? 0 : static_cast<float>(ramp.keys.size()) / (values.size() - 1);
            const float fraction = data.IsMap() ? ReadFraction(value) : even;
            if (!ramp.keys.empty() && fraction <= ramp.keys.back().first) value.Fail("expected rising fractions");
            ramp.keys.emplace_back(fraction, ReadValue<T>(value));
        }
    }

private:
    static float ReadFraction(const Data& entry) {
        const char* end = entry.Key().data() + entry.Key().size();
        float fraction = -1;
        if (std::from_chars(entry.Key().data(), end, fraction).ptr != end || fraction != Clamp01(fraction)) {
            entry.Fail("expected a fraction from 0 to 1 as the key");
        }
        return fraction;
    }
};

}  // namespace Engine
