#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/render/Bitmap.h"
#include "engine/render/PictureCheck.h"
#include "engine/render/PictureQueue.h"
#include "tests/support/Deadline.h"
#include "tests/support/Pictures.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Testing::GreyJpeg;
using Testing::PngChunk;
using Testing::PngWith;

std::string Repeated(const std::string& chunk, int count) {
    std::string chunks;
    for (int i = 0; i < count; ++i) chunks += chunk;
    return chunks;
}

std::string Text(std::string_view type, std::string_view keyword, std::string_view text) {
    const std::string header = type == "iTXt" ? std::string("\0\0\0\0\0", 5) : std::string(1, '\0');
    return PngChunk(type, std::string(keyword) + header.substr(0, type == "iTXt" ? 5 : 1) + std::string(text));
}

// Stored without compression, as a zlib stream may be.
std::string Zlib(std::string_view text) {
    std::string stream = "\x78\x01";
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t at = 0; at == 0 || at < text.size(); at += 65535) {
        const std::string_view block = text.substr(at, 65535);
        const auto length = static_cast<std::uint16_t>(block.size());
        stream += at + 65535 >= text.size() ? '\1' : '\0';
        for (const std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
            stream += static_cast<char>(half & 0xff);
            stream += static_cast<char>(half >> 8);
        }
        stream += block;
        for (const char c : block) {
            a = (a + static_cast<std::uint8_t>(c)) % 65521;
            b = (b + a) % 65521;
        }
    }
    for (const std::uint32_t half : {b, a}) {
        stream += static_cast<char>(half >> 8);
        stream += static_cast<char>(half & 0xff);
    }
    return stream;
}

// Each of these once kept the decoder busy for seconds, or would have sent it round for ever.
TEST(PictureCheck, HostileStructuresAreRefusedBeforeAnyDecoderSeesThem) {
    const std::string jpeg = GreyJpeg(64, 64);
    const std::string frameStart = jpeg.substr(0, jpeg.find("\xff\xc0"));
    std::string loopingJpeg = frameStart + std::string("\xff\xe1\x00\x00", 4) + jpeg.substr(frameStart.size());
    std::string shortSegment = frameStart + std::string("\xff\xe1\x00\x01", 4) + jpeg.substr(frameStart.size());
    std::string twoFrames = jpeg;
    twoFrames.insert(twoFrames.find("\xff\xda"), jpeg.substr(jpeg.find("\xff\xc0"), 13));
    std::string arithmetic = jpeg;
    arithmetic[jpeg.find("\xff\xc0") + 1] = '\xc9';
    std::string huge = PngWith({});
    huge.insert(33, std::string(PictureCheck::LargestFile, 'x'));

    const struct {
        const char* what;
        std::string bytes;
        const char* refusal;
    } cases[] = {
        {"a PNG with too many texts", PngWith({Repeated(Text("tEXt", "k", "x"), PictureCheck::MostPngChunks)}),
         "too many chunks"},
        {"a PNG with two colour profiles", PngWith({PngChunk("iCCP", "p\0\0x"), PngChunk("iCCP", "p\0\0x")}),
         "colour profile"},
        {"a PNG with too many chunks", PngWith({Repeated(PngChunk("teSt", ""), PictureCheck::MostPngChunks)}),
         "too many chunks"},
        {"a PNG of 100000 x 100000", Testing::PngClaiming(100000, 100000), "too large"},
        {"a PNG of 0 x 8", Testing::PngClaiming(0, 8), "no size"},
        {"a PNG whose header is not first", PngWith({}).replace(12, 4, "IHDX"), "header"},
        {"a PNG whose chunk runs past the end", PngWith({PngChunk("teSt", std::string(100, 'x'))}).substr(0, 53),
         "past the end"},
        {"a PNG without its end", PngWith({}).substr(0, PngWith({}).size() - 12), "cut short"},
        {"a picture file over the size limit", huge, "too large"},
        {"a JPEG of 1000 scans", GreyJpeg(4096, 4096, 1000), "too many scans"},
        {"a JPEG cut in its scan", jpeg.substr(0, jpeg.size() - 6), "cut short"},
        {"a JPEG cut in its tables", jpeg.substr(0, 30), "past the end"},
        {"a JPEG whose segment length is 0", loopingJpeg, "shorter than its own length"},
        {"a JPEG whose segment length is 1", shortSegment, "shorter than its own length"},
        {"a JPEG of 5000 x 8", GreyJpeg(5000, 8), "too large"},
        {"a JPEG with two frames", twoFrames, "more than one frame"},
        {"an arithmetic-coded JPEG", arithmetic, "not read"},
        {"a JPEG with too many segments",
         frameStart + Repeated(std::string("\xff\xfe\x00\x02", 4), PictureCheck::MostJpegSegments) +
             jpeg.substr(frameStart.size()),
         "too many segments"},
        {"neither PNG nor JPEG", "<html>", "neither"},
    };
    // A decode that reached the image library would wait for the held turn, and the deadline would fail it.
    const Testing::Deadline deadline(120);
    const Testing::DecodeHold held;
    for (const auto& each : cases) {
        EXPECT_THAT(std::string(PictureCheck::Refusal(each.bytes)), testing::HasSubstr(each.refusal)) << each.what;
        EXPECT_FALSE(Bitmap::Decode(each.bytes)) << each.what;
    }
}

TEST(PictureCheck, OrdinaryPicturesPassAndDecode) {
    const struct {
        const char* what;
        std::string bytes;
        int width;
        int height;
    } cases[] = {
        {"a PNG with notes and a profile",
         PngWith({Repeated(Text("tEXt", "Comment", "made here"), 100),
                  Text("iTXt", "XML:com.adobe.xmp", std::string(1 << 20, ' ')), PngChunk("iCCP", "p\0\0x")}),
         8, 8},
        // As image tools store long descriptions and camera profiles, and a text that is no zlib stream at all.
        {"a PNG with compressed notes",
         PngWith({PngChunk("zTXt", std::string("Description\0\0", 13) + Zlib(std::string(1000, 'x'))),
                  PngChunk("iTXt", std::string("Raw profile type exif\0\1\0\0\0", 27) + Zlib(std::string(70000, 'e'))),
                  Repeated(PngChunk("zTXt", std::string("k\0\0xx", 5)), 1000)}),
         8, 8},
        {"a JPEG in one scan", GreyJpeg(20, 12), 20, 12},
        {"a progressive JPEG", GreyJpeg(24, 40, 10), 24, 40},
        {"a progressive JPEG of the most scans", GreyJpeg(16, 16, PictureCheck::MostJpegScans), 16, 16},
        {"a JPEG with data after its end", GreyJpeg(8, 8) + "trailing", 8, 8},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PictureCheck::Refusal(each.bytes), "") << each.what;
        const std::optional<Bitmap> bitmap = Bitmap::Decode(each.bytes);
        ASSERT_TRUE(bitmap) << each.what;
        EXPECT_EQ(bitmap->Size(), Vector2(each.width, each.height)) << each.what;
    }
    EXPECT_EQ(Bitmap::Decode(GreyJpeg(8, 8, 3))->At(3, 3), (Pixel{128, 128, 128, 255}));
    // Only the texts are left out, their checksums with them, and nothing else changes.
    EXPECT_EQ(PictureCheck::WithoutTexts(PngWith({Text("tEXt", "k", "x"), PngChunk("teSt", "kept"),
                                                  Text("iTXt", "k", "x"), PngChunk("zTXt", "k\0\0xx")})),
              PngWith({PngChunk("teSt", "kept")}));
    EXPECT_EQ(PictureCheck::WithoutTexts(GreyJpeg(8, 8)), GreyJpeg(8, 8));
}

// What reaches the main thread is no larger than its user can show, as the upload of a large picture would hold a
// frame for several.
TEST(PictureQueue, APictureLargerThanItsUseIsShrunkInItsProportions) {
    const struct {
        int width;
        int height;
        int shrunkWidth;
        int shrunkHeight;
    } cases[] = {{4096, 4096, 1024, 1024}, {4096, 1024, 1024, 256},  {1000, 4096, 250, 1024}, {4096, 2, 1024, 1},
                 {3000, 1001, 1024, 342},  {1024, 1024, 1024, 1024}, {300, 200, 300, 200}};
    for (const auto& each : cases) {
        const Bitmap shrunk = Bitmap(each.width, each.height, {90, 120, 150, 255}).Shrunk(1024);
        EXPECT_EQ(shrunk.Size(), Vector2(each.shrunkWidth, each.shrunkHeight)) << each.width << " x " << each.height;
        EXPECT_EQ(shrunk.At(shrunk.Width() - 1, shrunk.Height() - 1), (Pixel{90, 120, 150, 255}));
    }

    const std::shared_ptr<PictureQueue> queue = PictureQueue::Shared();
    std::future<PictureQueue::Decoded> large = queue->Add(GreyJpeg(4000, 2000), 1000);
    std::future<PictureQueue::Decoded> small = queue->Add(GreyJpeg(800, 600), 1000);
    const std::optional<Bitmap> shrunk = large.get();
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->Size(), Vector2(1000, 500));
    EXPECT_EQ(shrunk->At(500, 250), (Pixel{128, 128, 128, 255}));
    EXPECT_EQ(small.get()->Size(), Vector2(800, 600));
}

// The queue's thread is held meanwhile, so a call that waited for it would never return: the deadline fails it.
TEST(PictureQueue, TheCallerNeverWaitsForADecode) {
    const Testing::Deadline deadline(120);
    std::shared_ptr<PictureQueue> queue = PictureQueue::Shared();
    // A large progressive picture that passes the check, which takes the decoder a good part of a second.
    const std::string slow = GreyJpeg(Bitmap::LargestSide, Bitmap::LargestSide, PictureCheck::MostJpegScans);
    {
        Testing::QueueHold hold(*queue);
        std::future<PictureQueue::Decoded> first = queue->Add(slow);
        std::future<PictureQueue::Decoded> second = queue->Add(GreyJpeg(8, 8));
        std::future<PictureQueue::Decoded> refused = queue->Add("<html>");
        // Passes the check, and the decoder fails on it.
        std::future<PictureQueue::Decoded> broken = queue->Add(Testing::PngClaiming(8, 8));
        // Other work, such as a cached file's write, takes its turn on the queue's thread.
        std::future<std::thread::id> other = queue->Run([] { return std::this_thread::get_id(); });
        EXPECT_EQ(first.wait_for(0s), std::future_status::timeout);
        EXPECT_TRUE(PictureQueue::IsAnyPictureWaiting());
        hold.LetGo();

        EXPECT_EQ(first.get()->Width(), Bitmap::LargestSide);
        EXPECT_EQ(second.get()->Width(), 8);
        EXPECT_FALSE(refused.get());
        EXPECT_FALSE(broken.get());
        EXPECT_NE(other.get(), std::this_thread::get_id());
    }
    while (PictureQueue::IsAnyPictureWaiting()) std::this_thread::yield();

    // Nor does letting the queue go while it decodes, as closing a popup does: the work that runs is left to finish
    // on its own, and still counts as waiting until it has; the picture still waiting is dropped.
    Testing::QueueHold running(*queue);
    std::future<PictureQueue::Decoded> waiting = queue->Add(GreyJpeg(8, 8));
    const std::weak_ptr<PictureQueue> watched = queue;
    queue.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_THROW(waiting.get(), std::future_error);
    EXPECT_TRUE(running.IsHolding());
    EXPECT_TRUE(PictureQueue::IsAnyPictureWaiting());
    running.LetGo();
    while (PictureQueue::IsAnyPictureWaiting()) std::this_thread::yield();
}

}  // namespace
}  // namespace Engine
