#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

// One playing of a buffer. Destroying it ends the sound.
class AudioVoice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Settings&) const = default;
    };

    virtual ~AudioVoice() = default;
    virtual void Adjust(const Settings& settings) = 0;
};

// A sound in the device's memory. Buffers and voices may outlive what made them.
class AudioBuffer {
public:
    virtual ~AudioBuffer() = default;
    // From the beginning. Null when the device has no voice to spare.
    virtual std::unique_ptr<AudioVoice> Play(const AudioVoice::Settings& settings) = 0;
};

// The loudspeaker. It mixes its voices and limits the sum, so that the mix never clips.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // The samples are left and right in turn.
    virtual std::shared_ptr<AudioBuffer> Upload(std::span<const std::int16_t> samples, int sampleRate) = 0;
};

}  // namespace Platform
