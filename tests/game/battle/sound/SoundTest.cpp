/*
 * Checks sound on two levels. The SoundTest cases load the game's own sound table into a small
 * scene and read the state of the manager's channels: which one plays, what clip it holds and how
 * loud it is set. The fixtures built on ListeningTest send the mix to a loopback output instead,
 * collect the samples frame by frame and measure them. A sound manager has to be loaded before a
 * channel is looked up or a sound is played.
 */
#include "app/Components.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/Components.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/sound/PlaySoundObject.h"
#include "game/battle/sound/SoundManager.h"
#include "game/meta/account/AccountManager.h"
#include "platform/desktop/OpenAlOutput.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listening.h"

namespace Tessary {
namespace {

using Engine::AudioSource;
using Platform::LoopbackOutput;

class SoundTest : public Testing::EngineTest {
protected:
    SoundTest() { RegisterSoundComponents(); }

    // With the table that the game ships.
    SoundManager& AddManager() {
        const std::string table = Testing::SourcePath("assets/scene/SoundManager.yaml");
        m_Folder.Write("SoundManager.yaml", Testing::ReadFile(table));
        Load("- base: ./SoundManager");
        RunFrames();
        return *SoundManager::instance();
    }

    static AudioSource& Channel(const std::string& name) { return Get<AudioSource>("SoundManager/" + name); }
};

// Time scale 0 shows that the wait of 0.3 s does not follow game time. After 0.2 s the sound is
// refused even with force, the last argument. After 0.32 s it plays without force.
TEST_F(SoundTest, ANumberWaitsOutItsOverlapTimeInRealSeconds) {
    SoundManager& sounds = AddManager();
    Engine::Time::SetScale(0);
    sounds.PlayOneShot(SoundId::EnemyKill, 1, 0.3f);
    RunSeconds(0.2);
    EXPECT_FALSE(sounds.Play(SoundId::EnemyKill, 1, false, 0.3f, true));
    RunSeconds(0.12);
    EXPECT_EQ(sounds.Play(SoundId::EnemyKill, 1, false, 0.3f, false), &Channel("SFX_0"));
}

TEST_F(SoundTest, AnEleventhEffectNeedsForceAndMutingStopsThemAll) {
    SoundManager& sounds = AddManager();
    const AudioSource& music = *sounds.PlayBGM(SoundId::LobbyMusic);
    // An overlap time of 0 lets the same sound start ten times over, and as no frame runs in
    // between, no channel becomes free again.
    for (int i = 0; i < SoundManager::SFX_MAX; ++i) ASSERT_TRUE(sounds.Play(SoundId::Laser, 1, true, 0, false));
    EXPECT_FALSE(sounds.Play(SoundId::Hurt, 1, false, 0, false));
    // Force does not help an id that has no sound. The next check shows that neither refused call
    // touched the first channel.
    EXPECT_FALSE(sounds.Play(SoundId::None, 1, false, 0, true));
    EXPECT_EQ(Channel("SFX_0").Clip()->Name(), "Laser");
    EXPECT_EQ(sounds.Play(SoundId::Hurt, 1, false, 0, true), &Channel("SFX_0"));
    EXPECT_EQ(Channel("SFX_0").Clip()->Name(), "Hurt");

    sounds.SetMute(true);
    EXPECT_EQ(Engine::AudioListener::Volume(), 0);
    sounds.SetMute(false);
    // Muting stops the effects for good, so unmuting does not bring them back. Music plays on
    // because its channel ignores the listener's volume.
    EXPECT_FALSE(Channel("SFX_9").IsPlaying());
    EXPECT_TRUE(music.IsPlaying() && music.IgnoreListenerVolume());
}

TEST_F(SoundTest, TheSwitchSilencesAllButMusic) {
    AddManager();
    Load(R"(
- name: Sounds
  active: false
  PlaySoundObject: {ID: Heart}
  PlaySoundObject#2: {ID: Stage1Music, Kind: BGM}
  AudioSource: {}
  PlaySoundObject_Self: {ID: Heart}
  InterfaceSound: {ID: Reward, On: Enable}
)");
    // Off comes first, so an effect left over from the pass with sound on cannot be mistaken for
    // one that got past the switch. The object is inactive while the switch changes, so its
    // components meet the new value as they are enabled.
    for (const bool on : {false, true}) {
        AccountManager::SetSoundOnOff(on);
        Find("Sounds").SetActive(true);
        RunFrames();
        EXPECT_TRUE(Channel("BGM").IsPlaying());
        EXPECT_EQ(Channel("SFX_0").IsPlaying(), on);
        EXPECT_EQ(Channel("Interface").IsPlaying(), on);
        EXPECT_EQ(Get<AudioSource>("Sounds").IsPlaying(), on);
        Find("Sounds").SetActive(false);
    }
}

// The click deactivates the button's own object, so the sound has to come from the manager's
// Interface channel, which outlives it. That channel must also ignore the listener's volume, which
// muting has set to 0.
TEST_F(SoundTest, AButtonIsHeardThoughItClosesItsMutedWindow) {
    AddManager().SetMute(true);
    Load("- {name: Close, Button: {OnClick: {Target: ., Call: SetActive, With: false}}, InterfaceSound: {}}");
    Get<Engine::Button>("Close").OnClick.Invoke();
    EXPECT_TRUE(Channel("Interface").IsPlaying() && Channel("Interface").IgnoreListenerVolume());
}

// The life and the fade count from the end of the delay. Sound starts at 0.5 s, fades from 1.5 s
// and stops at 2.5 s. The checks fall at 0.4 s (silent), 1.4 s (still 0.8), 2.0 s (half faded,
// 0.4) and 2.6 s (stopped).
TEST_F(SoundTest, ASoundObjectWaitsFadesAndStops) {
    AddManager();
    Load(R"(
- name: Beam
  PlaySoundObject: {ID: Laser, Loop: true, Volume: 0.8, Delay: 0.5, LifeCheck: true, LifeTime: 2,
                    VolumeDown: true, VolumeDownDelay: 1}
  PlaySoundObject#2: {ID: Clear, LifeCheck: true}
)");
    const AudioSource& channel = Channel("SFX_0");
    RunSeconds(0.4);
    EXPECT_FALSE(channel.IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(channel.Volume(), 0.8f);
    RunSeconds(0.6);
    EXPECT_NEAR(channel.Volume(), 0.4, 0.05);
    EXPECT_TRUE(channel.IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(SoundTest, ASoundObjectStopsOnlyItsOwnSound) {
    SoundManager& sounds = AddManager();
    Engine::SceneObject& object = Load("- {name: Beam, PlaySoundObject: {ID: Laser, StopOnDisable: true}}");
    RunFrames();
    object.SetActive(false);
    EXPECT_FALSE(Channel("SFX_0").IsPlaying());

    object.SetActive(true);
    RunSeconds(1);
    // After a second the laser has ended and its channel goes to another sound. Disabling the
    // object now must leave that channel alone, though it is the one the object used.
    ASSERT_EQ(sounds.Play(SoundId::Clear, 1, false, 0, false), &Channel("SFX_0"));
    object.SetActive(false);
    EXPECT_TRUE(Channel("SFX_0").IsPlaying());
}

// What the device mixes.
class ListeningTest : public SoundTest {
protected:
    // This runs before the constructors of the derived fixtures, so the loopback output is in
    // place when they load their scenes.
    ListeningTest() { Engine::Device().audio = m_Output; }

    std::vector<float> Listen(double seconds, const std::function<void(int frame)>& play = {}) {
        std::vector<float> heard;
        for (int frame = 0; frame * FrameLength < seconds; ++frame) {
            if (play) play(frame);
            RunFrames();
            // The divisor takes the frame rate to be 60. FrameLength has to agree with it, or the
            // sound drifts away from game time.
            const std::vector<float> samples = m_Output->Render(LoopbackOutput::SampleRate / 60);
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        return heard;
    }

    std::shared_ptr<LoopbackOutput> m_Output = std::make_shared<LoopbackOutput>();
};

// The shipped sounds, as the device mixes them.
class MixTest : public ListeningTest {
protected:
    MixTest() { m_Sounds = &AddManager(); }

    // The length of the clip, once it can be heard.
    double Prepare(SoundId id) {
        const Engine::AudioClip* clip = m_Sounds->GetAudioClip(id);
        // Throwing ends the test here, before the null clip is used.
        if (!clip) throw std::runtime_error("no clip for " + std::string(Engine::EnumName(id)));
        clip->WaitForSamples();
        return clip->Length();
    }

    // Times are in seconds. Each moment has two samples, one per side, so the index is doubled
    // after truncation and stays even: 10.7 becomes 10, then 20. The result is a view, so the
    // samples must outlive it and reach as far as the end time.
    static std::span<const float> Between(const std::vector<float>& samples, double from, double to) {
        const auto index = [](double time) {
            return 2 * Engine::Truncate<std::size_t>(time * LoopbackOutput::SampleRate);
        };
        return std::span(samples).subspan(index(from), index(to) - index(from));
    }

    SoundManager* m_Sounds = nullptr;
};

// The whole game in its lobby, with the sound switch off, so that music alone can be heard.
class GameMixTest : public ListeningTest {
protected:
    GameMixTest() {
        App::RegisterComponents();
        Engine::Scene::Load(Testing::SourcePath("assets/scene/Main.yaml"));
        // The wait is counted in game time and limited to 10 s, so a lobby that fails to open ends
        // the test instead of hanging it.
        for (double waited = 0; !Find("UI/Lobby/LobbyWindow").IsActiveInHierarchy(); waited += FrameLength) {
            if (waited > 10) throw std::runtime_error("the lobby has not opened");
            RunFrames();
        }
        AccountManager::SetSoundOnOff(false);
    }
};

TEST_F(GameMixTest, ARunIsHeardFromItsEntryThroughItsStageMusic) {
    SoundManager& sounds = *SoundManager::instance();
    // Waiting for the samples keeps a slow load from being measured as silence.
    sounds.GetAudioClip(SoundId::Stage1Music)->WaitForSamples();
    PlayManager::instance()->EnterGame(1, false, ClassManager::Kind_Class::Count);
    // The count-down, and play under way.
    const double run = Testing::Rms(Listen(5));
    // Once the channel's gain has settled, nothing else is heard.
    sounds.MuteBGM();
    Listen(0.2);
    const double withoutMusic = Testing::Rms(Listen(1));

    // The music lies near -25 dB of full scale.
    EXPECT_GT(run, 0.01);
    EXPECT_LT(withoutMusic, run / 100);
}

TEST_F(MixTest, MusicLoopsWithoutAClickOrAGap) {
    for (const SoundId id : {SoundId::LobbyMusic, SoundId::Stage1Music, SoundId::Stage2Music}) {
        SCOPED_TRACE(Engine::EnumName(id));
        const double seam = Prepare(id);
        EXPECT_GE(seam, 45);
        m_Sounds->PlayBGM(id);
        // Listening starts together with the music, so a time in the samples is also a place in
        // the clip, and the loop falls at its length. A click there would bend more sharply than
        // the two seconds of music before it, and a gap would pull down the level of the second
        // after it.
        const std::vector<float> heard = Listen(seam + 1);
        EXPECT_LT(Testing::SharpestBend(Between(heard, seam - 0.003, seam + 0.003)),
                  Testing::SharpestBend(Between(heard, seam - 2, seam - 0.003)));
        EXPECT_GT(Testing::Rms(Between(heard, seam, seam + 1)), Testing::Rms(heard) / 2);
    }
}

TEST_F(MixTest, EveryEffectStandsOutAndABusyMinuteNeverClips) {
    Prepare(SoundId::Stage2Music);
    m_Sounds->PlayBGM(SoundId::Stage2Music);
    const double music = Testing::Rms(Listen(20));
    m_Sounds->MuteBGM();
    // These samples are thrown away, so that the last of the music does not count towards the
    // first effect.
    Listen(0.1);

    std::vector<SoundId> effects;
    for (const Engine::Enumerator& member : Engine::Enumerators<SoundId>()) {
        const auto id = static_cast<SoundId>(member.value);
        // This relies on the order of the enumerators: from LobbyMusic on they are not effects.
        if (id == SoundId::None || id >= SoundId::LobbyMusic) continue;
        effects.push_back(id);
        const double length = Prepare(id);
        m_Sounds->PlayOneShot(id, 1, 0);
        const std::vector<float> heard = Listen(length + 0.1);
        double loudest = 0;
        // Windows of 50 ms, moved by 20 ms, find the loudest moment, so a short hit is not
        // averaged away by its tail. The last window may run 0.05 s past the clip, which the extra
        // 0.1 s of listening covers.
        for (double at = 0; at < length; at += 0.02)
            loudest = std::max(loudest, Testing::Rms(Between(heard, at, at + 0.05)));
        EXPECT_GT(loudest, music) << member.name;
    }

    // A new effect in every frame keeps all ten channels full. Below this peak even the limiter has nothing to do.
    m_Sounds->RecoveryVolumeBGM();
    // The value of ShieldBreak serves as the number of effects to cycle through, so reordering the
    // enumerators changes what the busy minute plays.
    const int battleSounds = static_cast<int>(SoundId::ShieldBreak);
    const auto play = [&](int frame) { m_Sounds->PlayOneShot(effects[frame % battleSounds], 1, 0.05f); };
    const std::vector<float> busy = Listen(60, play);
    EXPECT_GT(Testing::Rms(busy), music * 2);
    EXPECT_LT(Testing::Peak(busy), 0.99f);
}

}  // namespace
}  // namespace Tessary
