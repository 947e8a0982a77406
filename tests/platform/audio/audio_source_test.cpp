/*
 * Tests playback at two levels with the same one-second tone, so times in the tests read directly
 * as positions in the clip. The first tests drive a source through the stage's clock and frames,
 * and look at what its audio device recorded. The later ones put an OpenAL device in its place and
 * measure the mix it renders. There, sound advances by the amount rendered, so each call to the
 * device uses up part of the tone.
 */
#include "platform/core/clock.h"
#include "platform/desktop/openal_audio_device.h"
#include "platform/scene/audio/audio_listener.h"
#include "platform/scene/audio/audio_source.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Testing {
namespace {

constexpr double TONE_FREQUENCY = 440;

/// One second of a pure tone.
AudioClip Tone() {
    // The amplitude is half of full scale. The second holds exactly 440 cycles, so a loop joins
    // its end to its start without a jump.
    AudioClip clip{.name = "tone", .sampleRate = 32000};
    for (int i = 0; i < clip.sampleRate; ++i) {
        const double phase = 2 * std::numbers::pi * TONE_FREQUENCY * i / clip.sampleRate;
        clip.samples.push_back(static_cast<int16_t>(16384 * std::sin(phase)));
    }
    return clip;
}

struct AudioSources : testing::Test {
    // Declared before the stage and so destroyed after it, because the source keeps a pointer to
    // this clip.
    AudioClip tone = Tone();
    Stage stage;
    AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();

    AudioSources() { source.clip = &tone; }
};

TEST_F(AudioSources, PlayOnCreateWaitsForTheFirstActivationAndDeactivatingStops) {
    GameObject& radio = GameObject::Create("radio");
    radio.SetActive(false);
    AudioSource& added = radio.AddComponent<AudioSource>();
    added.clip = &tone;
    // Playing on an inactive object starts nothing, so the count is still zero.
    added.Play();
    EXPECT_EQ(stage.audio->Count("tone"), 0);

    radio.SetActive(true);
    EXPECT_TRUE(added.IsPlaying());
    radio.SetActive(false);
    EXPECT_FALSE(added.IsPlaying());
    radio.SetActive(true);
    // The count is of starts: the second activation has not played the clip again.
    EXPECT_EQ(stage.audio->Count("tone"), 1);
}

TEST_F(AudioSources, AClipRunsByItsPitchNotByTheTimeScaleAndWaitsOutAPause) {
    Time::SetTimeScale(0);
    source.SetPitch(2);
    source.Play();
    // At double pitch the tone lasts 0.5 s. The ten seconds paused don't count, so it still plays
    // after 0.4 s and has ended by 0.55 s. A source that followed the time scale of zero would
    // never end.
    stage.PauseFor(10s);
    stage.Wait(0.4s);
    EXPECT_TRUE(source.IsPlaying());
    stage.Wait(0.15s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, A3DSoundFollowsItsPlaceAsTheListenerFacesIt) {
    Transform& ears = GameObject::Create("ears").AddComponent<AudioListener>().GetTransform();
    ears.SetPosition({0, 0, 10});
    ears.SetEulerAngles({0, 90, 0});
    source.maxDistance = 20;
    // Looping keeps the one sound alive through all the cases, so the last one recorded is still
    // this one.
    source.loop = true;
    source.Play();

    // Turned by 90 degrees, the listener has smaller z on its right. At z 5 the distance is 5 of
    // 20, giving volume 0.75 and pan 1. At z 0 the distance is 10, giving 0.5, and a blend of one
    // half brings that midway to the flat sound: volume 0.75, pan 0.5. A spread of 180 centres the
    // pan but leaves the volume.
    const struct {
        float z, blend, spread, volume, pan;
    } cases[] = {
        {5, 1, 0, 0.75f, 1},   {20, 1, 0, 0.5f, -1},      {10, 1, 0, 1, 0}, {90, 1, 0, 0, -1},
        {5, 1, 180, 0.75f, 0}, {0, 0.5f, 0, 0.75f, 0.5f}, {90, 0, 0, 1, 0},
    };
    for (const auto& [z, blend, spread, volume, pan] : cases) {
        SCOPED_TRACE(testing::Message() << "z " << z << ", blend " << blend << ", spread " << spread);
        source.GetTransform().SetPosition({0, 0, z});
        source.spatialBlend = blend;
        source.spread = spread;
        stage.Frame();
        EXPECT_NEAR(stage.audio->Played().back().latest.volume, volume, 1e-4);
        EXPECT_NEAR(stage.audio->Played().back().latest.pan, pan, 1e-4);
    }
}

TEST(OpenAlDeathTest, WithNoSoundDeviceTheGameSaysSoOnceAndPlaysSilently) {
    // The library picks its drivers once per process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs only in the child process, so the changed environment does not reach the other tests.
    // The variables must be set before the device is opened.
    const auto play = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const auto device = OpenAlAudioDevice::Open();
        Stage stage;
        Services::Provide<AudioDevice>(device);
        AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.clip = AudioClip::Load("click");
        source.Play();
        stage.PauseFor(1s);
        return source.IsPlaying();
    };
    // The exit code is the returned flag, so zero means the click is no longer playing. The
    // pattern admits no second line, which is how a repeated message would fail.
    EXPECT_EXIT(std::_Exit(play()), testing::ExitedWithCode(0), "^[^\n]*No sound device[^\n]*\n$");
}

/// Listens to the real mixer.
struct Loopback : AudioSources {
    struct Heard {
        double frequency = 0, left = 0, right = 0;
    };

    std::shared_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::OpenLoopback();

    // Runs after the base fixture has built its stage, so this device replaces the stage's own. A
    // failed assertion here skips the test body.
    void SetUp() override {
        ASSERT_TRUE(device);
        Services::Provide<AudioDevice>(device);
    }

    /// Takes 0.3 s, and ignores the first of it, in which the mixer eases into a change.
    Heard Listen() {
        constexpr double SECONDS = 0.25;
        device->Render(0.05);
        const auto mix = device->Render(SECONDS);
        Heard heard;
        for (size_t i = 1; i < mix.size(); ++i) {
            // Counts upward zero crossings. Each one in 0.25 s stands for 4 Hz, so 440 Hz gives
            // about 110 of them, and the tolerance of 5 Hz in the tests allows for one more or
            // less.
            if (mix[i - 1].right < 0 && mix[i].right >= 0) heard.frequency += 1 / SECONDS;
            heard.left = std::max<double>(heard.left, mix[i].left);
            heard.right = std::max<double>(heard.right, mix[i].right);
        }
        return heard;
    }
};

TEST_F(Loopback, ASoundIsHeardAtItsPitchAndVolume) {
    source.Play();
    const Heard full = Listen();
    EXPECT_NEAR(full.frequency, TONE_FREQUENCY, 5);
    // A tone of half full scale, shared between two speakers.
    EXPECT_NEAR(full.left, 0.33, 0.05);
    EXPECT_NEAR(full.right, full.left, 0.001);

    source.SetPitch(1.5f);
    source.SetVolume(0.25f);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.frequency, 1.5 * TONE_FREQUENCY, 5);
    EXPECT_NEAR(changed.left / full.left, 0.25, 0.01);

    // So far 0.3 s at normal pitch and 0.3 s at 1.5 have used 0.75 s of the tone. The rest would
    // still be heard, so the silence comes from the stop.
    source.Stop();
    EXPECT_LT(Listen().left, 0.001);
}

TEST_F(Loopback, ALoopGoesOnAndIsHeardFromItsSide) {
    source.loop = true;
    source.spatialBlend = 1;
    source.GetTransform().SetPosition({3, 0, 0});
    source.Play();
    // Two lengths of the tone go by first, so whatever is heard next can only come from looping.
    device->Render(2 * tone.Length());
    const Heard heard = Listen();
    EXPECT_GT(heard.right, 0.3);
    EXPECT_LT(heard.left, heard.right / 3);
}

TEST_F(Loopback, APauseSilencesASoundWhichThenCarriesOnToItsEnd) {
    source.Play();
    device->Render(0.6);
    stage.Send({WindowEvent::Type::Paused});
    EXPECT_LT(Listen().left, 0.001);
    // With 0.6 s played, 0.4 s remain. The 1.3 s rendered during the pause would have used that up
    // had the sound kept running.
    device->Render(tone.Length());
    EXPECT_TRUE(source.IsPlaying());

    stage.Send({WindowEvent::Type::Resumed});
    EXPECT_GT(Listen().left, 0.2);
    // Listening took 0.3 s after the resume, so this brings the total to 1.05 s, just past the
    // end.
    device->Render(0.15);
    stage.PauseFor(1s);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace Testing
