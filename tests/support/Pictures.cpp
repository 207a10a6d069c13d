/*
 * Builds PNG and JPEG files as byte strings, and holds decoding work still while a test looks at
 * what waits behind it. The PNG helpers wrap data in chunks with a length and a checksum. The JPEG
 * helper joins marker segments with scans from BitWriter, whose codes must match those that
 * HuffmanTables declares. Both hold classes block a thread on a promise, and their constructors
 * return only once that thread has signalled that it is held.
 */
#include "tests/support/Pictures.h"

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/render/Bitmap.h"
#include "engine/render/PictureQueue.h"

namespace Testing {
namespace {

std::uint32_t Crc(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    std::uint32_t c = 0xffffffffu;
    for (const char byte : bytes) c = table[(c ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// Writes the low bytes of the value, highest first: 258 in two bytes gives 01 02.
void PutBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xff);
}

// Writes entropy-coded bits, most significant first, with the zero byte that must follow every 0xff.
class BitWriter {
public:
    void Put(std::uint32_t bits, int count) {
        for (int i = count - 1; i >= 0; --i) {
            m_Byte = static_cast<std::uint8_t>(m_Byte << 1 | (bits >> i & 1));
            if (++m_Count == 8) Flush();
        }
    }

    // Pads the last byte with ones.
    std::string Take() {
        while (m_Count != 0) Put(1, 1);
        // The padding has brought the count to zero, so no bits are left behind in m_Byte.
        return std::move(m_Bytes);
    }

private:
    void Flush() {
        m_Bytes += static_cast<char>(m_Byte);
        if (m_Byte == 0xff) m_Bytes += '\0';
        m_Byte = 0;
        m_Count = 0;
    }

    std::string m_Bytes;
    std::uint8_t m_Byte = 0;
    int m_Count = 0;
};

std::string Segment(std::uint8_t marker, std::string_view body) {
    std::string segment = {'\xff', static_cast<char>(marker)};
    // The length counts its own two bytes but not the marker: a body of 65 bytes is written as 67.
    PutBigEndian(segment, static_cast<std::uint32_t>(body.size() + 2), 2);
    return segment + std::string(body);
}

// Huffman tables: for the DC, one code "0" for "no difference"; for the AC, fifteen codes of four bits, code r for
// the end of r-bit runs of blocks (and, in one scan, code 0 for the end of one block).
std::string HuffmanTables() {
    std::string dc = {'\x00', '\x01'};
    dc += std::string(15, '\0') + '\x00';
    std::string ac = {'\x10', '\0', '\0', '\0', '\x0f'};
    ac += std::string(12, '\0');
    // The symbol r << 4 has a size of zero, which in a progressive scan ends a run of blocks.
    // Codes are given out in order, so symbol r gets the four-bit code r, and 1111 stays unused,
    // as JPEG requires.
    for (int r = 0; r < 15; ++r) ac += static_cast<char>(r << 4);
    return Segment(0xc4, dc) + Segment(0xc4, ac);
}

std::string Scan(int from, int to, std::string_view data) {
    const char header[] = {'\x01', '\x01', '\x00', static_cast<char>(from), static_cast<char>(to), '\x00'};
    return Segment(0xda, {header, sizeof header}) + std::string(data);
}

}  // namespace

std::string PngChunk(std::string_view type, std::string_view data) {
    std::string chunk;
    PutBigEndian(chunk, static_cast<std::uint32_t>(data.size()), 4);
    chunk += type;
    chunk += data;
    PutBigEndian(chunk, Crc(chunk.substr(4)), 4);
    return chunk;
}

std::string PngWith(const std::vector<std::string>& chunks) {
    std::string png = Engine::Bitmap(8, 8, {10, 20, 30, 255}).EncodePng();
    // The signature takes 8 bytes, the header chunk's length, type and checksum 12, and its data
    // 13, so the chunks go in at byte 33.
    constexpr std::size_t AfterHeader = 8 + 12 + 13;
    // Each insertion pushes the earlier ones back, so going from last to first leaves the chunks
    // in the order given.
    for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk) png.insert(AfterHeader, *chunk);
    return png;
}

std::string PngClaiming(unsigned width, unsigned height) {
    std::string header;
    PutBigEndian(header, width, 4);
    PutBigEndian(header, height, 4);
    // Eight bits a channel, RGBA, not interlaced. The length is given because the literal holds
    // zero bytes, at which it would otherwise end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IEND", "");
}

std::string GreyJpeg(int width, int height, int progressiveScans) {
    std::string frame = {'\x08'};
    PutBigEndian(frame, static_cast<std::uint32_t>(height), 2);
    PutBigEndian(frame, static_cast<std::uint32_t>(width), 2);
    frame += std::string("\x01\x01\x11\x00", 4);
    std::string jpeg = "\xff\xd8" + Segment(0xdb, std::string(1, '\0') + std::string(64, '\x01')) +
                       Segment(progressiveScans > 0 ? 0xc2 : 0xc0, frame) + HuffmanTables();

    // Sizes round up to whole blocks: 9 by 8 pixels make two.
    const long blocks = static_cast<long>((width + 7) / 8) * ((height + 7) / 8);
    if (progressiveScans == 0) {
        BitWriter bits;
        // One bit says that the DC does not change, and four end the block at once.
        for (long block = 0; block < blocks; ++block) bits.Put(0b0'0000, 5);
        return jpeg + Scan(0, 63, bits.Take()) + "\xff\xd9";
    }
    BitWriter dc;
    for (long block = 0; block < blocks; ++block) dc.Put(0, 1);
    jpeg += Scan(0, 0, dc.Take());
    for (int scan = 1; scan < progressiveScans; ++scan) {
        BitWriter ac;
        for (long left = blocks; left > 0;) {
            // A run of 2^r to 2^(r+1) - 1 blocks is written as code r and then r bits for the
            // rest. With r at most 14, the longest is 32767. So 40000 blocks take two runs: 32767
            // (r = 14, rest 16383) and 7233 (r = 12, rest 3137).
            const long run = std::min(left, 32767L);
            int r = 0;
            while (run >> (r + 1)) ++r;
            ac.Put(static_cast<std::uint32_t>(r), 4);
            ac.Put(static_cast<std::uint32_t>(run - (1L << r)), r);
            left -= run;
        }
        jpeg += Scan(1, 63, ac.Take());
    }
    return jpeg + "\xff\xd9";
}

// The work uses both promises, so they must be declared before m_Holding, whose initializer hands
// it to the queue.
QueueHold::QueueHold(Engine::PictureQueue& queue)
    : m_Holding(queue.Run([this, released = m_Release.get_future().share()] {
          m_Started.set_value();
          released.wait();
      })) {
    m_Started.get_future().wait();
}

QueueHold::~QueueHold() {
    // LetGo empties the future, so a hold already let go is not released twice; a second set_value
    // would throw.
    if (m_Holding.valid()) LetGo();
}

void QueueHold::LetGo() {
    m_Release.set_value();
    m_Holding.get();
}

bool QueueHold::IsHolding() const {
    // A wait of zero seconds asks without blocking. Ask only before LetGo, which leaves no future
    // to wait on.
    return m_Holding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

DecodeHold::DecodeHold() {
    std::promise<void> held;
    m_Holder = std::thread([&held, released = m_Release.get_future()] {
        Engine::Bitmap::HoldingDecodes([&] {
            held.set_value();
            released.wait();
        });
    });
    // The thread refers to the local promise, so the constructor stays until it is set.
    held.get_future().wait();
}

DecodeHold::~DecodeHold() {
    if (m_Holder.joinable()) LetGo();
}

void DecodeHold::LetGo() {
    m_Release.set_value();
    m_Holder.join();
}

}  // namespace Testing
