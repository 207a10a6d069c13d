#include "platform/desktop/Notice.h"

#include <cctype>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <utility>

namespace Platform {
namespace {

std::mutex s_Lock;
std::vector<PlayerNotice> s_Waiting;

constexpr const char* KindNames[] = {"AnotherGame",   "FolderNotWritable", "SavingStopped",
                                     "SavingResumed", "SaveSetAside",      "SaveRestored"};
static_assert(std::size(KindNames) == static_cast<std::size_t>(NoticeKind::Count));

}  // namespace

std::string NoticeTextKey(NoticeKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= std::size(KindNames)) return {};
    // AnotherGame becomes NOTICE_ANOTHER_GAME.
    std::string key = "NOTICE";
    for (const char letter : std::string(KindNames[index])) {
        if (std::isupper(static_cast<unsigned char>(letter))) key += '_';
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return key;
}

void Notice(const std::string& message) {
    std::fprintf(stderr, "tessary: %s\n", message.c_str());
}

void Notice(NoticeKind kind, const std::string& detail, const std::string& message) {
    Notice(message);
    const std::lock_guard lock(s_Lock);
    s_Waiting.push_back({kind, detail});
}

std::vector<PlayerNotice> TakeNotices() {
    const std::lock_guard lock(s_Lock);
    return std::exchange(s_Waiting, {});
}

}  // namespace Platform
