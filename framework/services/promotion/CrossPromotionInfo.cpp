#include "framework/services/promotion/CrossPromotionInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Application.h"
#include "engine/scene/Random.h"
#include "framework/core/text/Format.h"
#include "platform/JsonDepth.h"

namespace Zentri {
namespace {

using Json = nlohmann::json;
using Item = CrossPromotionInfo::Item;

// The list is an object whose items are objects of texts, numbers and flags. Its server may add members, which are
// passed over, so a few levels are allowed; a list nested deeper is refused before the parser builds it.
constexpr std::size_t MostDepth = 8;

// Null when the key is missing or holds null.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) throw std::runtime_error("expected an object");
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

template <class T>
void Read(const Json& object, const char* key, T& value) {
    if (const Json* member = Member(object, key)) member->get_to(value);
}

int ReadVersion(const Json& object) {
    double version = 0;
    Read(object, "version", version);
    if (std::abs(version) > std::numeric_limits<int>::max()) throw std::runtime_error("a version is out of range");
    return static_cast<int>(version);
}

// Cut before the first byte of the character past the longest, so that no character is split.
void ReadName(const Json& object, const char* key, std::string& name) {
    Read(object, key, name);
    std::size_t characters = 0;
    const auto past = std::ranges::find_if(
        name, [&](unsigned char c) { return (c & 0xc0) != 0x80 && ++characters > CrossPromotionInfo::LongestName; });
    name.erase(past, name.end());
}

void ReadUrl(const Json& object, const char* key, std::string& url) {
    Read(object, key, url);
    if (url.size() > CrossPromotionInfo::LongestUrl) url.clear();
}

Item ReadItem(const Json& json) {
    Item item;
    ReadName(json, "name", item.name);
    item.version = ReadVersion(json);
    ReadUrl(json, "imageUrl", item.imageUrl);
    ReadUrl(json, "imageUrlBanner", item.imageUrlBanner);
    ReadUrl(json, "urlAppStore", item.urlAppStore);
    ReadUrl(json, "urlGooglePlay", item.urlGooglePlay);
    ReadUrl(json, "urlOneStore", item.urlOneStore);
    Read(json, "enable_GooglePlay", item.enable_GooglePlay);
    ReadName(json, "targetProductName_GooglePlay", item.targetProductName_GooglePlay);
    Read(json, "enable_AppStore", item.enable_AppStore);
    ReadName(json, "targetProductName_AppStore", item.targetProductName_AppStore);
    Read(json, "enable_OneStore", item.enable_OneStore);
    ReadName(json, "targetProductName_OneStore", item.targetProductName_OneStore);
    return item;
}

}  // namespace

CrossPromotionInfo CrossPromotionInfo::Parse(std::string_view json) {
    if (!Platform::IsJsonWithin(json, MostDepth)) {
        throw std::runtime_error(fmt::format("the list nests deeper than {} levels", MostDepth));
    }
    const Json root = Json::parse(json);
    CrossPromotionInfo info;
    if (const Json* items = Member(root, "items")) {
        const Json::array_t& listed = items->get_ref<const Json::array_t&>();
        info.items.reserve(listed.size());
        for (const Json& item : listed) info.items.push_back(ReadItem(item));
    }
    return info;
}

std::string CrossPromotionInfo::GenerateReferrerUrl(std::string_view marketUrl, std::string_view campaignSource,
                                                    std::string_view campaignMedium, std::string_view campaignContent) {
    return std::string(marketUrl) + Format(REFERRER_URL, campaignSource, campaignMedium, campaignContent);
}

Item CrossPromotionInfo::GetItem(const std::string& szName) const {
    const auto item = std::ranges::find(items, szName, &Item::name);
    return item == items.end() ? Item(szName) : *item;
}

Item CrossPromotionInfo::GetItem_RandomBanner() const {
    const std::string& ownName = Engine::Application::Setting("productName");
    std::vector<const Item*> candidates;
    for (const Item& item : items) {
        if (!item.imageUrlBanner.empty() && item.name != ownName) candidates.push_back(&item);
    }
    if (candidates.empty()) return Item("");
    // Which banner shows changes only the picture, so the rules' stream is left alone.
    return *candidates[Engine::Random::Cosmetic().Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Zentri
