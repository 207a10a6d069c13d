#pragma once

#include <memory>
#include <vector>

#include "platform/AudioOutput.h"

namespace Platform {

class OpenAlContext;

// The machine's default sound device.
class OpenAlOutput : public AudioOutput {
public:
    // Null, with a notice, when there is none.
    static std::shared_ptr<AudioOutput> Open();

    explicit OpenAlOutput(std::shared_ptr<OpenAlContext> context) : m_Context(std::move(context)) {}
    std::shared_ptr<AudioBuffer> Upload(std::span<const std::int16_t> samples, int sampleRate) override;

protected:
    std::shared_ptr<OpenAlContext> m_Context;
};

// The same mixer without a sound card. Its time moves only as it is rendered.
class LoopbackOutput : public OpenAlOutput {
public:
    static constexpr int SampleRate = 48000;

    // Throws when the library cannot render to memory.
    LoopbackOutput();
    // The next frames of the mix, left and right in turn. Full scale is 1.
    std::vector<float> Render(int frames);
};

}  // namespace Platform
