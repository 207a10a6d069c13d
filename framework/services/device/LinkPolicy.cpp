/*
 * Decides whether an address may leave the game and hands it to the device if so. OpenLink drops
 * an empty address, puts the rest through IsOpenableLink and calls the device's link service only
 * for those that pass. A refusal and a failed opening are logged in different words, but both
 * return false, so a caller cannot tell them apart.
 */
#include "framework/services/device/LinkPolicy.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/Application.h"
#include "framework/core/DebugEmpty.h"
#include "platform/Links.h"

namespace Zentri {
namespace {

// These stay in lower case, since IsOpenableScheme lowers only the letters of the link's own
// scheme before it compares.
constexpr std::string_view OpenableSchemes[] = {"http", "https", "market", "itms-apps", "onestore", "fb", "instagram"};
constexpr std::size_t LoggedLength = 200;

bool IsControl(unsigned char c) {
    return c < ' ' || c == 0x7f;
}

// The unsigned parameter matters: a negative char given to std::isalnum is undefined behaviour.
bool IsSchemeLetter(unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
}

bool IsOpenableScheme(std::string_view scheme) {
    return std::ranges::any_of(OpenableSchemes, [scheme](std::string_view openable) {
        return std::ranges::equal(scheme, openable,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
    });
}

// A refused link may hold anything, so the log line shows its control characters as codes and stops in time.
std::string ForLog(std::string_view url) {
    std::string shown;
    for (const unsigned char c : url.substr(0, LoggedLength)) {
        // A line break becomes \x0a, so a link cannot start a log line of its own.
        shown += IsControl(c) ? fmt::format("\\x{:02x}", c) : std::string(1, static_cast<char>(c));
    }
    if (url.size() > LoggedLength) shown += "...";
    return shown;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url.front()))) return false;
    if (std::ranges::any_of(url, IsControl)) return false;
    const auto schemeEnd = std::ranges::find_if_not(url, IsSchemeLetter);
    const std::string_view scheme(url.begin(), schemeEnd);
    return url.substr(scheme.size()).starts_with("://") && IsOpenableScheme(scheme);
}

bool OpenLink(const std::string& url) {
    if (url.empty()) return false;
    if (!IsOpenableLink(url)) {
        DebugEmpty::LogWarningFormat("the link \"{0}\" is not opened: only web, store and social links are",
                                     ForLog(url));
        return false;
    }
    if (Engine::Device().links->Open(url)) return true;
    DebugEmpty::LogWarningFormat("the link \"{0}\" could not be opened", ForLog(url));
    return false;
}

}  // namespace Zentri
