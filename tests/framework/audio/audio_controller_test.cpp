/*
 * Checks the audio controller through the voices that the test stage records, from the pool of
 * sources and the volumes to saved settings and looping music. Each test gets a fresh fixture,
 * whose constructor sets up the save and then audio with its clips; a test that relaunches has to
 * start audio again itself.
 */
#include "framework/audio/audio_init_module.h"
#include "framework/audio/audio_save.h"
#include "framework/audio/music_source.h"
#include "framework/save/save_controller.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

struct Audio : testing::Test {
    Stage stage;

    Audio() { StartUp(); }

    static void StartUp() {
        SaveController::Init(0);
        LoadData<AudioInitModule>("audio.json").CreateComponent();
    }

    static MusicSource& AddMusic(float volume) {
        GameObject& object = GameObject::Create("music");
        AudioSource& source = object.AddComponent<AudioSource>();
        source.clip = AudioClip::Load("music");
        source.SetVolume(volume);
        MusicSource& music = object.AddComponent<MusicSource>();
        music.Init();
        return music;
    }

    const VoiceSettings& LastVoice() const { return stage.audio->Played().back().latest; }
};

TEST_F(Audio, ThePoolGrowsOnlyWhenEverySourceIsBusy) {
    const size_t poolSize = FindComponents<AudioSource>().size();
    for (int round = 0; round < 2; ++round) {
        // Plays one sound more than there are sources: a pool of 4 gets 5 sounds and grows to 5.
        // The wait lets them end, so the second round finds 5 free sources and adds none.
        for (size_t i = 0; i <= poolSize; ++i)
            AudioController::PlaySound(AudioController::AudioClips().clickSound);
        EXPECT_EQ(FindComponents<AudioSource>().size(), poolSize + 1);
        stage.Wait(1s);
    }
}

TEST_F(Audio, AReusedSourceKeepsNothingOfItsLastSound) {
    const AudioClip* match = AudioController::AudioClips().matchSound;
    AudioController::PlaySound(match, Vector3(0, 0, 15), 0.5f, 2);
    EXPECT_FLOAT_EQ(LastVoice().volume, 0.25f);
    EXPECT_EQ(LastVoice().pitch, 2);

    AudioController::ReleaseSources();
    // A plain call after the special one has to give default settings, or something of the earlier
    // position, volume or pitch was left on the source.
    AudioController::PlaySound(match);
    EXPECT_EQ(LastVoice(), VoiceSettings{});
}

TEST_F(Audio, AVolumeReachesPlayingSoundsAtOnceAndSurvivesARelaunch) {
    EXPECT_TRUE(AudioController::IsAudioTypeActive(AudioType::Sound));
    AudioController::PlaySound(AudioController::AudioClips().completeSound, 0.5f);
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    // The sound's own 0.5 times the type's 0.5.
    EXPECT_EQ(LastVoice().volume, 0.25f);
    SaveController::Save();
    EXPECT_EQ(ToJson(*SaveController::GetSaveObject<AudioSave>("audio")),
              R"({"VolumeDatas":[{"AudioType":0,"Volume":1.0},{"AudioType":1,"Volume":0.5}]})");

    stage.RelaunchAfter();
    StartUp();
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.5f);
    // At half volume a type already counts as not active; Music is still at 1.
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Sound));
    EXPECT_TRUE(AudioController::IsAudioTypeActive(AudioType::Music));
}

TEST_F(Audio, MissingClipsAreLoggedAndNothingPlays) {
    AudioController::PlaySound(nullptr);
    EXPECT_EQ(stage.log.TakeErrors("Audio clip is null"), 1);

    stage.RelaunchAfter();
    // A module made without loaded data has no clips to hand over.
    AudioInitModule().CreateComponent();
    EXPECT_EQ(stage.log.TakeErrors("Audio Clips is NULL!"), 1);
    AudioController::PlaySound(AudioClip::Load("click"));
    EXPECT_TRUE(stage.audio->Played().empty());
}

TEST_F(Audio, OneMusicLoopsAtATimeAndFollowsOnlyTheMusicVolume) {
    MusicSource& first = AddMusic(1);
    MusicSource& second = AddMusic(0.5f);
    first.Activate();
    second.Activate();
    // Activating the music that is already playing must not start it again: three calls, two
    // plays.
    second.Activate();
    AudioController::SetVolume(AudioType::Sound, 0);
    stage.Wait(1s);
    EXPECT_EQ(stage.audio->Count("music"), 2);
    EXPECT_FALSE(first.GetComponent<AudioSource>()->IsPlaying());
    EXPECT_EQ(LastVoice(), (VoiceSettings{.volume = 0.5f, .loop = true}));

    AudioController::SetVolume(AudioType::Music, 0);
    EXPECT_EQ(LastVoice().volume, 0);
}

} // namespace
} // namespace Testing
