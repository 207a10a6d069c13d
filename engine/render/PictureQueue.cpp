#include "engine/render/PictureQueue.h"

#include <algorithm>

namespace Engine {
namespace {

std::weak_ptr<PictureQueue>& SharedQueue() {
    static std::weak_ptr<PictureQueue> shared;
    return shared;
}

}  // namespace

std::shared_ptr<PictureQueue> PictureQueue::Shared() {
    std::shared_ptr<PictureQueue> queue = SharedQueue().lock();
    if (!queue) SharedQueue() = queue = std::make_shared<PictureQueue>();
    return queue;
}

bool PictureQueue::IsAnyPictureWaiting() {
    const std::shared_ptr<PictureQueue> queue = SharedQueue().lock();
    if (!queue) return false;
    const std::lock_guard lock(queue->m_Mutex);
    return queue->m_Unfinished > 0;
}

std::future<PictureQueue::Decoded> PictureQueue::Add(std::string bytes, int longestSide) {
    return Run([bytes = std::move(bytes), longestSide] {
        Decoded bitmap = Bitmap::Decode(bytes);
        if (bitmap && std::max(bitmap->Width(), bitmap->Height()) > longestSide) bitmap = bitmap->Shrunk(longestSide);
        return bitmap;
    });
}

void PictureQueue::Push(Job job) {
    const std::lock_guard lock(m_Mutex);
    m_Jobs.push_back(std::move(job));
    ++m_Unfinished;
    m_Added.notify_one();
}

void PictureQueue::Work(const std::stop_token& stop) {
    for (Job job = TakeJob(stop); job.valid(); job = TakeJob(stop)) {
        job();
        const std::lock_guard lock(m_Mutex);
        --m_Unfinished;
    }
}

PictureQueue::Job PictureQueue::TakeJob(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    m_Added.wait(lock, stop, [this] { return !m_Jobs.empty(); });
    if (stop.stop_requested()) return {};
    Job job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    return job;
}

}  // namespace Engine
