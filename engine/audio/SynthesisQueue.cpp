/*
 * Hands recipes to a ranked work queue that its holders share.
 */
#include "engine/audio/SynthesisQueue.h"

#include "engine/audio/Synthesiser.h"

namespace Engine {
namespace {

enum Rank { Effect, Music };

}  // namespace

std::shared_ptr<SynthesisQueue> SynthesisQueue::Shared() {
    // Held weakly, so once the last holder lets go, the next call makes a new queue.
    static std::weak_ptr<SynthesisQueue> shared;
    std::shared_ptr<SynthesisQueue> queue = shared.lock();
    if (!queue) shared = queue = std::make_shared<SynthesisQueue>();
    return queue;
}

std::future<SynthesisQueue::Samples> SynthesisQueue::Add(Recipe recipe) {
    // Read before the lambda moves the recipe away.
    const Rank rank = recipe.loops ? Music : Effect;
    return m_Work.Run([recipe = std::move(recipe)] { return Synthesise(recipe); }, rank);
}

}  // namespace Engine
