#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

// Trouble with the machine that the player must hear of. Each kind has a text of its own in the localization table,
// under "NOTICE_" and the kind's name in capitals (NOTICE_SAVE_SET_ASIDE), in which "{0}" stands for the detail.
enum class NoticeKind {
    AnotherGame,        // another game holds the data folder; the detail is the folder
    FolderNotWritable,  // the data folder cannot be written; the folder
    SavingStopped,      // progress is not being saved; why
    SavingResumed,      // progress is being saved again
    SaveSetAside,       // a damaged save was set aside; the name it has now
    SaveRestored,       // the game goes on from the last good copy of a damaged save
    Count
};

struct PlayerNotice {
    NoticeKind kind = NoticeKind::Count;
    std::string detail;

    bool operator==(const PlayerNotice&) const = default;
};

// The localization key of a kind's text.
std::string NoticeTextKey(NoticeKind kind);

// For the developer: the message goes to stderr alone.
void Notice(const std::string& message);
// For the player as well: the English message goes to stderr, and the notice waits for the game to show it. Any thread
// may leave one.
void Notice(NoticeKind kind, const std::string& detail, const std::string& message);
// The notices left since the last call, oldest first.
std::vector<PlayerNotice> TakeNotices();

// Stops the start with a notice, which the launcher shows in a message box.
class NoticeError : public std::runtime_error {
public:
    NoticeError(NoticeKind kind, std::string detail, const std::string& message)
        : std::runtime_error(message), m_Notice{kind, std::move(detail)} {}

    const PlayerNotice& Notice() const { return m_Notice; }

private:
    PlayerNotice m_Notice;
};

}  // namespace Platform
