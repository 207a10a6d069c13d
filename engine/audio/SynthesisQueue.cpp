#include "engine/audio/SynthesisQueue.h"

#include "engine/audio/Synthesiser.h"

namespace Engine {

std::shared_ptr<SynthesisQueue> SynthesisQueue::Shared() {
    static std::weak_ptr<SynthesisQueue> shared;
    std::shared_ptr<SynthesisQueue> queue = shared.lock();
    if (!queue) shared = queue = std::make_shared<SynthesisQueue>();
    return queue;
}

std::future<SynthesisQueue::Samples> SynthesisQueue::Add(Recipe recipe) {
    const bool isMusic = recipe.loops;
    Job job([recipe = std::move(recipe)] { return Synthesise(recipe); });
    std::future<Samples> samples = job.get_future();

    const std::lock_guard lock(m_Mutex);
    m_Jobs.emplace(isMusic, std::move(job));
    m_Added.notify_one();
    return samples;
}

void SynthesisQueue::Work(const std::stop_token& stop) {
    for (Job job = TakeJob(stop); job.valid(); job = TakeJob(stop)) job();
}

SynthesisQueue::Job SynthesisQueue::TakeJob(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    m_Added.wait(lock, stop, [this] { return !m_Jobs.empty(); });
    if (stop.stop_requested()) return {};
    return std::move(m_Jobs.extract(m_Jobs.begin()).mapped());
}

}  // namespace Engine
