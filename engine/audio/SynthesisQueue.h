#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

#include "engine/audio/Recipe.h"
#include "engine/scene/WorkQueue.h"

namespace Engine {

// Synthesises recipes on a thread of its own: effects before music, and otherwise in the order given.
class SynthesisQueue {
public:
    using Samples = std::vector<std::int16_t>;

    // It lives as long as someone holds it. What is still waiting then is dropped.
    static std::shared_ptr<SynthesisQueue> Shared();

    std::future<Samples> Add(Recipe recipe);

private:
    WorkQueue m_Work;
};

}  // namespace Engine
