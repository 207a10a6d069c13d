/*
 * Hands out one decoding queue shared by its current holders, and turns picture bytes into bitmaps
 * of limited size on that queue's thread. Each queue built here reports to the same tally.
 */
#include "engine/render/PictureQueue.h"

#include <algorithm>

namespace Engine {
namespace {

// The work of every picture queue, the shared one and those let go.
constinit WorkQueue::Tally PictureWork;

std::weak_ptr<PictureQueue>& SharedQueue() {
    static std::weak_ptr<PictureQueue> shared;
    return shared;
}

}  // namespace

PictureQueue::PictureQueue() : m_Work(&PictureWork) {}

std::shared_ptr<PictureQueue> PictureQueue::Shared() {
    std::shared_ptr<PictureQueue> queue = SharedQueue().lock();
    // The strong pointer is assigned first, since the weak one alone would not keep the new queue
    // alive past this statement.
    if (!queue) SharedQueue() = queue = std::make_shared<PictureQueue>();
    return queue;
}

bool PictureQueue::IsAnyPictureWaiting() {
    return !PictureWork.IsZero();
}

std::future<PictureQueue::Decoded> PictureQueue::Add(std::string bytes, int longestSide) {
    return Run([bytes = std::move(bytes), longestSide] {
        Decoded bitmap = Bitmap::Decode(bytes);
        if (bitmap && std::max(bitmap->Width(), bitmap->Height()) > longestSide) bitmap = bitmap->Shrunk(longestSide);
        return bitmap;
    });
}

}  // namespace Engine
