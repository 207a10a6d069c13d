#pragma once

#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {
class PictureQueue;
}

// Pictures made byte by byte, well-formed or hostile, for the tests of what reads pictures from outside.
namespace Testing {

// One chunk, with its checksum.
std::string PngChunk(std::string_view type, std::string_view data);
// A small, good PNG with the chunks put just after its header.
std::string PngWith(const std::vector<std::string>& chunks);
// Only a header and an end, claiming the size.
std::string PngClaiming(unsigned width, unsigned height);

// A grey JPEG of that size, in one scan, or progressive in that many scans (one for the DC and the rest over the AC
// coefficients). Every scan is a few bytes, however large the picture, as most of the coefficients are zero.
std::string GreyJpeg(int width, int height, int progressiveScans = 0);

// Work that holds a picture queue's thread, as a long decode would, from its making until it is let go; work given
// to the queue after it waits meanwhile. So a test shows an order where it would otherwise measure a time.
class QueueHold {
public:
    explicit QueueHold(Engine::PictureQueue& queue);
    ~QueueHold();
    QueueHold(const QueueHold&) = delete;
    QueueHold& operator=(const QueueHold&) = delete;

    // Waits for the work to end.
    void LetGo();
    bool IsHolding() const;

private:
    std::promise<void> m_Release;
    std::promise<void> m_Started;
    std::future<void> m_Holding;
};

// Holds the turn that every PNG or JPEG decode takes, on a thread of its own, until it is let go.
class DecodeHold {
public:
    DecodeHold();
    ~DecodeHold();
    DecodeHold(const DecodeHold&) = delete;
    DecodeHold& operator=(const DecodeHold&) = delete;

    void LetGo();

private:
    std::promise<void> m_Release;
    std::thread m_Holder;
};

}  // namespace Testing
