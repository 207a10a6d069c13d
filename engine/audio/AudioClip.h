#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class AudioBuffer;
}

namespace Engine {

class SynthesisQueue;
struct Recipe;

// A sound, made from a recipe (docs/sound.md). The recipe is checked at load. Its samples are synthesised in the
// background, and only when the device has a loudspeaker.
class AudioClip {
public:
    // For Resources::Load and fields of type `const AudioClip*`.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    AudioClip(std::string name, Recipe recipe);

    // The last part of its path.
    const std::string& Name() const { return m_Name; }
    // In seconds.
    double Length() const { return m_Length; }

    // Null until the samples are ready.
    Platform::AudioBuffer* Buffer() const;
    // For rendering faster than real time; the game itself never waits for a sound.
    void WaitForSamples() const;

private:
    std::string m_Name;
    double m_Length;
    std::shared_ptr<SynthesisQueue> m_Queue;
    mutable std::future<std::vector<std::int16_t>> m_Samples;
    mutable std::shared_ptr<Platform::AudioBuffer> m_Buffer;
};

}  // namespace Engine
