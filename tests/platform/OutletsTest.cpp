/*
 * Checks the desktop outlets for links, sharing and pictures without starting a program or
 * touching a real clipboard. A Recorder stands where the opener or clipboard would, notes each
 * text and answers as told, while pictures go to a temporary folder. What the player is told is
 * read from the shared Overlays.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/desktop/Outlets.h"
#include "platform/desktop/Overlays.h"
#include "tests/support/Folders.h"

namespace Platform {
namespace {

using testing::ElementsAre;

// Notes what it is given, and succeeds while `works` holds.
struct Recorder {
    std::vector<std::string> taken;
    bool works = true;

    // The outlet keeps a pointer to this recorder, which must outlive it. A text is noted even
    // when the outlet then reports failure.
    Outlet Take() {
        return [this](const std::string& text) {
            taken.push_back(text);
            return works;
        };
    }
};

TEST(Outlets, TheOpenerIsGivenNothingButAnAddressWithAScheme) {
    Recorder opener;
    OpenerLinks links(opener.Take());
    std::vector<std::string> opened;
    // A leading dash could pass for an option. The last three have a colon but no scheme: one
    // starts with a digit, one is empty, one has a slash before the colon.
    for (const char* url : {"https://example.com/a b", "market://details?id=x", "fb://page/1", "-help", "--version",
                            "/etc/passwd", "", "page", "1x://y", ":x", "folder/file:x"}) {
        if (links.Open(url)) opened.push_back(url);
    }
    EXPECT_THAT(opener.taken, ElementsAre("https://example.com/a b", "market://details?id=x", "fb://page/1"));
    EXPECT_EQ(opened, opener.taken);
}

TEST(Outlets, ALinkThatTheOpenerFailsIsNotOpenedAndSaysSo) {
    Recorder opener;
    opener.works = false;
    OpenerLinks links(opener.Take());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(links.Open("https://example.com"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot open https://example.com"));
    EXPECT_THAT(opener.taken, ElementsAre("https://example.com"));
}

TEST(Outlets, SharingCopiesTheBodyAndTellsThePlayerWhetherItCould) {
    Recorder clipboard;
    const auto overlays = std::make_shared<Overlays>();
    ClipboardShareSheet sheet(clipboard.Take(), overlays);
    const ShareSheet::Message message{.body = "Look\nhttps://example.com", .subject = "Subject", .chooserTitle = "Via"};
    sheet.Share(message);
    EXPECT_EQ(overlays->toast, Overlays::Toast::Copied);
    clipboard.works = false;
    sheet.Share(message);
    EXPECT_EQ(overlays->toast, Overlays::Toast::NotCopied);
    // The subject and the chooser's title are not copied.
    EXPECT_THAT(clipboard.taken, ElementsAre(message.body, message.body));
}

TEST(Outlets, APictureJoinsItsFolderAndReplacesNoOther) {
    const Testing::TemporaryFolder folder;
    const auto overlays = std::make_shared<Overlays>();
    FolderGallery gallery(folder.Path() + "/pictures", overlays);
    std::vector<std::string> addresses;
    // The repeated title gets " (2)", and the slash in the last becomes an underscore, which keeps
    // that picture inside the folder.
    for (const char* title : {"2020-07-01_09-05-07_screenshot", "2020-07-01_09-05-07_screenshot", "../up"}) {
        addresses.push_back(gallery.Insert("png " + std::to_string(addresses.size()), title, "screenshot"));
    }
    const std::string pictures = "file://" + folder.Path() + "/pictures/";
    EXPECT_THAT(addresses, ElementsAre(pictures + "2020-07-01_09-05-07_screenshot.png",
                                       pictures + "2020-07-01_09-05-07_screenshot (2).png", pictures + ".._up.png"));
    EXPECT_EQ(Testing::ReadFile(addresses[0].substr(7)), "png 0");
    EXPECT_EQ(Testing::ReadFile(addresses[1].substr(7)), "png 1");
    EXPECT_EQ(overlays->toast, Overlays::Toast::PictureSaved);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/up.png"));

    // Without a folder there is nowhere to save, and Insert throws.
    EXPECT_ANY_THROW(FolderGallery("", overlays).Insert("png", "title", ""));
}

}  // namespace
}  // namespace Platform
