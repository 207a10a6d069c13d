#include <gtest/gtest.h>

#include "platform/desktop/Notice.h"

namespace Platform {
namespace {

// Notices wait one of a subject, the newest in the older's stead, so a disk that keeps failing and recovering leaves
// the state it ended in. Two damaged files set aside are two things to tell. An empty message is the player's alone.
TEST(Notice, TheNewestOfASubjectReplacesTheOlderWhileItWaits) {
    TakeNotices();
    for (int flap = 0; flap < 100; ++flap) {
        Notice(NoticeKind::SavingStopped, "Permission denied", "progress is not being saved");
        Notice(NoticeKind::SavingResumed, {}, "progress is being saved again");
    }
    Notice(NoticeKind::SaveSetAside, "/data/prefs.json.damaged-1", "set aside");
    Notice(NoticeKind::SaveSetAside, "/data/prefs.json.bak.damaged-1", "set aside");
    Notice(NoticeKind::SaveSetAside, "/data/prefs.json.damaged-1", "set aside");
    Notice(NoticeKind::SaveRestored, {}, "going on from the last good save");
    const std::vector<PlayerNotice> expected = {
        {NoticeKind::SavingResumed, ""},
        {NoticeKind::SaveSetAside, "/data/prefs.json.bak.damaged-1"},
        {NoticeKind::SaveSetAside, "/data/prefs.json.damaged-1"},
        {NoticeKind::SaveRestored, ""},
    };
    EXPECT_EQ(TakeNotices(), expected);
    EXPECT_TRUE(TakeNotices().empty());

    testing::internal::CaptureStderr();
    Notice(NoticeKind::SavingStopped, "No space left on device", {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<PlayerNotice> quiet = {{NoticeKind::SavingStopped, "No space left on device"}};
    EXPECT_EQ(TakeNotices(), quiet);
}

}  // namespace
}  // namespace Platform
