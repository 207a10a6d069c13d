#include <gtest/gtest.h>

#include "framework/core/data/Base64.h"
#include "framework/core/data/BaseData.h"
#include "framework/core/data/CSVData.h"
#include "framework/core/data/ColorCalculator.h"
#include "framework/core/data/Constants.h"
#include "framework/core/data/LevelData.h"
#include "tests/support/EngineTest.h"

namespace Zentri {
namespace {

using Engine::Color;
using Tables = Testing::EngineTest;
using ColorStops = Testing::EngineTest;

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFB\xFF\0", 3}, "+/8A"}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
        EXPECT_EQ(AsText(Base64::Decode(text).value()), plain);
    }
    EXPECT_EQ(AsText(Base64::Decode(" Zm\r\n8=\n").value()), "fo");
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm8-", "Zm\xC3\xA9"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

TEST(UtilBytes, KeepsANegativeHalfOutOfTheOther) {
    using namespace UtilBytes;
    EXPECT_EQ(MakeLong(-1, 2), 0x2FFFF);
    EXPECT_EQ(LoWord(MakeLong(-1, 2)), -1);
    EXPECT_EQ(HiWord(MakeLong(1, -2)), -2);
    EXPECT_EQ(MakeWord(-1, 2), 0x2FF);
    EXPECT_EQ(HiByte(MakeWord(1, 200)), 200);
}

TEST(CSVReader, SplitsALineIntoFields) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a, b ,", {"a", " b "}},
        {"a,b\r", {"a", "b", ""}},
        {"a,\r", {"a", ""}},
        {R"("a,b","say ""hi""",c)", {"a,b", R"(say "hi")", "c"}},
        {R"("""a""")", {R"("a")"}},
        {R"("",a)", {"\"", "a"}},
        {R"("a,b)", {"\"a", "b"}},
        {R"("a"b,c)", {"a", "b", "c"}},
    };
    for (const auto& [line, expected] : cases) {
        const CSVGrid grid = CSVReader::SplitCsvGrid(line);
        std::vector<std::string> fields;
        for (int column = 0; column < grid.Width(); ++column) fields.push_back(grid.At(column, 0).value());
        EXPECT_EQ(fields, expected) << line;
    }
}

TEST(CSVData, ExpectsEveryLineToEndWithCarriageReturnAndLineFeed) {
    const struct {
        const char* text;
        bool parses;
        int lines;
        int columnOfC;
    } cases[] = {
        {"A,B,C\r\n1,2,3\r\n4,5,6\r\n", true, 3, 2},
        {"A,B,C\n1,2,3\n4,5,6\n", true, 3, 0},
        {"A,B,C\r\n1,2,3\r\n4,5,6", true, 2, 2},
        {"A,B,C\r\n1,2,3,4\r\n", true, 2, 2},
        {"A,B,C\r\n1,2,3,4,5\r\n", false, 0, 2},
        {"A,A,C\r\n1,2,3\r\n", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& [text, parses, lines, columnOfC] : cases) {
        SCOPED_TRACE(text);
        CSVData table;
        EXPECT_EQ(table.ParseCSV(text), parses);
        EXPECT_EQ(table.GetLineCount(), lines);
        EXPECT_EQ(table.GetColumnIndex("C"), columnOfC);
    }
}

TEST(CSVData, ReadsTypedCellsAndThrowsOutsideTheGrid) {
    CSVData table;
    ASSERT_TRUE(table.ParseCSV("A,B,C\r\n +12 ,3000000000,-1.5e2\r\n12x,, tRUE\r\n1\r\n"));
    EXPECT_EQ(table.GetInt(1, "A", -1, false), 12);
    EXPECT_EQ(table.GetInt(1, "B", -1, false), -1);
    EXPECT_EQ(table.GetLong(1, 1, -1, false), 3'000'000'000);
    EXPECT_EQ(table.GetFloat(1, "C", -1, false), -150);
    EXPECT_EQ(table.GetDouble(2, 0, -1, false), -1);
    EXPECT_EQ(table.GetInt(2, "B", -1, true), -1);
    EXPECT_TRUE(table.GetBool(2, "C"));
    EXPECT_FALSE(table.GetBool(3, "A"));
    EXPECT_EQ(table.GetString(3, "C"), std::nullopt);

    for (const auto& [line, column] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 4}}) {
        EXPECT_THROW(table.GetString(line, column), std::out_of_range);
    }
}

TEST_F(Tables, LoadFromFilesAndResources) {
    const std::string text = "\xEF\xBB\xBFKEY,TEXT\r\nyes,예\r\n";
    AddResource("Words.csv", text);
    const CSVData fromResource(Engine::Resources::Load<TextResource>("Words"));
    for (const CSVData& table : {fromResource, CSVData(m_Folder.Write("words.csv", text))}) {
        EXPECT_EQ(table.GetString(0, 0), "KEY");
        EXPECT_EQ(table.GetString(1, "TEXT"), "예");
    }
    EXPECT_EQ(CSVData(m_Folder.Path() + "/missing.csv").GetLineCount(), 0);
    EXPECT_EQ(CSVData(Engine::Resources::Load<TextResource>("Missing")).GetLineCount(), 0);
}

class Lottery : public RandomPick<int, ProportionalValue<int>> {
public:
    List* listValues() override { return m_List ? &*m_List : nullptr; }
    void SetListValues(std::optional<List> list) override { m_List = std::move(list); }

private:
    std::optional<List> m_List;
};

Lottery MakeLottery() {
    using Prize = ProportionalValue<int>;
    Lottery lottery;
    lottery.SetListValues(Lottery::List{Prize(1, 10, "a"), std::nullopt, Prize(2, 20, "b"), Prize(1, 30, "c")});
    return lottery;
}

TEST(WeightedValues, GiveABoundaryToTheEarlierEntry) {
    Lottery lottery = MakeLottery();
    for (const auto& [progress, index] : {std::pair{-1.0f, 0}, {0.25f, 0}, {0.3f, 2}, {0.75f, 2}, {0.8f, 3}, {2, 3}}) {
        EXPECT_EQ(lottery.GetIndex01(progress), index) << progress;
    }
    for (const int index : {-1, 1, 4}) EXPECT_EQ(lottery.GetValueInfo(index), nullptr);

    Lottery missing;
    EXPECT_EQ(missing.PickIndex(), -1);
    EXPECT_EQ(missing.Pick(), nullptr);
}

TEST(WeightedValues, AreDrawnInProportionToTheWeightsLastSummed) {
    Engine::Random::Seed(1);
    Lottery lottery = MakeLottery();
    const auto shareOf = [&](int value) {
        constexpr int Draws = 4000;
        double hits = 0;
        for (int i = 0; i < Draws; ++i) hits += lottery.PickValue() == value;
        return hits / Draws;
    };
    EXPECT_NEAR(shareOf(20), 0.5, 0.03);

    lottery.listValues()->pop_back();
    EXPECT_NEAR(shareOf(0), 0.25, 0.03);
    EXPECT_EQ(lottery.GetIndex01(1), 0);
    lottery.Initialize();
    EXPECT_EQ(shareOf(0), 0);
}

struct Gauge : Engine::Component {
    void Describe(Engine::Description& d) override { d.Field("Colors", Colors); }
    ColorCalculator Colors;
};

TEST_F(ColorStops, BlendOnlyInTheMiddleShares) {
    Engine::Register<Gauge>();
    Load(R"(
- name: Gauge
  Gauge:
    Colors:
      m_lstColors:
        - {m_fProportion: 1, m_value: "#ff0000"}
        - ~
        - {m_fProportion: 2, m_value: "#00ff00"}
        - {m_fProportion: 1, m_value: "#0000ff"}
)");
    ColorCalculator& colors = Get<Gauge>("Gauge").Colors;
    EXPECT_EQ(colors.GetColor(0.1f), Color::Red);
    EXPECT_EQ(colors.GetColor(0.5f), (Color{0.5f, 0.5f, 0, 1}));
    EXPECT_EQ(colors.GetColor(0.75f), Color::Green);
    EXPECT_EQ(colors.GetColor(0.8f), Color::Blue);

    EXPECT_EQ(ColorCalculator().GetColor(0.5f), Color::Clear);
    colors.SetListValues(std::nullopt);
    EXPECT_EQ(colors.GetColor(0.5f), Color::White);
}

TEST(Records, AnswerForKeysThatTheyLack) {
    struct Row {
        int below;
        int level() const { return below; }
    };
    LevelData<Row> rows;
    EXPECT_EQ(rows.GetData(0), nullptr);
    rows.m_data = {{5}, {10}, {20}};
    for (const auto& [level, row] : {std::pair{4, 5}, {5, 10}, {20, 20}}) EXPECT_EQ(rows.GetData(level)->level(), row);

    using Prices = BaseData<std::string, int>;
    EXPECT_FALSE(Prices::LoadData("sword", nullptr));
    EXPECT_TRUE(Prices::LoadData("sword", [](auto& name) { return Prices::dictionary().emplace(name, 3).second; }));
    EXPECT_EQ(Prices::GetData("sword"), 3);
    EXPECT_EQ(Prices::GetData("shield"), 0);

    EXPECT_EQ(Constants::Text::GetDayShort(0), "TXT_SUN");
    EXPECT_EQ(Constants::Text::GetDayShort(7), "");
    EXPECT_EQ(Constants::Text::GetDay(-1), "");
}

}  // namespace
}  // namespace Zentri
