#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/components/SceneSingleton.h"
#include "framework/core/events/EventEx.h"
#include "framework/core/routines/RoutineRunner.h"
#include "framework/services/promotion/CrossPromotionInfo.h"

namespace Engine {
class Button;
class RawImage;
class Text;
class Texture;
}  // namespace Engine

namespace Zentri {

// Once a day, shows the game that the downloaded list has this one promote. Images are cached by their version, and
// decoded away from the main thread, fresh or cached, so that no frame waits for one.
class CrossPromotion : public SceneSingleton<CrossPromotion> {
public:
    enum class ImageKind { Standard, Banner };

    using Item = CrossPromotionInfo::Item;
    using Picture = std::shared_ptr<const Engine::Texture>;
    using OnFailed = EventEx::On<std::string>;

    // The popup shows its picture in a square of 536 units on the 720 units of the canvas's width, and the banner in
    // 352 x 88, so not even a phone of twice that width shows one over 1072 pixels. A picture is shrunk as it is
    // decoded to what its image shows on this screen, and never kept larger than this.
    static constexpr int LargestShownSide = 1024;
    static constexpr char CROSS_IMAGE_PATH[] = "CrossImage";
    // The cache folder keeps only the pictures of the items that the last list names, and of those the newest that
    // fit in this many bytes: eight of the largest, and a good hundred of the usual size.
    static constexpr std::uintmax_t LargestCache = 32 << 20;
    // Nor more than this many, however long the list: each keeps its version in the preference store. The maker has a
    // handful of games, and a picture and a banner of 32 of them fit.
    static constexpr std::size_t MostCachedPictures = 64;
    static constexpr char PlayerPrefKey_CrossPromotion[] = "CrossPromotion";
    static constexpr char EventClickCross[] = "CROSS_PROMOTION_CLICKED";
    static constexpr char ParameterCrossName[] = "CROSS_PROMOTION_NAME";
    static constexpr char ParameterCrossUrl[] = "CROSS_PROMOTION_URL";

    // With the list's address.
    static inline EventEx::Type<std::string> onInitialize;
    static inline EventEx::Type<> onOpenedCrossPromotion;

    Engine::Handle<Engine::SceneObject> m_objPopup;
    Engine::Handle<Engine::Text> m_txtCrossGame;
    Engine::Handle<Engine::RawImage> ImgCrossGame;
    Engine::Handle<Engine::Button> m_btnCrossLink;
    std::string m_szCampaignSource = "CrossPromotion";
    std::string m_szCampaignMedium = "popup";
    // The chance of showing again on the same day.
    float ShowRate = 0;

    static const std::string& CONFIG_URL();
    // Asks the scene's popup to show.
    static void Initialize();
    static bool isLoading() { return !s_szLoadingConfigUrl.empty() || !s_szLoadingCrossName.empty(); }
    static const std::vector<Item>& info() { return s_info.items; }

    // The UTC day of the month on which it last showed.
    static int CrossPromotionDay();
    static void SetCrossPromotionDay(int day);

    static std::string GetImageSavePath();
    static std::string GetImageSavePath(const std::string& name);
    // Empty, and so never cached, for a name that could lead out of the folder.
    static std::string GetSavedImageFileName(const Item& item, ImageKind kind);

    // What the popup and the banner share. A link that leads neither to the web nor to a store is not followed.
    static void FollowLink(const Item& item, const std::string& url);
    void ShowTexture(Engine::RawImage& image, ImageKind kind) const;

    void ShowCrossPromotion(const std::string& szConfigUrl);
    void OnClickCrossLink() { FollowLink(m_currentCrossItem, m_szReferrerUrl); }
    void OnClickClose() { m_objPopup->SetActive(false); }

    Picture GetTexture(ImageKind kind) const;
    void SetTexture(ImageKind kind, Picture texture);
    // The longer side of the image's rectangle in pixels at its canvas's present scale, rounded up and at most
    // LargestShownSide: what a picture for it needs. On a 540-pixel-wide screen the popup's is about 400.
    static int ShownSide(const Engine::RawImage& image);
    // `shownSide` is that of the image that will show the picture.
    Engine::Routine CoLoadImage(Item item, ImageKind kind, EventEx::On<ImageKind> onSuccess, OnFailed onFailed,
                                int shownSide = LargestShownSide);

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadConfig(const std::string& url, const EventEx::On<>& onLoaded);
    static Engine::Routine CoGetRequest(std::string uri, EventEx::On<> onSuccess, OnFailed onFailed);
    void Show();
    void OnImageLoaded(ImageKind kind);
    // The cached file's bytes when its version is the item's, read on the picture queue's thread. One that cannot be
    // read, or is larger than a picture may be, is forgotten unread. `bytes` must outlive the routine.
    static Engine::Routine CoReadSavedImage(Item item, ImageKind kind, std::optional<std::string>& bytes);
    static void ForgetSavedImage(const Item& item, ImageKind kind, const std::string& error);
    static Engine::Routine CoSaveImage(std::string bytes, Item item, ImageKind kind);
    // Drops the cached pictures, and their versions, that the list no longer names or that LargestCache and
    // MostCachedPictures have no room for, the oldest first.
    static Engine::Routine CoTidyCache();

    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline std::string s_szLoadingConfigUrl;
    static inline std::string s_szLoadingCrossName;
    static inline CrossPromotionInfo s_info;

    Item m_currentCrossItem;
    Picture m_texCrossItem;
    Picture m_texCrossItem_Banner;
    RoutineRunnerExtension::Slot m_coConfig;
    RoutineRunnerExtension::Slot m_coImage;
    std::string m_szReferrerUrl;
};

}  // namespace Zentri
