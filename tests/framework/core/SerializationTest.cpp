/*
 * Proves that the binary formatter writes the same bytes as another implementation of the format
 * and reads them back, and that unfit or damaged input is refused. The records at the top describe
 * their members through DescribeSaved, which both directions use; Write and Read wrap the
 * formatter and the serializer, and ExpectStream combines them for one known stream. Read turns
 * refusals into an empty optional, whereas Nrbf::Read and BinaryFormatter::Serialize throw
 * SerializationError. Files, JSON, length texts and the play log follow at the end.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "framework/core/data/Base64.h"
#include "framework/core/serialization/LogManager.h"
#include "framework/core/serialization/Serializer.h"
#include "platform/Files.h"
#include "tests/support/EngineTest.h"

namespace Zentri {
namespace {

// The gap is deliberate test data: 16 is the highest enumerator, so 17 is a value that reading has
// to refuse.
enum class Kind { First = 0, Last = 16 };

struct ClassProgress {
    // This name goes into the stream and is compared on reading. Changing it makes existing
    // streams unreadable.
    static constexpr std::string_view SavedName = "AccountManager+ClassProgressInfo";
    // One description serves writing and reading, which is why it hands out references to the
    // members. The order of the calls is the order in the stream; on reading, members are found by
    // name.
    void DescribeSaved(SavedMembers& saved) {
        saved.Enumeration("ClassKind", kind, "ClassManager+Kind_Class");
        saved.Member("Level", level);
        saved.Member("Progress", progress);
    }
    bool operator==(const ClassProgress&) const = default;

    Kind kind{};
    int level = 0;
    int progress = 0;
};

struct Study {
    static constexpr std::string_view SavedName = "AccountManager+ResearchInfo_Each";
    void DescribeSaved(SavedMembers& saved) { saved.Member("Level", level); }
    bool operator==(const Study&) const = default;

    int level = 0;
};

// Slot is Study or an optional Study. Both forms save under the same class name, so a stream
// written with null members can be offered to a type that has no room for null.
template <class Slot>
struct Research {
    static constexpr std::string_view SavedName = "AccountManager+ResearchInfo";
    void DescribeSaved(SavedMembers& saved) {
        // The iterator advances in step with the names, so there must be exactly as many names as
        // array elements. One name more would write past the end of the array.
        auto study = studies.begin();
        for (const char* name : {"EnhanceIntelligence", "BaseProjectile", "MoveSpeed", "HPMax", "HealingPower",
                                 "MpObtainRate", "Exploration", "CoolTime", "FreeSkill", "Point", "ArtifactSlot"}) {
            saved.Member(name, *study++);
        }
    }
    bool operator==(const Research&) const = default;

    std::array<Slot, 11> studies{};
};

struct Achievements {
    static constexpr std::string_view SavedName = "AccountManager+Achievement_Record";
    void DescribeSaved(SavedMembers& saved) {
        saved.Member("StageID", stage);
        saved.Member("Step_TotalKill", kills);
        saved.Member("Step_ClearStage", clears);
    }
    bool operator==(const Achievements&) const = default;

    int stage = 0;
    int kills = 0;
    int clears = 0;
};

// Another version of Achievements, with its members in another order and one more.
template <class Stage>
struct LaterAchievements : Achievements {
    // Hides the inherited description but keeps the inherited SavedName, so its streams claim to
    // be the base record. The stage comes from laterStage here, not from the base's own member.
    void DescribeSaved(SavedMembers& saved) {
        saved.Member("Note", note);
        saved.Member("Step_ClearStage", clears);
        saved.Member("Step_TotalKill", kills);
        saved.Member("StageID", laterStage);
    }

    // Longer than 127 characters, so the length prefix of the string takes more than one byte.
    std::string note = std::string(300, 'x');
    Stage laterStage = 2;
};

// Its members are engine vectors, which the formatter handles only with a surrogate for each of
// the two types.
struct Marker {
    static constexpr std::string_view SavedName = "Marker";
    void DescribeSaved(SavedMembers& saved) {
        saved.Member("Size", size);
        saved.Member("Place", place);
    }
    bool operator==(const Marker&) const = default;

    Engine::Vector2 size{0};
    Engine::Vector3 place{0};
};

// A line of records.tsv, whose streams were written by an independent implementation of the format.
struct Sample {
    std::string record;
    // An empty entry stands for a member that is null in the stream.
    std::vector<std::optional<int>> members;
    Bytes stream;
};

std::vector<Sample> ReadSamples() {
    std::istringstream file(Testing::ReadFile(Testing::SourcePath("tests/framework/core/records.tsv")));
    std::string record, members, stream;
    // Drops the heading line; the string is reused for the rows below.
    std::getline(file, record);
    std::vector<Sample> samples;
    // Columns are split at white space, so none of them may be empty or contain a blank. A stream
    // that is not valid Base64 throws from value() and fails the test.
    while (file >> record >> members >> stream) {
        samples.push_back({record, {}, Base64::Decode(stream).value()});
        std::istringstream list(members);
        for (std::string member; std::getline(list, member, ',');) {
            samples.back().members.push_back(member == "null" ? std::nullopt : std::optional(std::stoi(member)));
        }
    }
    return samples;
}

// Empties the result on any refusal by passing nullopt as the fallback. A stream that holds null
// gives the same result, so the two cannot be told apart here.
template <class T>
std::optional<T> Read(ByteView stream, const BinaryFormatter* bin = nullptr) {
    return Serializer::DeSerialize<std::optional<T>>(stream, bin, std::nullopt);
}

template <class T>
Bytes Write(const T& value) {
    return BinaryFormatter().Serialize(value);
}

template <class T>
void ExpectStream(const T& value, const Bytes& stream) {
    EXPECT_EQ(Write(value), stream);
    EXPECT_EQ(Read<T>(stream), value);
}

using Serialization = Testing::EngineTest;

TEST_F(Serialization, MatchesAnIndependentImplementationByteForByte) {
    const std::vector<Sample> samples = ReadSamples();
    // Without this, an empty sample file would let the loop run zero times and the test pass.
    ASSERT_FALSE(samples.empty());
    for (const auto& [record, members, stream] : samples) {
        SCOPED_TRACE(record);
        if (record == "ClassProgressInfo") {
            // Dereferences the members unchecked: rows of this kind must have three columns and no
            // null.
            ExpectStream(ClassProgress{Kind{*members[0]}, *members[1], *members[2]}, stream);
        } else if (record == "Achievement_Record") {
            ExpectStream(Achievements{*members[0], *members[1], *members[2]}, stream);
        } else {
            Research<std::optional<Study>> research;
            for (std::size_t i = 0; i < members.size(); ++i) {
                // Null columns leave their slot empty. The checked at() turns a row with more than
                // eleven columns into a failure.
                if (members[i]) research.studies.at(i) = Study{*members[i]};
            }
            ExpectStream(research, stream);
        }
    }
}

TEST_F(Serialization, MatchesMembersByNameAndRefusesARecordThatDoesNotFit) {
    // Read as the older record, StageID supplies 2, the changed order does not matter, and the
    // unknown Note is skipped. Extra members are thus accepted, while the checks below refuse
    // missing ones.
    LaterAchievements<int> later;
    later.kills = -7;
    EXPECT_EQ(Read<Achievements>(Write(later)), (Achievements{2, -7, 0}));

    EXPECT_FALSE(Read<LaterAchievements<int>>(Write(Achievements{}))) << "a missing member";
    EXPECT_FALSE(Read<Achievements>(Write(LaterAchievements<float>{}))) << "a member of another type";
    EXPECT_FALSE(Read<Research<Study>>(Write(Research<std::optional<Study>>{}))) << "a null member";
    EXPECT_FALSE(Read<Study>(Write(ClassProgress{}))) << "another class";
    EXPECT_FALSE(Read<ClassProgress>(Write(ClassProgress{Kind{17}}))) << "no such enumerator";

    // Null is a valid value for an optional, so the fallback of 3 is not used. A plain Study
    // cannot be null, so there the fallback is returned.
    const Bytes nothing = Write(std::optional<Study>());
    EXPECT_EQ(Serializer::DeSerialize(nothing, nullptr, std::optional(Study{3})), std::nullopt);
    EXPECT_EQ(Serializer::DeSerialize(nothing, nullptr, Study{3}), Study{3});
}

TEST_F(Serialization, RefusesEveryCutStreamAndSurvivesEveryDamagedByte) {
    for (const Sample& sample : ReadSamples()) {
        // Covers every proper prefix, from the empty stream to one that lacks just the last byte.
        for (std::size_t at = 0; at < sample.stream.size(); ++at) {
            EXPECT_THROW(Nrbf::Read(ByteView(sample.stream).first(at)), SerializationError) << at;
            for (const int value : {0x00, 0x01, 0x09, 0x7F, 0xFF}) {
                Bytes damaged = sample.stream;
                damaged[at] = static_cast<std::uint8_t>(value);
                // The result is ignored on purpose: some damaged streams still hold a valid
                // record. What counts is that reading returns normally, without an exception or a
                // crash.
                Read<Research<Study>>(damaged);
            }
        }
    }
}

TEST_F(Serialization, RefusesHostileStreams) {
    // The header, library 2, and object 1 of class "N" up to the value of its one member, "n", of any class.
    const Bytes start{0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0,   0, 0, 12, 2, 0, 0,
                      0, 0, 5, 1, 0, 0,   0,   1,   'N', 1, 0, 0, 0, 1, 'n', 2, 2, 0,  0, 0};
    // Appends the tested bytes as the value of member n and closes the stream with 11, the end
    // record, so that a refusal comes from the tested bytes and not from a missing end.
    const auto read = [&](const Bytes& rest) {
        Bytes stream = start;
        stream.insert(stream.end(), rest.begin(), rest.end());
        stream.push_back(11);
        Nrbf::Read(stream);
    };
    // The member refers to object 1, which is still being read at that moment, so references have
    // to be resolved without following them endlessly.
    EXPECT_NO_THROW(read({9, 1, 0, 0, 0})) << "a cycle";
    EXPECT_THROW(read({9, 7, 0, 0, 0}), SerializationError) << "a reference to nothing";
    EXPECT_THROW(read({6, 1, 0, 0, 0, 0}), SerializationError) << "an id used twice";
    EXPECT_THROW(read({1, 3, 0, 0, 0, 7, 0, 0, 0, 10}), SerializationError) << "an undeclared class";
    // The length takes seven bits from each byte, lowest first: four times 255 and then 7 give
    // 2^31 - 1. It has to be checked against the bytes left before memory is set aside.
    EXPECT_THROW(read({6, 3, 0, 0, 0, 255, 255, 255, 255, 7}), SerializationError) << "a text of 2 GB";
    // The count is 2147483647, lowest byte first. As with the text, it must not be believed before
    // the data is there.
    EXPECT_THROW(read({5, 3, 0, 0, 0, 0, 255, 255, 255, 127}), SerializationError) << "two billion members";

    Bytes nested;
    // Each record reuses the class of object 1, so its single member holds the next object. Ids 3
    // to 199 give 197 levels, which the reader must refuse by depth instead of exhausting the
    // stack.
    for (std::uint8_t id = 3; id < 200; ++id) nested.insert(nested.end(), {1, id, 0, 0, 0, 1, 0, 0, 0});
    nested.push_back(10);
    EXPECT_THROW(read(nested), SerializationError) << "objects within objects";
}

TEST_F(Serialization, VectorsNeedTheirSurrogates) {
    SurrogateSelector selector;
    Vector3Extensions::AddVector3Surrogate(&selector);
    Vector2Extensions::AddVector2Surrogate(&selector);
    const BinaryFormatter both(selector);
    const Marker marker{{1.5f, -2}, {3, 4, 5}};
    const Bytes stream = both.Serialize(marker);
    EXPECT_EQ(Read<Marker>(stream, &both), marker);

    // Either formatter knows one of the two vector types, which is not enough for Marker in either
    // direction.
    for (const BinaryFormatter& one :
         {Vector2Extensions::CreateBinaryFormatter(), Vector3Extensions::CreateBinaryFormatter()}) {
        EXPECT_FALSE(Read<Marker>(stream, &one));
        EXPECT_THROW(one.Serialize(marker), SerializationError);
    }
}

TEST_F(Serialization, GoesThroughFilesAndStreams) {
    const std::string path = m_Folder.Path() + "/value.bin";
    // The file does not exist yet, so the fallback comes back.
    EXPECT_EQ(Serializer::DeSerialize(path, nullptr, 1.0), 1.0);
    ASSERT_TRUE(Serializer::Serialize(path, -0.1));
    // Marker has no surrogates here, so the write fails with false. The earlier -0.1 is still in
    // the file afterwards, which means a failed write must not touch it.
    EXPECT_FALSE(Serializer::Serialize(path, Marker{}));
    std::istringstream stream(Testing::ReadFile(path));
    EXPECT_EQ(Serializer::DeSerialize(stream, nullptr, 1.0), -0.1);

    const std::map<std::string, Study> table{{"검", {1}}, {"bow", {2}}};
    Serializer::Serialize(path, table);
    EXPECT_EQ(Serializer::DeSerialize(path, nullptr, std::map<std::string, Study>()), table);
    // The path runs through a regular file and cannot be created. Trouble with the file throws,
    // whereas a value that cannot be serialized gives false.
    EXPECT_THROW(Serializer::Serialize(path + "/below-a-file", table), std::runtime_error);
}

struct Profile {
    std::string name;
    int level = 1;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Profile, name, level)
};

TEST_F(Serialization, JsonFilesGiveNoneOnAnyFailure) {
    const std::string path = m_Folder.Path() + "/profile.json";
    EXPECT_FALSE(UtilFile::LoadJsonToObject<Profile>(path));
    UtilFile::SaveObjectToJson(Profile{"Ada", 4}, path, true);
    EXPECT_EQ(UtilFile::LoadJsonToObject<Profile>(path).value().level, 4);
    // Valid JSON of the wrong kind, a text cut short and a member of the wrong type all end the
    // same way as the missing file above.
    for (const char* text : {"null", "{", R"({"level": "high"})"}) {
        EXPECT_FALSE(UtilFile::LoadJsonToObject<Profile>(m_Folder.Write("bad.json", text))) << text;
    }
}

// Units step by 1024 and at most two decimals are kept: 1234567890 / 1024^3 is 1.1498, shown as
// 1.15. TB is the largest unit, so 2^50 stays 1024 TB.
TEST(UtilFile, WritesALengthInItsLargestUnit) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {1023, "1023 Bytes"}, {1536, "1.5 KB"}, {1 << 20, "1 MB"}, {1'234'567'890, "1.15 GB"}, {1LL << 50, "1024 TB"}};
    for (const auto& [length, text] : cases) EXPECT_EQ(UtilFile::FileLengthToString(length), text);
}

TEST_F(Serialization, ThePlayLogBuildsItsLinesAndWritesNone) {
    LogManager& log = *LogManager::Instance();
    log.AddColumn("Blank", {});
    log.AddColumn("Kills", EventEx::TypeCheck<std::string>([] { return "12"; }));
    EXPECT_EQ(log.GetColumnNames(), "시간,로그,Blank,Kills");
    EXPECT_EQ(log.emptyPrefix(), ",,, ,  --> ,");
    EXPECT_THAT(log.GetLogPrefix("Start"), testing::EndsWith(",Start,12"));

    // Under test, opening the log and adding a line yields a path but must leave no file behind.
    log.OpenPlayLog();
    LogManager::LogLine("Start", "stage 1");
    EXPECT_THAT(log.GetLogFilePath(), testing::EndsWith("/LOG_PLAY_test.csv"));
    EXPECT_FALSE(Engine::Device().files->Exists(log.GetLogFilePath()));
}

}  // namespace
}  // namespace Zentri
