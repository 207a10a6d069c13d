/*
 * Writes messages to stderr and keeps the player's notices in one queue for the whole process,
 * under a lock, until TakeNotices empties it.
 */
#include "platform/desktop/Notice.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform {
namespace {

std::mutex s_Lock;
std::vector<PlayerNotice> s_Waiting;

bool IsAboutSaving(NoticeKind kind) {
    return kind == NoticeKind::SavingStopped || kind == NoticeKind::SavingResumed;
}

}  // namespace

bool SameSubject(const PlayerNotice& a, const PlayerNotice& b) {
    // Outside saving, kind and detail must both match, so two SaveSetAside notices with different
    // paths both wait.
    return a == b || (IsAboutSaving(a.kind) && IsAboutSaving(b.kind));
}

void Notice(const std::string& message) {
    std::fprintf(stderr, "tessary: %s\n", message.c_str());
}

void Notice(NoticeKind kind, const std::string& detail, const std::string& message) {
    if (!message.empty()) Notice(message);
    const PlayerNotice notice{kind, detail};
    const std::lock_guard lock(s_Lock);
    // The older notice loses its place, and the new one joins at the back.
    std::erase_if(s_Waiting, [&](const PlayerNotice& older) { return SameSubject(older, notice); });
    s_Waiting.push_back(notice);
}

std::vector<PlayerNotice> TakeNotices() {
    const std::lock_guard lock(s_Lock);
    return std::exchange(s_Waiting, {});
}

}  // namespace Platform
