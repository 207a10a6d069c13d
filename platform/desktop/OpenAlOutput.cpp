/*
 * Plays 16-bit stereo clips through OpenAL, on a sound device or into memory. Upload makes a
 * buffer, and the buffer's Play makes a voice around a source of its own. A voice holds its buffer
 * and a buffer holds the context, so in whatever order their owners let go, the source is deleted
 * before its buffer, and the buffer before the device closes. OpenAL calls act on the current
 * context, so work on a buffer or voice makes its own context current first.
 */
#include "platform/desktop/OpenAlOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>

#include "platform/desktop/Notice.h"

namespace Platform {

// An open device. Buffers and voices share it, so it closes after the last of them.
class OpenAlContext {
public:
    // Takes over `device`, which may be null. Null on failure.
    static std::shared_ptr<OpenAlContext> Create(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // The list is pairs of name and value ended by a zero, so callers pass their pairs without
        // the zero.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        ALCcontext* context = alcCreateContext(device, attributes.data());
        if (context) return std::make_shared<OpenAlContext>(context);
        // No context took the device over, so nothing else would close it.
        alcCloseDevice(device);
        return nullptr;
    }

    explicit OpenAlContext(ALCcontext* context) : m_Context(context) {}
    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;

    ~OpenAlContext() {
        // The device is found through the context, so it is fetched before the context is
        // destroyed.
        ALCdevice* device = Device();
        // A context should not be current while it is destroyed. If another one was current, its
        // next MakeCurrent brings it back.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
        alcCloseDevice(device);
    }

    ALCdevice* Device() const { return alcGetContextsDevice(m_Context); }

    void MakeCurrent() const {
        if (alcGetCurrentContext() != m_Context) alcMakeContextCurrent(m_Context);
    }

private:
    ALCcontext* m_Context;
};

namespace {

class Buffer : public AudioBuffer, public std::enable_shared_from_this<Buffer> {
public:
    Buffer(std::shared_ptr<OpenAlContext> context, std::span<const std::int16_t> samples, int sampleRate)
        : m_Context(std::move(context)) {
        MakeCurrent();
        alGenBuffers(1, &m_Name);
        // OpenAL copies the samples, so the caller's span need not outlive this call. The size is
        // in bytes: 100 stereo frames are 200 samples, or 400 bytes.
        alBufferData(m_Name, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     sampleRate);
    }

    ~Buffer() override {
        MakeCurrent();
        alDeleteBuffers(1, &m_Name);
    }

    std::unique_ptr<AudioVoice> Play(const AudioVoice::Settings& settings) override;
    void MakeCurrent() const { m_Context->MakeCurrent(); }
    ALuint Name() const { return m_Name; }

private:
    std::shared_ptr<OpenAlContext> m_Context;
    ALuint m_Name = 0;
};

class Voice : public AudioVoice {
public:
    Voice(std::shared_ptr<Buffer> buffer, ALuint source, const Settings& settings)
        : m_Buffer(std::move(buffer)), m_Source(source) {
        alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(m_Buffer->Name()));
        // Left and right go straight to their speakers, without being placed in a virtual room.
        alSourcei(m_Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // The last resampler is the best. The default one adds a hiss above the clips' own range.
        alSourcei(m_Source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
        // Not Adjust, which would skip settings equal to the defaults and so never start the
        // source.
        Apply(settings);
    }

    ~Voice() override {
        m_Buffer->MakeCurrent();
        // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
        // The buffer is released after this body.
        alDeleteSources(1, &m_Source);
    }

    void Adjust(const Settings& settings) override {
        if (settings != m_Settings) Apply(settings);
    }

private:
    void Apply(const Settings& settings) {
        m_Settings = settings;
        m_Buffer->MakeCurrent();
        alSourcef(m_Source, AL_GAIN, settings.gain);
        alSourcef(m_Source, AL_PITCH, settings.pitch);
        alSourcei(m_Source, AL_LOOPING, settings.loop);

        // Playing a source that has run out would start it over.
        ALint state = AL_STOPPED;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        // Pausing a source that never played leaves it in AL_INITIAL, so a voice made paused
        // starts with the first Adjust that is not paused.
        if (settings.paused) {
            alSourcePause(m_Source);
        } else if (state == AL_INITIAL || state == AL_PAUSED) {
            alSourcePlay(m_Source);
        }
    }

    std::shared_ptr<Buffer> m_Buffer;
    ALuint m_Source;
    Settings m_Settings;
};

std::unique_ptr<AudioVoice> Buffer::Play(const AudioVoice::Settings& settings) {
    MakeCurrent();
    ALuint source = 0;
    alGenSources(1, &source);
    // When no source can be had, the name stays 0 and the caller gets null. shared_from_this needs
    // a buffer owned by a shared_ptr, as Upload makes it.
    return source ? std::make_unique<Voice>(shared_from_this(), source, settings) : nullptr;
}

}  // namespace

std::shared_ptr<AudioOutput> OpenAlOutput::Open() {
    if (auto context = OpenAlContext::Create(alcOpenDevice(nullptr), {})) {
        return std::make_shared<OpenAlOutput>(std::move(context));
    }
    Notice("there is no sound device; playing without sound");
    return nullptr;
}

std::shared_ptr<AudioBuffer> OpenAlOutput::Upload(std::span<const std::int16_t> samples, int sampleRate) {
    return std::make_shared<Buffer>(m_Context, samples, sampleRate);
}

LoopbackOutput::LoopbackOutput()
    : OpenAlOutput(OpenAlContext::Create(alcLoopbackOpenDeviceSOFT(nullptr),
                                         {ALC_FREQUENCY, SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT})) {
    // The base class accepts a null context, so it is checked here, before Upload or Render uses
    // it.
    if (!m_Context) throw std::runtime_error("OpenAL cannot render to memory");
}

std::vector<float> LoopbackOutput::Render(int frames) {
    // Two floats a frame, matching the stereo float format asked for in the constructor: 480
    // frames give 960 floats, or 10 ms of sound.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(m_Context->Device(), samples.data(), frames);
    return samples;
}

}  // namespace Platform
