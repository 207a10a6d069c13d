/*
 * Checks how scene objects and settings are built from text. The fixture registers Turret and adds
 * a Tower template, each scene test loads or copies objects from YAML, and the fields, handles and
 * call counts are then read back. The error cases feed broken text and look for the line and the
 * cause in the LoadError. The Settings tests need no fixture: they parse a base text, lay a second
 * one over it and check that a refused text is reported by its line.
 */
#include <gmock/gmock.h>

#include "engine/scene/Listeners.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Holds one field of each sort that the loader is tested on: number, colour, enum, list of
// structs, component handle, template and listeners, with two handlers that scene data and
// messages can call by name.
class Turret : public Component {
public:
    // Burst is 40 and not 1, so a loader that stored the position of the name in place of its
    // value would fail the comparisons with Mode::Burst.
    enum class Mode { Idle, Burst = 40 };

    struct Barrel {
        int Shots = 1;
        Handle<SceneObject> Muzzle;

        void Describe(Description& d) {
            d.Field("Shots", Shots);
            // A barrel that leaves out Muzzle fails to load with "expected 'Muzzle'", while one
            // that leaves out Shots keeps 1.
            d.Required("Muzzle", Muzzle);
        }
        void Validate() const { Require(Shots > 0, "a barrel needs a shot"); }
    };

    void Describe(Description& d) override {
        d.Field("Range", Range);
        d.Field("Tint", Tint);
        d.Field("FireMode", FireMode);
        d.Field("Barrels", Barrels);
        d.Field("Partner", Partner);
        d.Field("Shell", Shell);
        d.Field("OnHit", OnHit);
        d.Handler("Reload", &Turret::Reload);
        d.Handler("SetMode", &Turret::SetMode);
    }
    // Keeps the Range seen at creation, which proves that the fields are filled in before OnCreate
    // runs; otherwise it would stay at the default 1.
    void OnCreate() override { rangeAtCreation = Range; }

    // Adds up rather than overwrites, so the total shows both which calls arrived and with what
    // count.
    void Reload(int count) { shells += count; }
    void SetMode(Mode mode) { FireMode = mode; }

    float Range = 1;
    Color Tint;
    Mode FireMode = Mode::Idle;
    std::vector<Barrel> Barrels;
    Handle<Turret> Partner;
    Template Shell;
    Listeners<int> OnHit;
    float rangeAtCreation = 0;
    int shells = 0;
};

class SceneLoading : public Testing::EngineTest {
protected:
    SceneLoading() {
        Register<Turret>();
        // Arm refers to its parent as "..". Its first binding has no With and passes on the
        // invoked value; its second has no Target, so it calls Arm's own Turret, with the fixed
        // argument Burst.
        AddResource("Tower.yaml", R"(
Turret: {Range: 3, Tint: "#ff000080", Barrels: [{Muzzle: Tip}], Shell: Tower}
children:
  - name: Arm
    scale: 2
    Turret: {Partner: .., OnHit: [{Target: .., Call: Reload}, {Call: SetMode, With: Burst}]}
    children: [{name: Tip}]
)");
    }
};

TEST_F(SceneLoading, AnObjectOverridesItsBase) {
    // Arm is matched by name and merged with the base's Arm, while Flag is new. Far carries two
    // Turrets; the second takes Range 7 through the YAML merge key, and "/Far#2" picks that one.
    SceneObject& tower = Load(R"(
- base: Tower
  layer: Player
  Turret: {Range: 5, Partner: /Far#2}
  children:
    - {name: Arm, position: [1, 2], Turret: remove}
    - {name: Flag}
- {name: Far, Turret: &far {Range: 7}, Turret#2: {<<: *far, FireMode: Burst}}
)");
    const Turret& turret = Get<Turret>("Tower");
    EXPECT_EQ(turret.rangeAtCreation, 5);
    // The tint comes from the base untouched; its last two digits, 80 in hexadecimal, are an alpha
    // of 128 out of 255.
    EXPECT_EQ(turret.Tint, Color::Red.WithAlpha(128 / 255.0f));
    EXPECT_EQ(turret.Partner->Range, 7);
    EXPECT_EQ(turret.Partner->FireMode, Turret::Mode::Burst);
    EXPECT_EQ(tower.ChildCount(), 2);
    EXPECT_EQ(Find("Tower/Arm").ComponentCount(), 0);
    // Arm keeps scale 2 from the base and gets its position from the override: (1, 0, 0) * 2 + (1,
    // 2, 0) = (3, 2, 0).
    EXPECT_EQ(Find("Tower/Arm/Tip").TransformPoint({1, 0, 0}), Vector3(3, 2, 0));
    // Tip names no layer itself; the tower's Player layer reaches it through Arm.
    EXPECT_EQ(Find("Tower/Arm/Tip").Layer(), 8);
}

TEST_F(SceneLoading, ReferencesAndBindingsInsideATemplateFollowTheCopy) {
    const SceneObject& original = *Resources::LoadTemplate("Tower");
    SceneObject& first = Instantiate(original);
    // Copies an instance rather than the template, so handles that were already redirected once
    // must be redirected again, to the second copy.
    SceneObject& second = Instantiate(first, nullptr, {4, 0, 0});
    const Turret& turret = *second.GetComponent<Turret>();
    const Turret& arm = *second.Find("Arm")->GetComponent<Turret>();

    EXPECT_EQ(turret.rangeAtCreation, 3);
    EXPECT_EQ(turret.Barrels.at(0).Muzzle, second.Find("Arm/Tip"));
    // Shell names the very template that was copied, yet it stays on the original; only handles
    // into the tree follow the copy.
    EXPECT_EQ(turret.Shell, &original);
    EXPECT_EQ(arm.Partner, &turret);

    // Reload receives the 6, SetMode its own Burst. The message below adds 1, and the one without
    // an argument is refused and adds nothing, which makes 7.
    arm.OnHit.Invoke(6);
    EXPECT_TRUE(second.SendMessage("Reload", 1));
    EXPECT_FALSE(second.SendMessage("Reload"));
    EXPECT_EQ(turret.shells, 7);
    EXPECT_EQ(arm.FireMode, Turret::Mode::Burst);
    EXPECT_EQ(first.GetComponent<Turret>()->shells, 0);
    EXPECT_EQ(Resources::LoadTemplate("Missing"), nullptr);
}

TEST_F(SceneLoading, AMistakeIsNamedWithItsFileAndLine) {
    AddResource("Loop.yaml", "\n\nbase: Loop");
    // Each pair is a piece of YAML and a part of the message it must cause. The last cause is
    // empty and matches any message, so for malformed YAML only the line is checked.
    const std::pair<std::string, std::string> cases[] = {
        {"Turet: {}", "unknown component 'Turet'; expected one of Turret"},
        {"colour: 1", "unknown property 'colour'"},
        {"layer: Nowhere", "unknown layer"},
        {"base: Missing", "there is no file 'Missing.yaml'"},
        {"base: Loop", "build on itself"},
        {"name: Again", "given twice"},
        {"position: [1, 2, 3, 4]", "expected 3 numbers"},
        {"Turret: {Rang: 1}", "unknown field 'Rang'; expected one of Range, Tint"},
        {"Turret: {Range: far}", "expected a number"},
        {"Turret: {Range: $Unheard}", "no entry 'Unheard'"},
        {"Turret: {Tint: red}", "expected a colour"},
        {"Turret: {FireMode: Loud}", "expected one of Idle, Burst"},
        {"Turret: {Shell: Missing}", "no template 'Missing'"},
        {"Turret: {Partner: Nobody}", "unknown reference 'Nobody'"},
        {"Turret: {Partner: Good}", "Turret on 'Good'"},
        {"Turret: {Barrels: [{Shots: 2}]}", "expected 'Muzzle'"},
        {"Turret: {Barrels: [{Shots: 0, Muzzle: .}]}", "a barrel needs a shot"},
        {"Turret: {Barrels: [{Shots: 99999999999, Muzzle: .}]}", "whole number from"},
        {"Turret: {OnHit: Explode}", "unknown handler 'Explode'"},
        {"Turret: }{", ""},
    };
    for (const auto& [line, cause] : cases) {
        const std::string file = m_Folder.Write("Bad.yaml", "objects: [{name: Good},\n {name: Bad,\n " + line + "}]");
        EXPECT_THAT([&] { Scene::Load(file); },
                    ThrowsMessage<LoadError>(AllOf(HasSubstr(".yaml:3: "), HasSubstr(cause))))
            << line;
        // Good is well formed and listed first, but a failed load must not leave even that object
        // in the scene.
        EXPECT_EQ(Scene::Root().ChildCount(), 0) << line;
    }
}

TEST(Settings, AnOverlayChangesOnlyKnownKeys) {
    Settings settings = Settings::Parse(R"({"a": "1", "b": "2"})", "base.json");
    settings.Overlay(R"({"b": "3"})", "mine.json");
    // These are texts, so "1" + "3" gives "13": a is kept and b replaced.
    EXPECT_EQ(settings.Get("a") + settings.Get("b"), "13");

    // Each text breaks on its second line: by a key the base lacks, by a number in place of a
    // text, and by a missing colon.
    for (const char* broken : {"{\n\"c\": \"4\"}", "{\n\"a\": 4}", "{\n\"a\" \"4\"}"}) {
        EXPECT_THAT([&] { settings.Overlay(broken, "mine.json"); },
                    ThrowsMessage<LoadError>(HasSubstr("mine.json:2: ")));
    }
}

// A settings file is one object of names and texts. One nested deeper than a few levels stops the load where it goes
// too deep, before it is built; a shallower value of the wrong type is named by its setting.
TEST(Settings, ATextNestedTooDeepStopsTheLoadAtItsLine) {
    // The surrounding object counts as a level too: nested(3) reaches exactly 4 and fails only by
    // its type, while nested(4) reaches 5 and is too deep. The brackets inside the text of 'a'
    // must not count.
    const auto nested = [](int levels) { return std::string(levels, '[') + "\"x\"" + std::string(levels, ']'); };
    const struct {
        std::string text;
        const char* cause;
    } cases[] = {
        {"{\"a\": \"1\",\n\"b\": " + nested(70000) + "}", "nests deeper than 4 levels"},
        {"\n" + std::string(70000, '['), "nests deeper than 4 levels"},
        {"{\"a\": \"[[[[[\",\n\"b\": " + nested(4) + "}", "nests deeper than 4 levels"},
        {"{\"a\": \"[[[[[\",\n\"b\": " + nested(3) + "}", "expected a text for 'b'"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Settings::Parse(each.text, "mine.json"); },
                    ThrowsMessage<LoadError>(AllOf(HasSubstr("mine.json:2: "), HasSubstr(each.cause))))
            << each.text.substr(0, 40);
        Settings settings = Settings::Parse(R"({"a": "1", "b": "2"})", "base.json");
        EXPECT_THAT([&] { settings.Overlay(each.text, "mine.json"); },
                    ThrowsMessage<LoadError>(AllOf(HasSubstr("mine.json:2: "), HasSubstr(each.cause))))
            << each.text.substr(0, 40);
        // The refused overlay must leave the earlier value of b in place.
        EXPECT_EQ(settings.Get("b"), "2");
    }
}

}  // namespace
