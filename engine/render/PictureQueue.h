#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

#include "engine/render/Bitmap.h"

namespace Engine {

// Decodes pictures from outside on a thread of its own, in the order given, so that no frame waits for one. The main
// thread asks each frame whether the bitmap is ready, and only makes the texture. The file work that goes with a
// picture, reading or writing a cached copy, takes its turn on the same thread.
class PictureQueue {
public:
    using Decoded = std::optional<Bitmap>;

    // It lives as long as someone holds it. A picture still waiting then is dropped.
    static std::shared_ptr<PictureQueue> Shared();
    // Whether a picture or other work given to the shared queue is still waiting or running. Tests wait on this; the
    // game never does.
    static bool IsAnyPictureWaiting();

    // Nothing in the end for bytes that Bitmap::Decode refuses. A picture with a side longer than `longestSide` is
    // shrunk to it here as well, since the main thread's upload of a large one would take several frames' time.
    // Dropping the future abandons nothing but the result.
    std::future<Decoded> Add(std::string bytes, int longestSide = Bitmap::LargestSide);
    // Any other work, in turn with the pictures. It must touch nothing that the main thread uses meanwhile.
    template <class Work>
    std::future<std::invoke_result_t<Work&>> Run(Work work) {
        std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
        auto result = task.get_future();
        Push(Job(std::move(task)));
        return result;
    }

private:
    using Job = std::packaged_task<void()>;

    void Push(Job job);

    void Work(const std::stop_token& stop);
    // An invalid job when it is time to stop.
    Job TakeJob(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Added;
    std::deque<Job> m_Jobs;
    int m_Unfinished = 0;  // waiting or being decoded
    std::jthread m_Thread{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace Engine
