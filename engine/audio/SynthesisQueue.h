#pragma once

#include <condition_variable>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/Recipe.h"

namespace Engine {

// Synthesises recipes on a thread of its own: effects before music, and otherwise in the order given.
class SynthesisQueue {
public:
    using Samples = std::vector<std::int16_t>;

    // It lives as long as someone holds it. What is still waiting then is dropped.
    static std::shared_ptr<SynthesisQueue> Shared();

    std::future<Samples> Add(Recipe recipe);

private:
    using Job = std::packaged_task<Samples()>;

    void Work(const std::stop_token& stop);
    // An invalid job when it is time to stop.
    Job TakeJob(const std::stop_token& stop);

    std::mutex m_Mutex;
    std::condition_variable_any m_Added;
    std::multimap<bool, Job> m_Jobs;  // by whether it is music
    std::jthread m_Thread{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace Engine
