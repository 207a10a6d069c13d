#include "framework/services/promotion/CrossPromotionInfo.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Application.h"
#include "engine/scene/Random.h"
#include "framework/core/text/Format.h"

namespace Zentri {
namespace {

using Json = nlohmann::json;
using Item = CrossPromotionInfo::Item;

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

Item ReadItem(const Json& json) {
    Item item;
    Read(json, "name", item.name);
    item.version = ReadVersion(json);
    Read(json, "imageUrl", item.imageUrl);
    Read(json, "imageUrlBanner", item.imageUrlBanner);
    Read(json, "urlAppStore", item.urlAppStore);
    Read(json, "urlGooglePlay", item.urlGooglePlay);
    Read(json, "urlOneStore", item.urlOneStore);
    Read(json, "enable_GooglePlay", item.enable_GooglePlay);
    Read(json, "targetProductName_GooglePlay", item.targetProductName_GooglePlay);
    Read(json, "enable_AppStore", item.enable_AppStore);
    Read(json, "targetProductName_AppStore", item.targetProductName_AppStore);
    Read(json, "enable_OneStore", item.enable_OneStore);
    Read(json, "targetProductName_OneStore", item.targetProductName_OneStore);
    return item;
}

}  // namespace

CrossPromotionInfo CrossPromotionInfo::Parse(std::string_view json) {
    const Json root = Json::parse(json);
    CrossPromotionInfo info;
    if (const Json* items = Member(root, "items")) {
        for (const Json& item : items->get_ref<const Json::array_t&>()) info.items.push_back(ReadItem(item));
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
