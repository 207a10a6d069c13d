#include "framework/services/promotion/CrossPromotion.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/render/PictureCheck.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/text/StringExtensions.h"
#include "framework/core/time/DateTime.h"
#include "framework/services/ClickBinding.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/device/LinkPolicy.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Preferences.h"

namespace Zentri {
namespace {

using Engine::Application;
using Engine::Device;
using namespace RoutineRunnerExtension;

constexpr int NoVersion = -1;

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

// `response` must outlive the routine.
Engine::Routine CoDownload(std::string url, Platform::HttpResponse& response, Platform::HttpLimits limits = {}) {
    const std::unique_ptr<Platform::HttpRequest> request = Device().http->Get(url, limits);
    while (!request->IsDone()) co_await Engine::NextFrame();
    response = request->Response();
}

// The frames go on while the picture queue's thread does the work. `result` must outlive the routine.
template <class Result>
Engine::Routine CoReady(std::future<Result>& result) {
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await Engine::NextFrame();
}

// Made outside the routines, since g++ 12 mishandles captures with destructors inside a co_await expression.
std::future<std::optional<std::string>> ReadOnPictureThread(Engine::PictureQueue& queue, std::string file) {
    return queue.Run([files = Device().files, file = std::move(file)] {
        return files->ReadAtMost(file, Engine::PictureCheck::LargestFile);
    });
}

std::future<bool> WriteOnPictureThread(Engine::PictureQueue& queue, std::string file, std::string bytes) {
    return queue.Run([files = Device().files, file = std::move(file), bytes = std::move(bytes)] {
        return files->WriteCache(file, bytes);
    });
}

// A list of many items takes a while to read, and no frame waits for it.
std::future<CrossPromotionInfo> ParseOnPictureThread(Engine::PictureQueue& queue, std::string json) {
    return queue.Run([json = std::move(json)] { return CrossPromotionInfo::Parse(json); });
}

// The files of the folder that are not listed, and the oldest of those listed that do not fit in the cache's bounds.
std::future<std::vector<std::string>> UnwantedOnPictureThread(Engine::PictureQueue& queue, std::string folder,
                                                              std::vector<CrossPromotion::Item> items) {
    return queue.Run([files = Device().files, folder = std::move(folder), items = std::move(items)] {
        std::set<std::string> listed;
        for (const CrossPromotion::Item& item : items) {
            using enum CrossPromotion::ImageKind;
            for (const CrossPromotion::ImageKind kind : {Standard, Banner})
                listed.insert(CrossPromotion::GetSavedImageFileName(item, kind));
        }
        std::vector<Platform::Files::Entry> entries = files->Entries(folder);
        std::ranges::sort(entries, std::ranges::greater(), &Platform::Files::Entry::written);
        std::uintmax_t kept = 0;
        std::size_t keptFiles = 0;
        std::vector<std::string> unwanted;
        bool isFull = false;
        for (const Platform::Files::Entry& entry : entries) {
            if (!listed.contains(entry.name)) {
                unwanted.push_back(entry.name);
            } else if (isFull || entry.bytes > CrossPromotion::LargestCache - kept ||
                       keptFiles == CrossPromotion::MostCachedPictures) {
                unwanted.push_back(entry.name);
                isFull = true;
            } else {
                kept += entry.bytes;
                ++keptFiles;
            }
        }
        return unwanted;
    });
}

std::future<void> RemoveOnPictureThread(Engine::PictureQueue& queue, std::string folder,
                                        std::vector<std::string> names) {
    return queue.Run([files = Device().files, folder = std::move(folder), names = std::move(names)] {
        for (const std::string& name : names) files->Remove(folder + '/' + name);
    });
}

// Bytes that the check refuses never reach a decoder; the rest are decoded, and shrunk to what is shown, on the
// picture queue's thread. `picture` and `error` must outlive the routine, and are left alone unless it fails.
Engine::Routine CoDecode(std::string bytes, int shownSide, CrossPromotion::Picture& picture, std::string& error) {
    if (const std::string_view refusal = Engine::PictureCheck::Refusal(bytes); !refusal.empty()) {
        error = refusal;
        co_return;
    }
    // The queue drops what is left when no one holds it.
    const std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
    std::future<Engine::PictureQueue::Decoded> decoded = queue->Add(std::move(bytes), shownSide);
    co_await CoReady(decoded);
    if (std::optional<Engine::Bitmap> bitmap = decoded.get()) {
        picture = std::make_shared<Engine::Texture>(std::move(*bitmap));
    } else {
        error = "the image is broken";
    }
}

bool IsSuccess(const Platform::HttpResponse& response) {
    return response.result == Platform::HttpResponse::Result::Success;
}

bool IsVersionSaved(const std::string& name, int version) {
    return Device().preferences->GetInt(name, NoVersion) == version;
}

}  // namespace

const std::string& CrossPromotion::CONFIG_URL() {
    return Application::Setting("promotionUrl");
}

void CrossPromotion::Initialize() {
    DebugEmpty::LogFormat("CrossPromotion.Initialize({0}) - started", CONFIG_URL());
    onInitialize.Call(CONFIG_URL());
}

int CrossPromotion::CrossPromotionDay() {
    return Device().preferences->GetInt(PlayerPrefKey_CrossPromotion);
}

void CrossPromotion::SetCrossPromotionDay(int day) {
    Device().preferences->SetInt(PlayerPrefKey_CrossPromotion, day);
}

std::string CrossPromotion::GetImageSavePath() {
    return Device().files->DataFolder() + '/' + CROSS_IMAGE_PATH;
}

std::string CrossPromotion::GetImageSavePath(const std::string& name) {
    return GetImageSavePath() + '/' + name;
}

std::string CrossPromotion::GetSavedImageFileName(const Item& item, ImageKind kind) {
    const std::string_view kindName = Engine::EnumName(kind);
    const bool isPlain = item.name.find_first_of("/\\") == std::string::npos && !HasControlCharacter(item.name);
    return isPlain && !kindName.empty() ? item.name + '_' + std::string(kindName) : "";
}

void CrossPromotion::FollowLink(const Item& item, const std::string& url) {
    if (!OpenLink(url)) return;
    AnalyticsManager::Analytics::LogEvent(EventClickCross,
                                          {{ParameterCrossName, item.name}, {ParameterCrossUrl, item.urlGooglePlay}});
}

void CrossPromotion::ShowTexture(Engine::RawImage& image, ImageKind kind) const {
    image.SetTexture(GetTexture(kind));
    image.SetEnabled(image.GetTexture() != nullptr);
}

void CrossPromotion::ShowCrossPromotion(const std::string& szConfigUrl) {
    DebugEmpty::LogFormat("CrossPromotion.ShowCrossPromotion({0}) - started", szConfigUrl);
    const int day = DateTime::UtcNow().Day();
    if (CrossPromotionDay() != day) {
        SetCrossPromotionDay(day);
    } else if (Engine::Random::Cosmetic().Value() > ShowRate) {
        return;
    }
    LoadConfig(szConfigUrl, {this, &CrossPromotion::Show});
}

CrossPromotion::Picture CrossPromotion::GetTexture(ImageKind kind) const {
    if (kind == ImageKind::Standard) return m_texCrossItem;
    return kind == ImageKind::Banner ? m_texCrossItem_Banner : nullptr;
}

void CrossPromotion::SetTexture(ImageKind kind, Picture texture) {
    if (kind == ImageKind::Standard) {
        m_texCrossItem = std::move(texture);
    } else if (kind == ImageKind::Banner) {
        m_texCrossItem_Banner = std::move(texture);
    }
}

int CrossPromotion::ShownSide(const Engine::RawImage& image) {
    const Engine::Canvas* canvas = image.Owner().GetComponentInParent<Engine::Canvas>();
    const Engine::Vector2 size = image.GetRectTransform().Size() * (canvas ? canvas->ScaleFactor() : 1.0f);
    return std::clamp(Engine::Truncate(std::ceil(std::max(size.x, size.y))), 1, LargestShownSide);
}

Engine::Routine CrossPromotion::CoLoadImage(Item item, ImageKind kind, EventEx::On<ImageKind> onSuccess,
                                            OnFailed onFailed, int shownSide) {
    // A banner button runs this routine too, and may outlive the popup.
    const Engine::Handle<CrossPromotion> self = this;
    SetTexture(kind, nullptr);
    const std::string url = kind == ImageKind::Standard ? item.imageUrl : item.imageUrlBanner;
    if (url.empty()) co_return onFailed("url is empty");

    Picture picture;
    std::string error;
    std::optional<std::string> saved;
    co_await CoReadSavedImage(item, kind, saved);
    if (saved) {
        co_await CoDecode(std::move(*saved), shownSide, picture, error);
        if (!picture) ForgetSavedImage(item, kind, error);
    }
    if (!picture) {
        Platform::HttpResponse response;
        co_await CoDownload(url, response, {.bytes = Engine::PictureCheck::LargestFile});
        error = response.error;
        if (IsSuccess(response)) co_await CoDecode(response.body, shownSide, picture, error);
        if (!picture) {
            DebugEmpty::LogErrorFormat("CrossPromotion.CoLoadImage({0}) is failed! - {1}", item.name, error);
            co_return onFailed(error);
        }
        DebugEmpty::LogFormat("CrossPromotion.CoLoadImage({0}) is success", item.name);
        co_await CoSaveImage(std::move(response.body), item, kind);
        // The preference store writes the version at the end of that frame, and the picture reaches the graphics card
        // in the next, so that no frame does both.
        co_await Engine::NextFrame();
    }
    if (!self) co_return;
    SetTexture(kind, std::move(picture));
    onSuccess(kind);
}

void CrossPromotion::Describe(Engine::Description& d) {
    d.Required("m_objPopup", m_objPopup);
    d.Required("m_txtCrossGame", m_txtCrossGame);
    d.Required("ImgCrossGame", ImgCrossGame);
    d.Field("m_btnCrossLink", m_btnCrossLink);
    d.Field("m_szCampaignSource", m_szCampaignSource);
    d.Field("m_szCampaignMedium", m_szCampaignMedium);
    d.Field("ShowRate", ShowRate);
    d.Handler("OnClickCrossLink", &CrossPromotion::OnClickCrossLink);
    d.Handler("OnClickClose", &CrossPromotion::OnClickClose);
}

void CrossPromotion::OnStart() {
    m_objPopup->SetActive(false);
    onInitialize.Add({this, &CrossPromotion::ShowCrossPromotion});
}

// The downloads end here, and marks that stayed would refuse every later show.
void CrossPromotion::OnDisable() {
    for (const Slot& slot : {m_coConfig, m_coImage}) {
        if (slot) slot->StopCo();
    }
    s_szLoadingConfigUrl.clear();
    s_szLoadingCrossName.clear();
}

void CrossPromotion::OnDestroy() {
    SceneSingleton::OnDestroy();
    onInitialize.Delete({this, &CrossPromotion::ShowCrossPromotion});
}

void CrossPromotion::LoadConfig(const std::string& url, const EventEx::On<>& onLoaded) {
    if (!IsActiveAndEnabled() || (IsRunning(m_coConfig) && s_szLoadingConfigUrl == url)) return;
    s_szLoadingConfigUrl = url;
    SafeStopCo(*this, m_coConfig);
    SafeStartCo(*this, m_coConfig, CoGetRequest(url, onLoaded, nullptr), [] { s_szLoadingConfigUrl.clear(); });
}

Engine::Routine CrossPromotion::CoGetRequest(std::string uri, EventEx::On<> onSuccess, OnFailed onFailed) {
    if (uri.empty()) co_return onFailed("url is empty");
    Platform::HttpResponse response;
    co_await CoDownload(uri, response, {.bytes = CrossPromotionInfo::LargestList});

    const std::string page = StringExtensions::GetFileNameFromUrl(uri);
    if (!IsSuccess(response)) {
        DebugEmpty::LogErrorFormat("{0}: Error: {1}", page, response.error);
        co_return onFailed(response.error);
    }
    DebugEmpty::LogFormat("{0}:\nReceived: {1}", page, response.body);
    if (response.body.empty()) co_return onFailed("json is empty");
    const std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
    std::future<CrossPromotionInfo> parsed = ParseOnPictureThread(*queue, std::move(response.body));
    co_await CoReady(parsed);
    try {
        s_info = parsed.get();
    } catch (const std::exception& error) {
        co_return onFailed(error.what());
    }
    onSuccess();
    co_await CoTidyCache();
}

void CrossPromotion::Show() {
    const std::string target = s_info.GetItem(Application::Setting("productName")).targetProductName();
    if (target.empty() || target == s_szLoadingCrossName) return;
    s_szLoadingCrossName = target;
    m_currentCrossItem = s_info.GetItem(target);
    m_szReferrerUrl =
        m_currentCrossItem.GetReferrerUrl(m_szCampaignSource, m_szCampaignMedium, Application::Setting("packageId"));
    m_txtCrossGame->SetText(m_currentCrossItem.name);
    BindClick(m_btnCrossLink, *this, "OnClickCrossLink", OtherListeners::Remove);

    SafeStopCo(*this, m_coImage);
    SafeStartCo(*this, m_coImage,
                CoLoadImage(m_currentCrossItem, ImageKind::Standard, {this, &CrossPromotion::OnImageLoaded}, nullptr,
                            ShownSide(*ImgCrossGame)),
                [] { s_szLoadingCrossName.clear(); });
}

void CrossPromotion::OnImageLoaded(ImageKind kind) {
    ShowTexture(*ImgCrossGame, kind);
    m_objPopup->SetActive(true);
    onOpenedCrossPromotion.Call();
}

Engine::Routine CrossPromotion::CoReadSavedImage(Item item, ImageKind kind, std::optional<std::string>& bytes) {
    const std::string name = GetSavedImageFileName(item, kind);
    if (name.empty() || !IsVersionSaved(name, item.version)) co_return;

    const std::string folder = GetImageSavePath();
    const std::string file = GetImageSavePath(name);
    if (Device().files->List(folder).empty()) {
        DebugEmpty::LogFormat("CrossPromotion.CoLoadSavedImage({0}) is failed! path({1}) is not exist", name, folder);
    } else if (!Device().files->Exists(file)) {
        DebugEmpty::LogFormat("CrossPromotion.CoLoadSavedImage({0}) is failed! file({1}) is not exist", name, file);
    } else {
        // A file near the largest takes several milliseconds to read.
        const std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
        std::future<std::optional<std::string>> read = ReadOnPictureThread(*queue, file);
        co_await CoReady(read);
        bytes = read.get();
        if (!bytes) ForgetSavedImage(item, kind, "the file cannot be read, or is larger than a picture may be");
        co_return;
    }
    // Without its version, the next download takes the lost file's place.
    Device().preferences->DeleteKey(name);
}

// A cached file is outside bytes too: one that fails is not tried again at every start.
void CrossPromotion::ForgetSavedImage(const Item& item, ImageKind kind, const std::string& error) {
    const std::string name = GetSavedImageFileName(item, kind);
    DebugEmpty::LogFormat("CrossPromotion.CoLoadSavedImage({0}) is failed! - {1}", name, error);
    Device().preferences->DeleteKey(name);
    Device().files->Remove(GetImageSavePath(name));
}

// The cache is no progress, so its write does not wait for the disk, and takes the picture queue's thread: a large
// file costs several milliseconds even so. A file torn by a power cut is refused by the check or the decoder at the
// next show, forgotten, and fetched again.
Engine::Routine CrossPromotion::CoSaveImage(std::string bytes, Item item, ImageKind kind) {
    const std::string name = GetSavedImageFileName(item, kind);
    if (bytes.empty() || name.empty() || IsVersionSaved(name, item.version)) co_return;
    const std::string file = GetImageSavePath(name);
    const std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
    std::future<bool> written = WriteOnPictureThread(*queue, file, std::move(bytes));
    co_await CoReady(written);
    if (!written.get()) {
        co_return DebugEmpty::LogErrorFormat("CrossPromotion.SaveImage({0}) is failed! path = {1}, error = {2}", name,
                                             file, "the file cannot be written");
    }
    Device().preferences->SetInt(name, item.version);
    DebugEmpty::LogFormat("CrossPromotion.SaveImage({0}) is success.", name);
    co_await CoTidyCache();
}

// The versions go first: a file whose removal is cut short has no version, and is never read, and the next tidying
// finds it again.
Engine::Routine CrossPromotion::CoTidyCache() {
    const std::shared_ptr<Engine::PictureQueue> queue = Engine::PictureQueue::Shared();
    std::future<std::vector<std::string>> unwanted = UnwantedOnPictureThread(*queue, GetImageSavePath(), s_info.items);
    co_await CoReady(unwanted);
    std::vector<std::string> names = unwanted.get();
    // Only a picture's name is the key of its version; a stray file of another name leaves every setting alone.
    for (const std::string& name : names) {
        if (name.ends_with("_Standard") || name.ends_with("_Banner")) Device().preferences->DeleteKey(name);
    }
    std::future<void> removed = RemoveOnPictureThread(*queue, GetImageSavePath(), std::move(names));
    co_await CoReady(removed);
}

}  // namespace Zentri
