#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

// Trouble with the machine that the player must hear of, each kind with a text of its own (app/NoticeText.h).
enum class NoticeKind {
    AnotherGame,        // another game holds the data folder; the detail is the folder
    FolderNotWritable,  // the data folder cannot be written; the folder
    SavingStopped,      // progress is not being saved, left when saving starts to fail and by each change that fails to
                        // save after; why, for the developer alone
    SavingResumed,      // progress is being saved again
    SaveSetAside,  // the game goes on from the last good save, and the damaged copy was set aside; the path it has now
    SaveRestored,  // the game goes on from the last good copy of a save that is missing
    SaveUnreadable,  // a save that may be whole cannot be read or checked, so the game did not start; the file
    SaveLost,        // no copy of the save could be read, so progress starts anew; the folder that keeps them
    Count
};

struct PlayerNotice {
    NoticeKind kind = NoticeKind::Count;
    std::string detail;

    bool operator==(const PlayerNotice&) const = default;
};

// A notice tells of the state of one subject, and a newer one of the same subject replaces the older wherever it
// waits or shows: progress being saved again replaces progress not being saved.
bool SameSubject(const PlayerNotice& a, const PlayerNotice& b);

// For the developer: the message goes to stderr alone.
void Notice(const std::string& message);
// For the player as well: the English message goes to stderr, and the notice waits for the game to show it. Any thread
// may leave one. An empty message leaves stderr alone, for a notice that stderr has heard already.
void Notice(NoticeKind kind, const std::string& detail, const std::string& message);
// The notices left since the last call, oldest first, one of a subject.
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
