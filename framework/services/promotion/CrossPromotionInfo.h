#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zentri {

// The downloaded list of the maker's games, this one included. Nothing in it is to be trusted.
struct CrossPromotionInfo {
    static constexpr char REFERRER_URL[] = "&referrer=utm_source%3D{0}%26utm_medium%3D{1}%26utm_campaign%3D{2}";
    // In characters: a game's name shows on the popup, and names its cached files. Every real one fits.
    static constexpr std::size_t LongestName = 64;
    // In bytes. A longer address is dropped rather than cut, since a cut one leads elsewhere.
    static constexpr std::size_t LongestUrl = 2048;
    // What a list's download may bring. A list names a studio's games, a few hundred bytes each; a page of this size
    // holds hundreds of them, and its parse takes a few megabytes, where one of many megabytes of empty items would
    // take hundreds.
    static constexpr std::size_t LargestList = 256 << 10;

    struct Item {
        std::string name;
        int version = 0;  // of its images
        std::string imageUrl;
        std::string imageUrlBanner;
        std::string urlAppStore;
        std::string urlGooglePlay;  // has a query already, which the referrer extends
        std::string urlOneStore;
        bool enable_GooglePlay = false;
        std::string targetProductName_GooglePlay;
        bool enable_AppStore = false;
        std::string targetProductName_AppStore;
        bool enable_OneStore = false;
        std::string targetProductName_OneStore;

        Item() = default;
        // Stands for a game that the list lacks.
        explicit Item(std::string szName)
            : name(std::move(szName)), enable_GooglePlay(true), enable_AppStore(true), enable_OneStore(true) {}

        // The game that this one promotes.
        std::string targetProductName() const { return enable_GooglePlay ? targetProductName_GooglePlay : ""; }
        const std::string& marketUrl() const { return urlGooglePlay; }
        std::string GetReferrerUrl(std::string_view campaignSource, std::string_view campaignMedium,
                                   std::string_view campaignContent) const {
            return GenerateReferrerUrl(urlGooglePlay, campaignSource, campaignMedium, campaignContent);
        }
    };

    std::vector<Item> items;

    // Throws for a text that is no such list. A missing key reads as empty, 0 or false. Every item is taken, wherever
    // this game's own lies; LargestList bounds their number, and what they leave behind is bounded where the
    // pictures are cached. A name is cut after LongestName characters and an address over LongestUrl reads as empty,
    // so that a list from outside never sends a long text to layout, nor a long key to the preferences.
    static CrossPromotionInfo Parse(std::string_view json);
    static std::string GenerateReferrerUrl(std::string_view marketUrl, std::string_view campaignSource,
                                           std::string_view campaignMedium, std::string_view campaignContent);

    Item GetItem(const std::string& szName) const;
    // Another game that has a banner, or an item without a name.
    Item GetItem_RandomBanner() const;
};

}  // namespace Zentri
