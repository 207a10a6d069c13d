#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/render/Bitmap.h"
#include "engine/render/Gpu.h"
#include "engine/render/PictureCheck.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/time/DateTime.h"
#include "framework/services/promotion/UIButtonOtherGame.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "tests/framework/services/ServiceTest.h"
#include "tests/support/Deadline.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Pictures.h"

namespace Zentri {
namespace {

using nlohmann::json;
using Item = CrossPromotionInfo::Item;
using Kind = CrossPromotion::ImageKind;

// The device's files, telling how many bytes the longest read gave, and which threads read and wrote.
class WatchedFiles final : public Platform::Files {
public:
    explicit WatchedFiles(std::shared_ptr<Platform::Files> files) : m_Files(std::move(files)) {}

    std::string AssetFolder() const override { return m_Files->AssetFolder(); }
    std::string DataFolder() const override { return m_Files->DataFolder(); }
    std::string FontFile(bool bold) const override { return m_Files->FontFile(bold); }
    bool Exists(const std::string& path) const override { return m_Files->Exists(path); }
    std::optional<std::string> Read(const std::string& path) const override { return Noted(m_Files->Read(path)); }
    std::optional<std::string> ReadAtMost(const std::string& path, std::size_t most) const override {
        return Noted(m_Files->ReadAtMost(path, most));
    }
    bool Write(const std::string& path, std::string_view bytes) override {
        Note(m_Writers);
        return m_Files->Write(path, bytes);
    }
    bool WriteCache(const std::string& path, std::string_view bytes) override {
        Note(m_CacheWriters);
        return m_Files->WriteCache(path, bytes);
    }
    bool Append(const std::string& path, std::string_view bytes) override { return m_Files->Append(path, bytes); }
    bool Remove(const std::string& path) override { return m_Files->Remove(path); }
    std::vector<std::string> List(const std::string& folder) const override { return m_Files->List(folder); }
    std::vector<Entry> Entries(const std::string& folder) const override { return m_Files->Entries(folder); }

    // Each is written on one thread and read on the main thread once the picture queue is quiet.
    mutable std::size_t m_LongestRead = 0;
    mutable std::vector<std::thread::id> m_Readers;
    std::vector<std::thread::id> m_Writers;
    std::vector<std::thread::id> m_CacheWriters;

private:
    std::optional<std::string> Noted(std::optional<std::string> bytes) const {
        Note(m_Readers);
        if (bytes) m_LongestRead = std::max(m_LongestRead, bytes->size());
        return bytes;
    }
    void Note(std::vector<std::thread::id>& threads) const {
        const std::lock_guard lock(m_Mutex);
        threads.push_back(std::this_thread::get_id());
    }

    std::shared_ptr<Platform::Files> m_Files;
    mutable std::mutex m_Mutex;
};

// This game, as the settings name it, and the one that it promotes.
class CrossPromotionShow : public Testing::ServiceTest {
protected:
    CrossPromotionShow() {
        ChangeSetting("promotionUrl", m_Server.Url("/list"));
        m_Server.Reply("/picture", Engine::Bitmap(8, 8).EncodePng());
        // The game's sizes, on a canvas of 720 units that this 540-pixel window shows at 0.75.
        Load(R"(
- name: Promotion
  Canvas: {}
  CanvasScaler: {}
  CrossPromotion: {m_objPopup: Popup, m_txtCrossGame: Title, ImgCrossGame: Picture}
  children:
    - {name: Popup, children: [{name: Title, Text: }, {name: Picture, RectTransform: {Size: 536}, RawImage: }]}
- name: Banner
  Canvas: {}
  CanvasScaler: {}
  UIButtonOtherGame: {m_objButton: Face, m_imgCrossGame: Face}
  children: [{name: Face, RectTransform: {Size: [352, 88]}, RawImage: }])");
        RunFrames();
        CrossPromotion::onOpenedCrossPromotion.Add([this] { ++m_Opened; });
    }

    static json Own(const std::string& target, bool enabled = true) {
        return {{"name", "Tessary"}, {"enable_GooglePlay", enabled}, {"targetProductName_GooglePlay", target}};
    }

    json Other() const {
        return {{"name", "Other"},
                {"version", 1},
                {"imageUrl", m_Server.Url("/picture")},
                {"imageUrlBanner", m_Server.Url("/picture")},
                {"urlGooglePlay", "https://example.com/?id=other"}};
    }

    void Publish(const json& items) { m_Server.Reply("/list", json{{"items", items}}.dump()); }

    // Asks for a show as the lobby does, on the given stored day, and tells whether the popup opened.
    bool Shows(int storedDay = 0) {
        Find("Promotion/Popup").SetActive(false);
        Engine::Device().preferences->SetInt(CrossPromotion::PlayerPrefKey_CrossPromotion, storedDay);
        CrossPromotion::Initialize();
        AwaitQuiet();
        return Find("Promotion/Popup").IsActive();
    }

    // The loopback server answers, and pictures are decoded, on threads of their own. A reply that lands while it
    // is asked about reaches its routine a frame later, so quiet must hold for two frames.
    void AwaitQuiet() {
        for (int quietFrames = 0; quietFrames < 2;) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const bool quiet = !CrossPromotion::isLoading() && !Get<UIButtonOtherGame>("Banner").isLoading() &&
                               !Engine::Device().http->IsAnyRequestInFlight() &&
                               !Engine::PictureQueue::IsAnyPictureWaiting();
            quietFrames = quiet ? quietFrames + 1 : 0;
        }
        RunFrames();
    }

    static std::string Cached(const std::string& name) {
        return Engine::Device().files->Read(CrossPromotion::GetImageSavePath(name)).value_or("");
    }

    static int Today() { return DateTime::UtcNow().Day(); }

    Testing::LoopbackServer m_Server;
    int m_Opened = 0;
};

TEST_F(CrossPromotionShow, ItShowsOnANewDayAndAgainThatDayOnlyByChance) {
    Publish({Own("Other"), Other()});
    auto& promotion = Get<CrossPromotion>("Promotion");
    const int otherDay = Today() % 31 + 1;
    const struct {
        int storedDay;
        float showRate;
        bool shows;
    } cases[] = {{0, 0, true}, {otherDay, 0, true}, {Today(), 0, false}, {Today(), 1, true}};
    int requests = 0;
    for (const auto& each : cases) {
        promotion.ShowRate = each.showRate;
        EXPECT_EQ(Shows(each.storedDay), each.shows) << each.storedDay << ", " << each.showRate;
        EXPECT_EQ(m_Server.RequestCount("/list"), requests += each.shows) << each.storedDay;
        EXPECT_EQ(CrossPromotion::CrossPromotionDay(), Today());
    }
    EXPECT_EQ(m_Opened, 3);
    EXPECT_EQ(Get<Engine::Text>("Promotion/Popup/Title").GetText(), "Other");
}

TEST_F(CrossPromotionShow, OnlyAnEnabledTargetWithAPictureOpensThePopup) {
    json noPicture = Other();
    noPicture["imageUrl"] = "";
    const struct {
        const char* what;
        json items;
    } cases[] = {
        {"this game is not listed", {Other()}},
        {"this game promotes nothing here", {Own("Other", false), Other()}},
        {"the target is not listed", {Own("Nobody"), Other()}},
        {"the target has no picture", {Own("Other"), noPicture}},
    };
    for (const auto& each : cases) {
        Publish(each.items);
        EXPECT_FALSE(Shows()) << each.what;
    }
    EXPECT_EQ(m_Server.RequestCount("/picture"), 0);
    EXPECT_EQ(m_Opened, 0);
    EXPECT_FALSE(CrossPromotion::isLoading());
}

// However long the list, this game's entry and its target are found wherever they lie, and the banner picks among all
// the games.
TEST_F(CrossPromotionShow, ThisGameAndItsTargetAreFoundPastTheFirstItems) {
    json items = json::array();
    for (int number = 0; number < 40; ++number) items.push_back({{"name", fmt::format("Game{}", number)}});
    items.push_back(Own("Game45"));
    for (int number = 41; number < 50; ++number) {
        json game = Other();
        game["name"] = fmt::format("Game{}", number);
        items.push_back(game);
    }
    Publish(items);
    ASSERT_TRUE(Shows());
    EXPECT_EQ(Get<Engine::Text>("Promotion/Popup/Title").GetText(), "Game45");

    // Only the games past the first 40 have a banner, and nine in fifty picks are of those.
    for (int enable = 0; enable < 100 && !Find("Banner/Face").IsActive(); ++enable) {
        Find("Banner").SetActive(false);
        Find("Banner").SetActive(true);
        AwaitQuiet();
    }
    EXPECT_TRUE(Find("Banner/Face").IsActive());
}

// A list of many games may leave a picture of each that showed, and each picture keeps a version in the preferences.
// Only the newest of those the list names stay, however small they are.
TEST_F(CrossPromotionShow, TheCacheKeepsNoMorePicturesThanItsBoundHoweverLongTheList) {
    constexpr int Games = CrossPromotion::MostCachedPictures + 6;
    const std::string picture = Engine::Bitmap(8, 8).EncodePng();
    const auto written = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    json items = json::array({Own(fmt::format("Game{}", Games - 1))});
    for (int number = 0; number < Games; ++number) {
        const std::string name = fmt::format("Game{}_Standard", number);
        ASSERT_TRUE(Engine::Device().files->Write(CrossPromotion::GetImageSavePath(name), picture));
        std::filesystem::last_write_time(CrossPromotion::GetImageSavePath(name),
                                         written + std::chrono::seconds(number));
        Engine::Device().preferences->SetInt(name, 1);
        json game = Other();
        game["name"] = fmt::format("Game{}", number);
        items.push_back(game);
    }
    Publish(items);
    ASSERT_TRUE(Shows());
    EXPECT_EQ(m_Server.RequestCount("/picture"), 0);

    std::vector<std::string> expected;
    for (int number = 0; number < Games; ++number) {
        const std::string name = fmt::format("Game{}_Standard", number);
        const bool kept = number >= Games - static_cast<int>(CrossPromotion::MostCachedPictures);
        EXPECT_EQ(Engine::Device().preferences->GetInt(name, -1), kept ? 1 : -1) << name;
        if (kept) expected.push_back(name);
    }
    std::ranges::sort(expected);
    EXPECT_EQ(Engine::Device().files->List(CrossPromotion::GetImageSavePath()), expected);
}

// The banner may be this game's own entry, which has none, so it shows only some of the times.
TEST_F(CrossPromotionShow, TheBannerShowsARandomGameAndIsFetchedOnce) {
    Publish({Own("Other"), Other()});
    ASSERT_TRUE(Shows());
    int shown = 0;
    for (int enable = 0; enable < 20; ++enable) {
        Find("Banner").SetActive(false);
        Find("Banner").SetActive(true);
        AwaitQuiet();
        shown += Find("Banner/Face").IsActive();
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 20);
    EXPECT_EQ(m_Server.RequestCount("/picture"), 2);
    EXPECT_EQ(Engine::Device().preferences->GetInt("Other_Banner", -1), 1);
}

TEST_F(CrossPromotionShow, AHostilePictureFailsTheShowAndIsNeverCached) {
    Publish({Own("Other"), Other()});
    const std::string jpeg = Testing::GreyJpeg(64, 64);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"100000 x 100000 pixels", Testing::PngClaiming(100000, 100000)},
        {"1000 scans", Testing::GreyJpeg(4096, 4096, 1000)},
        {"a JPEG cut short", jpeg.substr(0, jpeg.size() / 2)},
        {"a JPEG segment length of 0", std::string("\xff\xd8\xff\xe1\x00\x00", 6) + jpeg.substr(2)},
    };
    {
        // A picture that reached a decoder would wait for the held turn, and the picture queue would never be quiet:
        // the deadline fails that.
        const Testing::Deadline deadline(300);
        const Testing::DecodeHold held;
        for (const auto& each : cases) {
            m_Server.Reply("/picture", each.bytes);
            EXPECT_FALSE(Shows()) << each.what;
            EXPECT_EQ(Engine::Device().preferences->GetInt("Other_Standard", -1), -1) << each.what;
            EXPECT_EQ(Cached("Other_Standard"), "") << each.what;
        }
    }
    EXPECT_EQ(m_Opened, 0);

    m_Server.Reply("/picture", jpeg);
    EXPECT_TRUE(Shows());
    EXPECT_EQ(Get<Engine::RawImage>("Promotion/Popup/Picture").GetTexture()->Width(), 64);
    EXPECT_EQ(Cached("Other_Standard"), jpeg);

    // Texts are never shown, and so never read: compressed ones, as image tools write, refuse nothing.
    json next = Other();
    next["version"] = 2;
    Publish({Own("Other"), next});
    const std::string noted = Testing::PngWith(std::vector(500, Testing::PngChunk("zTXt", std::string("k\0\0xx", 5))));
    m_Server.Reply("/picture", noted);
    EXPECT_TRUE(Shows());
    EXPECT_EQ(Get<Engine::RawImage>("Promotion/Popup/Picture").GetTexture()->Width(), 8);
    EXPECT_EQ(Cached("Other_Standard"), noted);
}

// The cache folder is outside input too. A file that fails is dropped, so that it is not read again at every start,
// and one larger than a picture may be is not even read.
TEST_F(CrossPromotionShow, AHostileCachedPictureIsDroppedAndFetchedAgain) {
    Publish({Own("Other"), Other()});
    const auto files = std::make_shared<WatchedFiles>(Engine::Device().files);
    Engine::Device().files = files;
    std::string oversized = Testing::PngWith({Testing::PngChunk("teSt", std::string(4 << 20, 'x'))});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"a JPEG of 1000 scans", Testing::GreyJpeg(4096, 4096, 1000)}, {"a file over the limit", oversized}};
    int requests = 0;
    for (const auto& each : cases) {
        files->Write(CrossPromotion::GetImageSavePath("Other_Standard"), each.bytes);
        Engine::Device().preferences->SetInt("Other_Standard", 1);
        files->m_LongestRead = 0;
        EXPECT_TRUE(Shows()) << each.what;
        EXPECT_LE(files->m_LongestRead, Engine::PictureCheck::LargestFile) << each.what;
        EXPECT_EQ(m_Server.RequestCount("/picture"), ++requests) << each.what;
        EXPECT_EQ(Cached("Other_Standard"), Engine::Bitmap(8, 8).EncodePng()) << each.what;
        EXPECT_TRUE(Shows()) << each.what;
        EXPECT_EQ(m_Server.RequestCount("/picture"), requests) << each.what;
    }
}

// No more is decoded, kept and sent to the graphics card than the screen shows: the image's rectangle in pixels at
// the canvas's scale, and never over the largest side.
TEST_F(CrossPromotionShow, APictureIsShrunkToWhatItsImageShowsOnThisScreen) {
    Publish({Own("Other"), Other()});
    m_Server.Reply("/picture", Testing::GreyJpeg(2048, 1024));
    const struct {
        Engine::Vector2 reference;
        int popupSide;
        int bannerSide;
    } cases[] = {
        {{720, 1280}, 402, 264},  // 0.75 pixels a unit: 536 and 352 units
        {{360, 640}, 804, 528},
        {{180, 320}, 1024, 1024},
    };
    for (const auto& each : cases) {
        for (const char* canvas : {"Promotion", "Banner"})
            Get<Engine::CanvasScaler>(canvas).ReferenceResolution = each.reference;
        ASSERT_TRUE(Shows()) << each.popupSide;
        const auto& picture = *Get<Engine::RawImage>("Promotion/Popup/Picture").GetTexture();
        EXPECT_EQ(picture.Width(), each.popupSide);
        EXPECT_EQ(picture.Height(), each.popupSide / 2);
        // The banner is this game's own entry half of the times, and then it has no picture.
        for (int enable = 0; enable == 0 || (enable < 20 && !Find("Banner/Face").IsActive()); ++enable) {
            Find("Banner").SetActive(false);
            Find("Banner").SetActive(true);
            AwaitQuiet();
        }
        ASSERT_TRUE(Find("Banner/Face").IsActive()) << each.bannerSide;
        EXPECT_EQ(Get<Engine::RawImage>("Banner/Face").GetTexture()->Width(), each.bannerSide);
    }
    // The cache keeps the bytes as they came, and each show shrinks them for the screen of the day.
    EXPECT_EQ(m_Server.RequestCount("/picture"), 2);
}

// A large cached file takes several milliseconds to read or write, even when the write does not wait for the disk, so
// neither happens where a frame would wait for it.
TEST_F(CrossPromotionShow, TheCacheIsReadAndWrittenAwayFromTheFrames) {
    Publish({Own("Other"), Other()});
    const auto files = std::make_shared<WatchedFiles>(Engine::Device().files);
    Engine::Device().files = files;
    ASSERT_TRUE(Shows());
    ASSERT_TRUE(Shows());
    EXPECT_EQ(m_Server.RequestCount("/picture"), 1);
    EXPECT_TRUE(files->m_Writers.empty());
    ASSERT_EQ(files->m_CacheWriters.size(), 1u);
    EXPECT_NE(files->m_CacheWriters[0], std::this_thread::get_id());
    ASSERT_EQ(files->m_Readers.size(), 1u);
    EXPECT_NE(files->m_Readers[0], std::this_thread::get_id());
}

// A list is read on the picture queue's thread, so that a long one holds no frame, and no list past its bound is
// read: the list that is taken stays.
TEST_F(CrossPromotionShow, AListIsReadAwayFromTheFramesAndWithinItsBound) {
    Publish({Own("Other"), Other()});
    {
        const std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
        Testing::QueueHold hold(*queue);
        Engine::Device().preferences->SetInt(CrossPromotion::PlayerPrefKey_CrossPromotion, 0);
        CrossPromotion::Initialize();
        while (m_Server.RequestCount("/list") == 0 || Engine::Device().http->IsAnyRequestInFlight()) RunFrames();
        RunFrames(3);
        EXPECT_TRUE(CrossPromotion::info().empty());
        EXPECT_TRUE(CrossPromotion::isLoading());
        EXPECT_EQ(m_Server.RequestCount("/picture"), 0);
        hold.LetGo();
    }
    AwaitQuiet();
    EXPECT_EQ(CrossPromotion::info().size(), 2u);
    EXPECT_EQ(m_Opened, 1);

    // Spaces before the list's end pad it to a size.
    const auto padded = [](const json& items, std::size_t size) {
        std::string text = json{{"items", items}}.dump();
        text.insert(text.size() - 1, size - text.size(), ' ');
        return text;
    };
    m_Server.Reply("/list", padded({Own("Other"), Other(), Other()}, CrossPromotionInfo::LargestList));
    Shows();
    EXPECT_EQ(CrossPromotion::info().size(), 3u);
    m_Server.Reply("/list", padded({Own("Other")}, CrossPromotionInfo::LargestList + 1));
    Shows();
    EXPECT_EQ(CrossPromotion::info().size(), 3u);
}

// A list that names new games in time leaves a picture and a version for each that shows. Only those of the games
// that the list names stay, and of those the newest that fit the cache's bound.
TEST_F(CrossPromotionShow, TheCacheKeepsWhatTheListNamesWithinItsBound) {
    const auto game = [this](int number) {
        json item = Other();
        item["name"] = fmt::format("Game{}", number);
        return item;
    };
    const auto cachedFiles = [] {
        std::map<std::string, int> versions;
        std::uintmax_t bytes = 0;
        for (const auto& entry : Engine::Device().files->Entries(CrossPromotion::GetImageSavePath())) {
            versions[entry.name] = Engine::Device().preferences->GetInt(entry.name, -1);
            bytes += entry.bytes;
        }
        EXPECT_LE(bytes, CrossPromotion::LargestCache);
        return versions;
    };
    // Ten of these and a little fill the bound.
    m_Server.Reply("/picture", Testing::PngWith({Testing::PngChunk("teSt", std::string(3 << 20, 'x'))}));
    constexpr int Games = 14;
    json items = json::array({nullptr});
    for (int number = 0; number < Games; ++number) {
        items[0] = Own(game(number)["name"]);
        items.push_back(game(number));
        Publish(items);
        ASSERT_TRUE(Shows()) << number;
    }
    std::map<std::string, int> newest;
    for (int number = Games - 10; number < Games; ++number) newest[fmt::format("Game{}_Standard", number)] = 1;
    EXPECT_EQ(cachedFiles(), newest);
    EXPECT_EQ(Engine::Device().preferences->GetInt("Game0_Standard", -1), -1);

    Publish({Own("Game5"), game(5)});
    ASSERT_TRUE(Shows());
    EXPECT_EQ(cachedFiles(), (std::map<std::string, int>{{"Game5_Standard", 1}}));
    EXPECT_EQ(Engine::Device().preferences->GetInt(fmt::format("Game{}_Standard", Games - 1), -1), -1);

    // A stray file goes, and the setting of its name stays.
    Engine::Device().preferences->SetInt("SoundOnOff", 1);
    ASSERT_TRUE(Engine::Device().files->Write(CrossPromotion::GetImageSavePath("SoundOnOff"), "stray"));
    Publish({Own("Game5"), game(5)});
    ASSERT_TRUE(Shows());
    EXPECT_EQ(cachedFiles(), (std::map<std::string, int>{{"Game5_Standard", 1}}));
    EXPECT_EQ(Engine::Device().preferences->GetInt("SoundOnOff", -1), 1);
}

// A large picture takes a good part of a second to decode, fresh and from the cache, and its cached file several
// milliseconds to read. Here the picture queue's thread is held meanwhile, so that a frame that waited for that work
// would never end, and the deadline would fail the test: the frames go on, and the popup opens once the work is let
// go. Closing the popup while its picture is still to decode lets the picture queue go, and that waits for nothing
// either.
TEST_F(CrossPromotionShow, NoFrameWaitsForAPictureToDecode) {
    const Testing::Deadline deadline(300);
    Publish({Own("Other"), Other()});
    ASSERT_TRUE(Shows());
    // The banner's pictures take the queue too, and are no part of this.
    Find("Banner").SetActive(false);
    m_Server.Reply("/picture", Testing::GreyJpeg(Engine::Bitmap::LargestSide, Engine::Bitmap::LargestSide));
    // Shown again today by chance.
    Get<CrossPromotion>("Promotion").ShowRate = 1;
    Engine::Device().preferences->SetInt(CrossPromotion::PlayerPrefKey_CrossPromotion, Today());
    int version = 1;
    const auto show = [&](bool isNewVersion) {
        if (isNewVersion) {
            json next = Other();
            next["version"] = ++version;
            Publish({Own("Other"), next});
        }
        Find("Promotion/Popup").SetActive(false);
        CrossPromotion::Initialize();
    };
    // Whoever asks for the shared queue gives it work in the same step, so that work is given once the promotion
    // holds the queue as well as the test.
    const auto drawUntilTheWorkIsGiven = [this](const std::shared_ptr<Engine::PictureQueue>& queue) {
        while (queue.use_count() == 1) DrawFrame();
        for (int frame = 0; frame < 3; ++frame) DrawFrame();
    };

    for (const char* from : {"the download", "the cache"}) {
        const bool isDownload = from == std::string_view("the download");
        const int requests = m_Server.RequestCount("/picture");
        const std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
        Testing::QueueHold hold(*queue);
        show(isDownload);
        drawUntilTheWorkIsGiven(queue);
        EXPECT_FALSE(Find("Promotion/Popup").IsActive()) << from;
        hold.LetGo();
        AwaitQuiet();
        EXPECT_TRUE(Find("Promotion/Popup").IsActive()) << from;
        EXPECT_EQ(Get<Engine::RawImage>("Promotion/Popup/Picture").GetTexture()->Width(), 402) << from;
        EXPECT_EQ(m_Server.RequestCount("/picture"), requests + isDownload) << from;
    }

    std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
    Testing::QueueHold hold(*queue);
    show(true);
    drawUntilTheWorkIsGiven(queue);
    const std::weak_ptr<Engine::PictureQueue> watched = queue;
    queue.reset();
    Find("Promotion").SetActive(false);
    DrawFrame();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(hold.IsHolding());
    EXPECT_TRUE(Engine::PictureQueue::IsAnyPictureWaiting());
    hold.LetGo();
    AwaitQuiet();
    EXPECT_FALSE(Find("Promotion/Popup").IsActive());
}

// A screenshot is encoded on the main thread while promotion pictures decode on the picture queue's, and the image
// library's PNG and JPEG calls share its state. Nor does the screenshot wait for the decode.
TEST(PromotionPictureThreads, AScreenshotIsEncodedWhilePicturesDecode) {
    const std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
    const std::string pictures[] = {Testing::GreyJpeg(256, 256), Engine::Bitmap(256, 256).EncodePng()};
    std::vector<std::future<Engine::PictureQueue::Decoded>> decoded;
    for (int picture = 0; picture < 20; ++picture) decoded.push_back(queue->Add(pictures[picture % 2]));
    for (int screenshot = 0; screenshot < 20; ++screenshot) {
        EXPECT_EQ(Engine::Bitmap::Decode(Engine::Bitmap(64, 32).EncodePng())->Width(), 64);
    }
    for (std::future<Engine::PictureQueue::Decoded>& each : decoded) EXPECT_EQ(each.get()->Width(), 256);

    // The decoder of the largest picture keeps the image library for a quarter of a second. Here the decodes' turn is
    // held, so that an encode that waited for it would never end, and the deadline would fail the test.
    const Engine::Bitmap screen(540, 960, {20, 40, 60, 255});
    std::string encoded;
    {
        const Testing::Deadline deadline(120);
        const Testing::DecodeHold held;
        encoded = screen.EncodePng();
    }
    EXPECT_EQ(Engine::Bitmap::Decode(encoded)->At(539, 959), (Engine::Pixel{20, 40, 60, 255}));
}

TEST(CrossPromotionInfo, AMissingKeyReadsAsEmptyAndAWrongOneRejectsTheList) {
    const CrossPromotionInfo list = CrossPromotionInfo::Parse(R"({"items": [{"name": "A", "version": null}]})");
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].version, 0);
    EXPECT_FALSE(list.items[0].enable_GooglePlay);
    EXPECT_EQ(list.items[0].targetProductName(), "");
    EXPECT_TRUE(CrossPromotionInfo::Parse("{}").items.empty());

    for (const char* broken :
         {"", "[]", "not json", R"({"items": {}})", R"({"items": [1]})", R"({"items": [{"name": 5}]})",
          R"({"items": [{"version": 1e20}]})", R"({"items": [{"enable_GooglePlay": "yes"}]})"}) {
        EXPECT_ANY_THROW(CrossPromotionInfo::Parse(broken)) << broken;
    }

    const Item missing = list.GetItem("B");
    EXPECT_EQ(missing.name, "B");
    EXPECT_TRUE(missing.enable_GooglePlay && missing.enable_AppStore && missing.enable_OneStore);
    EXPECT_EQ(missing.targetProductName(), "");
}

// A list from outside may hold anything. Its names reach the popup's layout and the preference keys, so they are cut
// to what every real name fits, on a character's boundary.
TEST(CrossPromotionInfo, WhatAListHoldsIsBoundedAsItIsRead) {
    const auto times = [](const std::string& text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    const std::string hangul = "\xea\xb0\x80";  // one character of three bytes
    const std::string longest(CrossPromotionInfo::LongestName, 'x');
    const struct {
        std::string name;
        std::string read;
    } cases[] = {
        {std::string(1950000, 'x'), longest},
        {longest, longest},
        {times(hangul, 70), times(hangul, 64)},
        {"a" + times(hangul, 63) + "tail", "a" + times(hangul, 63)},
        {times("e\xcc\x81", 40), times("e\xcc\x81", 32)},  // a letter and its accent are two characters
    };
    for (const auto& each : cases) {
        const json item = {{"name", each.name},
                           {"targetProductName_GooglePlay", each.name},
                           {"targetProductName_AppStore", each.name},
                           {"targetProductName_OneStore", each.name}};
        const CrossPromotionInfo list = CrossPromotionInfo::Parse(json{{"items", {item}}}.dump());
        const Item& read = list.items.at(0);
        EXPECT_EQ(read.name, each.read) << each.name.size();
        for (const std::string* target :
             {&read.targetProductName_GooglePlay, &read.targetProductName_AppStore, &read.targetProductName_OneStore})
            EXPECT_EQ(*target, each.read) << each.name.size();
    }

    const std::string url = "https://example.com/?id=" + std::string(CrossPromotionInfo::LongestUrl, 'u');
    for (const std::size_t length : {CrossPromotionInfo::LongestUrl, CrossPromotionInfo::LongestUrl + 1}) {
        const std::string address = url.substr(0, length);
        json item;
        for (const char* key : {"imageUrl", "imageUrlBanner", "urlAppStore", "urlGooglePlay", "urlOneStore"})
            item[key] = address;
        const Item read = CrossPromotionInfo::Parse(json{{"items", {item}}}.dump()).items.at(0);
        const std::string expected = length <= CrossPromotionInfo::LongestUrl ? address : "";
        for (const std::string* each :
             {&read.imageUrl, &read.imageUrlBanner, &read.urlAppStore, &read.urlGooglePlay, &read.urlOneStore})
            EXPECT_EQ(*each, expected) << length;
    }

    // The list's number of items is bounded by its download alone.
    json many = json::array();
    for (int number = 0; number < 1000; ++number) many.push_back({{"name", fmt::format("Game{}", number)}});
    const CrossPromotionInfo list = CrossPromotionInfo::Parse(json{{"items", many}}.dump());
    ASSERT_EQ(list.items.size(), 1000u);
    EXPECT_EQ(list.items.back().name, "Game999");
}

// A server may add members of its own to an item, to a few levels; a list nested deeper is refused as a broken one is,
// wherever it goes deep.
TEST(CrossPromotionInfo, AListNestedTooDeepIsRefused) {
    const auto nested = [](int levels) { return std::string(levels, '[') + "\"]\"" + std::string(levels, ']'); };
    const struct {
        std::string list;
        bool read;
    } cases[] = {
        {R"({"items": [{"name": "A", "notes": )" + nested(5) + "}]}", true},
        {R"({"items": [{"name": "A", "notes": )" + nested(6) + "}]}", false},
        {R"({"items": [{"name": "A"}], "notes": )" + nested(70000) + "}", false},
        {R"({"items": [{"name": "A"}, )" + nested(70000) + "]}", false},
    };
    for (const auto& each : cases) {
        if (each.read) {
            EXPECT_EQ(CrossPromotionInfo::Parse(each.list).items.at(0).name, "A") << each.list.substr(0, 60);
        } else {
            EXPECT_THROW(CrossPromotionInfo::Parse(each.list), std::runtime_error) << each.list.substr(0, 60);
        }
    }
}

TEST(CrossPromotionInfo, ANameThatCouldLeaveTheCacheFolderIsNeverCached) {
    const struct {
        const char* name;
        Kind kind;
        const char* file;
    } cases[] = {
        {"Other", Kind::Standard, "Other_Standard"},
        {"Other", Kind::Banner, "Other_Banner"},
        {"..", Kind::Standard, ".._Standard"},
        {"../Up", Kind::Standard, ""},
        {"/etc/x", Kind::Banner, ""},
        {"a\\b", Kind::Standard, ""},
        {"line\nbreak", Kind::Standard, ""},
        {"Other", Kind(2), ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(CrossPromotion::GetSavedImageFileName(Item(each.name), each.kind), each.file) << each.name;
    }
}

}  // namespace
}  // namespace Zentri
