/*
 * Checks the encrypted preferences from the raw stored text up to the typed values. The helpers
 * reach below the encryption: one reads the text stored for a key and another seals chosen bytes,
 * so a test can plant a good or a damaged entry and read it back through the ordinary getters.
 * Other tests cover the file on disk, the sizes of key and vector, and the change notices of typed
 * values.
 */
#include <map>
#include <sstream>

#include "framework/services/prefs/AesEncryptor.h"
#include "framework/services/prefs/PrefsValue.h"
#include "platform/Preferences.h"
#include "tests/framework/services/ServiceTest.h"

namespace Zentri {
namespace {

using namespace EncryptPrefs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Prefs : public Testing::ServiceTest {
protected:
    static Platform::Preferences& Store() { return *Engine::Device().preferences; }
    // This works only because a key name encrypts to the same text each time, unlike a value.
    static std::string Stored(std::string_view key) { return Store().GetString(EncryptKey(key)); }
    // The type mark, such as !I, is left out, so that a test can add the right one, a wrong one or
    // none.
    static std::string Sealed(const Bytes& plain) { return Base64::Encode(AesEncryptor::Encrypt(plain)); }
};

TEST_F(Prefs, ReadsTheTextsOfAnIndependentImplementation) {
    // The texts in the table depend on this resource, so it must be there before anything is
    // encrypted or decrypted.
    AddResource("encryptprefs", "0123456789abcdef");
    std::istringstream table(Testing::ReadFile(Testing::SourcePath("tests/framework/services/encrypted.tsv")));
    std::string type, plain, stored;
    // The first line of the table is read and dropped; the others have three columns divided by
    // tabs.
    std::getline(table, type);
    while (std::getline(table, type, '\t') && std::getline(table, plain, '\t') && std::getline(table, stored)) {
        if (type == "key") {
            EXPECT_EQ(EncryptKey(plain), stored);
        }
        // The type column doubles as the name of the preference, which is why the checks below
        // read "int", "long" and so on.
        Store().SetString(EncryptKey(type), stored);
    }
    EXPECT_EQ(GetInt("int"), -5);
    EXPECT_EQ(GetLong("long"), 9'000'000'000);
    EXPECT_EQ(GetShort("short"), -2);
    EXPECT_EQ(GetFloat("float"), 83.5f);
    EXPECT_EQ(GetDouble("double"), 0.1);
    EXPECT_TRUE(GetBool("bool"));
    EXPECT_EQ(GetString("string"), "한국어 text");
}

TEST_F(Prefs, EachWriteDiffersAndIsOnTheDiskAfterItsFrame) {
    SetInt("Level", 5);
    const std::string first = Stored("Level");
    SetInt("Level", 5);
    SetString("Empty", "");
    // The same number written twice gives different stored texts, so comparing them does not tell
    // whether a value changed.
    EXPECT_NE(Stored("Level"), first);
    EXPECT_EQ(GetInt("Level"), 5);
    // A stored empty string is a value of its own and does not give way to the default.
    EXPECT_EQ(GetString("Empty", "default"), "");

    RunFrames();
    const std::string file = Testing::ReadFile(m_Folder.Path() + "/prefs.json");
    EXPECT_THAT(file, HasSubstr(Stored("Level")));
    EXPECT_THAT(file, Not(HasSubstr("Level")));
}

TEST_F(Prefs, WhatIsUnreadableGivesTheDefault) {
    // These four bytes are the int 1, lowest byte first. The default is 7, so a damaged text that
    // was still read would show up.
    const std::string good = Sealed({1, 0, 0, 0});
    // In turn: a wrong type mark, no mark, texts cut to 30 and 12 bytes, which are not whole
    // 16-byte blocks, text that is not Base64, no text, blocks that were not sealed, and three
    // bytes where an int needs four.
    for (const std::string& stored : {good + "!F", good, good.substr(0, 40) + "!I", good.substr(0, 16) + "!I",
                                      std::string("not Base64*!I"), std::string("!I"), Base64::Encode(Bytes(16)) + "!I",
                                      Base64::Encode(Bytes(32)) + "!I", Sealed({1, 0, 0}) + "!I"}) {
        Store().SetString(EncryptKey("Key"), stored);
        EXPECT_EQ(GetInt("Key", 7), 7) << stored;
        // HasKey tells only that an entry exists, not that it can be read.
        EXPECT_TRUE(HasKey("Key"));
    }
    // Any byte other than zero reads as true, not just 1.
    Store().SetString(EncryptKey("Key"), Sealed({2}) + "!B");
    EXPECT_TRUE(GetBool("Key"));
    Store().SetString(EncryptKey("Key"), Sealed({'a', 0xFF, 0, 'b'}) + "!S");
    // The byte 0xFF is not valid UTF-8 and becomes U+FFFD, which takes three bytes; with a, the
    // null and b that makes 6. The length is given to keep the null inside.
    EXPECT_EQ(GetString("Key"), std::string("a\uFFFD\0b", 6));
}

TEST_F(Prefs, AKeyOrVectorOfTheWrongSizeStopsTheStart) {
    const auto start = [this] { Load("- {name: Cloud, CloudManager: {}}"); };
    // The line break at the end counts as a byte and is not trimmed, which makes 17.
    AddResource("encryptprefs", "0123456789abcdef\n");
    EXPECT_THAT(start, ThrowsMessage<Engine::LoadError>(HasSubstr("'encryptprefs' must be 16 bytes long, not 17")));
    for (const char* key : {"", "seventeen letters"}) {
        ChangeSetting("encryptKey", key);
        EXPECT_THAT(start, ThrowsMessage<Engine::LoadError>(HasSubstr("'encryptKey' must be 16 bytes long")));
    }
}

TEST_F(Prefs, ATypedValueWritesAndAnnouncesOnlyChanges) {
    PrefsInt value("Key", 7);
    // Both objects use one key but have different defaults. Until something is stored each returns
    // its own, so 7 compares greater than 0; after the write both read 8.
    const PrefsInt twin("Key", 0);
    std::vector<int> heard;
    // The last argument asks for a call at once with the current value, hence the 7 in the list.
    // Setting 7 again equals the default and neither writes nor announces.
    value.Subscribe([&](int changed) { heard.push_back(changed); }, true);
    value.SetValue(7);
    EXPECT_FALSE(HasKey("Key"));
    EXPECT_EQ(value.CompareTo(twin), 1);

    value.SetValue(8);
    EXPECT_THAT(heard, ElementsAre(7, 8));
    EXPECT_EQ(twin.ToString(), "8");
    EXPECT_TRUE(value.Equals(twin));
    EXPECT_EQ(value.GetHashCode(), twin.GetHashCode());
    // A bool shares the storage form of an int: the stored 8 reads as true, and false is written
    // as 0.
    EXPECT_TRUE(PrefsBool("Key", false).Value());

    PrefsBool("Key", true).SetValue(false);
    EXPECT_EQ(GetInt("Key", -1), 0);
    PrefsDateTime date("Date", DateTime::MinValue);
    date.SetValue(DateTime::UnixEpoch);
    // A date is stored as its tick count in a long.
    EXPECT_EQ(GetLong("Date"), DateTime::UnixEpoch.Ticks());
    EXPECT_EQ(date.CompareTo(PrefsDateTime("Other", DateTime::MaxValue)), -1);
}

}  // namespace
}  // namespace Zentri
