/*
 * Turns a recipe file into a device buffer in two stages: the constructor queues the recipe for
 * synthesis, and Buffer uploads the samples on the first call that finds them ready. Without an
 * audio device nothing is queued and Buffer stays null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SynthesisQueue.h"
#include "engine/audio/Synthesiser.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "platform/AudioOutput.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path + ".yaml");
    if (!file) return nullptr;
    return std::make_shared<AudioClip>(path.substr(path.rfind('/') + 1), Recipe::Read(Data::ReadFile(*file)));
}

AudioClip::AudioClip(std::string name, Recipe recipe) : m_Name(std::move(name)), m_Length(recipe.length) {
    if (!Device().audio) return;
    m_Queue = SynthesisQueue::Shared();
    m_Samples = m_Queue->Add(std::move(recipe));
}

Platform::AudioBuffer* AudioClip::Buffer() const {
    // get() leaves the future invalid, so the upload happens once.
    if (m_Samples.valid() && m_Samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        m_Buffer = Device().audio->Upload(m_Samples.get(), SampleRate);
    }
    return m_Buffer.get();
}

void AudioClip::WaitForSamples() const {
    if (m_Samples.valid()) m_Samples.wait();
}

}  // namespace Engine
