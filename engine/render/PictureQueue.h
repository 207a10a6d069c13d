#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/scene/WorkQueue.h"

namespace Engine {

// Decodes pictures from outside on a thread of its own, in the order given, so that no frame waits for one. The main
// thread asks each frame whether the bitmap is ready, and only makes the texture. The file work that goes with a
// picture, reading or writing a cached copy, takes its turn on the same thread.
class PictureQueue {
public:
    using Decoded = std::optional<Bitmap>;

    PictureQueue();

    // It lives as long as someone holds it. Letting it go then waits for nothing: a picture still waiting is dropped,
    // and one being decoded is left to finish on its own (see WorkQueue).
    static std::shared_ptr<PictureQueue> Shared();
    // Whether a picture or other work given to a picture queue is still waiting or running, on the shared queue or
    // on one let go whose work still runs. Tests wait on this; the game never does.
    static bool IsAnyPictureWaiting();

    // Nothing in the end for bytes that Bitmap::Decode refuses. A picture with a side longer than `longestSide` is
    // shrunk to it here as well, since the main thread's upload of a large one would take several frames' time.
    // Dropping the future abandons nothing but the result.
    std::future<Decoded> Add(std::string bytes, int longestSide = Bitmap::LargestSide);
    // Any other work, in turn with the pictures. It must touch nothing that the main thread uses meanwhile.
    template <class Work>
    std::future<std::invoke_result_t<Work&>> Run(Work work) {
        return m_Work.Run(std::move(work));
    }

private:
    WorkQueue m_Work;
};

}  // namespace Engine
