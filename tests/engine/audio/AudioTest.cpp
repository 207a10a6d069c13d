/*
 * Tests sound from its text to the speaker: how recipes are read into notes, how notes become
 * samples, and how an AudioSource plays a clip. The recipe and synthesiser tests need no engine
 * and work on return values alone. The AudioSource tests load a hum of one second into a scene and
 * let time pass. Most of them ask the source about its state, while the last one plugs in a
 * loopback output and measures what would be heard.
 */
#include <gmock/gmock.h>

#include <complex>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "platform/desktop/OpenAlOutput.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

namespace Engine {
namespace {

using Kind = Platform::Event::Kind;
using Testing::Peak;

// Mistakes are reported with this name and a line number, which is what the "Sound.yaml:2: " case
// looks for.
Recipe Read(const std::string& text) {
    return Recipe::Read(Data::Parse(text, "Sound.yaml"));
}

// At 240 beats a minute a bar of four beats lasts exactly one second, so bar numbers can be read
// as seconds. Echo, Reverb and Release give the notes a tail that outlasts them.
std::string Music(const std::string& patterns, const std::string& arrangement) {
    return "Tempo: 240\nInstruments: {Lead: {Echo: 0.5, Reverb: 0.5, Tones: [{Release: 0.3}]}}\nPatterns: {" +
           patterns + "}\nArrangement: [" + arrangement + "]";
}

// The amplitude of one frequency.
double Strength(const std::vector<float>& samples, double frequency) {
    // Correlates the samples with a rotating unit vector. A sine of amplitude a at this frequency
    // sums to a * n / 2, hence the factor of 2 and the division below; other frequencies cancel
    // out over whole cycles.
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double{samples[i]} * std::polar(1.0, 2 * Pi * frequency * static_cast<double>(i) / SampleRate);
    }
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

TEST(Recipe, PlacesNotesChordNotesAndHolds) {
    const Recipe recipe = Read(Music("C: A3+E4 | A2+Bb3, P: 2 - . o", "{Bars: 1}, {Bars: 2, Chords: C, Lead: P}"));
    const auto is = [](double start, float length, float frequency) {
        // Matches a note by its members in order, so adding or moving a member of the note type
        // breaks this.
        return testing::FieldsAre(start, length, testing::FloatNear(frequency, 0.01f), testing::_);
    };
    EXPECT_EQ(recipe.length, 3);
    // The first bar names no pattern and stays silent. From second 1, "2" takes the chord's second
    // note, E4, "-" holds it for another quarter, "." rests and "o" sounds at 1.75 with frequency
    // 1. The pattern then repeats over the next chord, whose second note is Bb3.
    EXPECT_THAT(recipe.tracks[0].notes, testing::ElementsAre(is(1, 0.5f, 329.63f), is(1.75, 0.25f, 1),
                                                             is(2, 0.5f, 233.08f), is(2.75, 0.25f, 1)));
}

TEST(Recipe, RefusesMistakesWithTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"Layers:\n- {Pich: 440}", "Sound.yaml:2: "},
        {"Layers: [{Pitch: [440, 0]}]", "expected a number from"},
        {"Layers: [{Notes: C4 H4}]", "'H4' is no note"},
        {"Layers: [{Notes: C4 . -}]", "nothing to hold"},
        {"Layers: []", "something to play"},
        {Music("P: C4", "{Bars: 1, Bass: P}"), "instrument"},
        {Music("P: C4", "{Bars: 1, Lead: Q}"), "pattern"},
        {Music("P: C4 | D4", "{Bars: 3, Lead: P}"), "does not fill"},
        {Music("C: C4+E4, P: 3", "{Bars: 1, Chords: C, Lead: P}"), "no chord has a note 3"},
    };
    for (const auto& [text, complaint] : cases) {
        // text is copied by an init-capture because C++17 does not let a lambda capture a
        // structured binding directly.
        EXPECT_THAT([source = text] { Read(source); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr(complaint)));
    }
}

TEST(Synthesiser, OvertonesDoNotFoldBack) {
    // The eleventh overtone of 3 kHz would come back at 1 kHz, at an eleventh of the strength for a raw saw or square.
    for (const Tone::Wave wave : {Tone::Wave::Triangle, Tone::Wave::Saw, Tone::Wave::Square}) {
        const std::vector<float> samples = RenderTone({.wave = wave}, 3000, 0.5f, 1);
        // A full-height triangle has a fundamental of about 0.81, a saw 0.64 and a square 1.27, so
        // 0.5 holds for the three of them and rules out silence passing the next check.
        EXPECT_GT(Strength(samples, 3000), 0.5);
        EXPECT_LT(Strength(samples, 1000), 0.001);
    }
}

TEST(Synthesiser, ALoopBeginsWithTheTailOfItsEnd) {
    const auto once = Synthesise(Read(Music("P: C4 . . G4", "{Bars: 2, Lead: P}")));
    const auto twice = Synthesise(Read(Music("P: C4 . . G4", "{Bars: 4, Lead: P}")));
    // Stops the test here on a mismatch, since the loop indexes twice by the length of once.
    ASSERT_EQ(twice.size(), once.size() * 2);
    // The second half of the longer piece sounds over the tail of its first half. The short one
    // can only match it from its first sample on if its own tail was mixed into its beginning.
    for (std::size_t i = 0; i < once.size(); ++i) ASSERT_NEAR(once[i], twice[once.size() + i], 2) << i;
}

class AudioSourceTest : public Testing::EngineTest {
protected:
    // A source of a steady tone that lasts one second.
    AudioSource& AddSource(const std::string& fields = "") {
        // The parameter is spliced into the component's YAML after Clip, so it has to read like
        // "Key: value, Key: value".
        AddResource("Hum.yaml", "Layers: [{Pitch: 440, Length: 0.97}]");
        AudioSource& source =
            *Load("- {name: Source, AudioSource: {Clip: Hum, " + fields + "}}").GetComponent<AudioSource>();
        // The clip's samples may not be ready when Load returns. Waiting here keeps the tests
        // independent of how long that takes.
        source.Clip()->WaitForSamples();
        return source;
    }
};

TEST_F(AudioSourceTest, FollowsTheRealClockWithoutADevice) {
    AudioSource& source = AddSource("Pitch: 2");
    source.PlayDelayed(0.2f);
    RunSeconds(0.4);
    // 0.2 s of delay leave 0.2 s of playing, and at Pitch 2 that covers 0.4 s of the clip.
    EXPECT_NEAR(source.PlayTime(), 0.4, 0.001);

    source.Pause();
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Post(Kind::Pause);
    RunSeconds(5);
    Post(Kind::Resume);
    RunSeconds(0.2);
    // Neither the pause of the source nor that of the application used up the clip: it is at about
    // 0.4 + 0.2 * 2 = 0.8 of its one second.
    EXPECT_TRUE(source.IsPlaying());

    // Another 0.3 s of the clip takes it past its end before the loop is switched on.
    RunSeconds(0.15);
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying()) << "what has ended stays ended";
    source.Play();
    RunSeconds(1.1);
    // 1.1 s at double pitch are 2.2 s of the clip, which is two rounds and 0.2.
    EXPECT_NEAR(source.PlayTime(), 0.2, 0.001);
}

TEST_F(AudioSourceTest, OneShotsOutlastTheClipButNotTheSource) {
    AudioSource& source = AddSource("PlayAtStart: true, Loop: true");
    const AudioClip* clip = source.Clip();
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(clip);
    source.SetClip(nullptr);
    // The looping clip is gone, so what still plays is the one-shot. It does not inherit Loop and
    // is over after its one second.
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(1.1);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(clip);
    source.SetEnabled(false);
    // Disabling the source ended the shot before this, and a disabled source does not start a new
    // one.
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.IsPlaying());
}

using AudioThreads = AudioSourceTest;

TEST_F(AudioThreads, TheDeviceFollowsTheSource) {
    const auto output = std::make_shared<Platform::LoopbackOutput>();
    Device().audio = output;
    AudioSource& source = AddSource("PlayAtStart: true, Loop: true");
    const auto hear = [&] {
        // One frame passes the changes made by the test on to the output. The first block rendered
        // after it is thrown away.
        RunFrames();
        output->Render(1000);  // a change of gain is eased in
        return Peak(std::span<const float>(output->Render(1000)).last(1000));
    };

    const float full = hear();
    EXPECT_NEAR(full, 0.15, 0.03);
    AudioListener::SetVolume(0.5f);
    source.SetVolume(0.5f);
    // The two volumes multiply, 0.5 * 0.5, until the source ignores the listener's and only its
    // own half is left.
    EXPECT_NEAR(hear(), full / 4, 0.002);
    source.SetIgnoreListenerVolume(true);
    EXPECT_NEAR(hear(), full / 2, 0.002);

    source.SetMute(true);
    EXPECT_LT(hear(), 0.001);
    source.SetMute(false);
    Post(Kind::Pause);
    EXPECT_LT(hear(), 0.001);
    Post(Kind::Resume);
    EXPECT_NEAR(hear(), full / 2, 0.002);

    source.SetVolume(1);
    // Twenty equal shots start together at about 0.15 each and would peak near 3 if they were
    // simply added up.
    for (int i = 0; i < 20; ++i) source.PlayOneShot(source.Clip());
    RunFrames();
    EXPECT_THAT(Peak(output->Render(20000)), testing::AllOf(testing::Gt(0.5f), testing::Le(1.0001f))) << "the limiter";
    // Ends the loop and the one-shots alike.
    source.Stop();
    EXPECT_LT(hear(), 0.001);
}

}  // namespace
}  // namespace Engine
