/*
 * Checks the audio code in a booted game, and then the baked music and sounds as raw samples. The
 * fixture's tests drive the mixer, the music player, the pool of sources and the fader, and let
 * game time run between an action and its check, because fades and resets take frames to finish.
 * The mixer is a shared asset, so a test that changes an authored level has to put it back. The
 * last two tests need no booted game: they load waveforms and measure peak, loudness and the step
 * across the loop's seam.
 */
#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "platform/assets/catalog.h"
#include "platform/audio/audio_mixer.h"
#include "presentation/audio/audio_fader.h"
#include "presentation/audio/audio_handler.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/music_player.h"
#include "presentation/audio/sound_settings.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class Sound : public GameFixture {
protected:
    void SetUp() override {
        Boot();
        RunSeconds(1.5);
    }

    static float Level(const char* parameter) { return *Assets::Load<AudioMixer>("audio_mixer")->GetFloat(parameter); }
    static Ref<MusicPlayer> Music() { return AudioManager::Instance()->GetComponentInChildren<MusicPlayer>(); }
    // The result tests false when the pool has no source left to give, which the pool test counts
    // on.
    static Ref<AudioSource> Play(const char* sound) { return AudioHandler::Play(Assets::Load<AudioClipInfo>(sound)); }
};

TEST_F(Sound, MuteReasonsStackAndOutliveAnAudioReset) {
    CurrentSettings()->SoundVolume = 0.5f;
    CurrentSettings()->SetMusicEnabled(false);
    MixerController& mixer = AudioManager::Instance()->MixerController();
    // The ad's mute is asked for and released before the pause begins, so it cannot be what keeps
    // the levels down later.
    mixer.RequestMute(MuteReason::AdPlaying);
    mixer.UnregisterMute(MuteReason::AdPlaying);
    VariableProvider::SetBool(BoolVariableId::RunPaused, true);

    Music()->TryToLoad("music_generic");
    RunSeconds(2);
    const float played = Music()->GetAudioSource()->Time();
    AudioManager::Instance()->ResetAudioSettings();
    RunFrames(6);

    // Music is also switched off in the settings, so the effects level is the one that shows the
    // pause muting. The interface is not muted, only lowered: the formula of the volume ratio test
    // gives -20 for a level of 0 at half volume, 0 + (0 - 40) x 0.5.
    EXPECT_EQ(Level("MusicVolume"), -80);
    EXPECT_EQ(Level("EffectsVolume"), -80);
    EXPECT_EQ(Level("UIVolume"), -20);
    // Muting works through the mixer's levels, so the source plays on unheard and must keep its
    // place through the reset.
    EXPECT_TRUE(Music()->GetAudioSource()->IsPlaying());
    EXPECT_NEAR(Music()->GetAudioSource()->Time(), played, 0.1);
}

TEST_F(Sound, AResetPutsTheMusicBackWhereItWasEvenIfItStartedAgainButNotOnceThePlayerIsDisabled) {
    const Ref<AudioSource> source = Music()->GetAudioSource();
    Music()->TryToLoad("music_generic");
    RunSeconds(2);
    const float played = source->Time();
    // The place must be well away from 0, or a restart from the beginning could pass for a
    // restored one.
    ASSERT_GT(played, 0.5f);
    AudioManager::Instance()->ResetAudioSettings();
    // Stands for something else starting the music again after the reset. The player puts the old
    // place back during the frames that follow, so it wins over this.
    source->SetTime(0);
    source->Play();
    RunFrames(6);
    EXPECT_NEAR(source->Time(), played, 0.1);

    // Disabled, the player has stopped listening to resets.
    Music()->SetEnabled(false);
    AudioManager::Instance()->ResetAudioSettings();
    source->SetTime(0);
    source->Play();
    RunFrames(6);
    // Nothing restores the place now, so the source has only played the six frames since 0.
    EXPECT_LT(source->Time(), 0.3f);
    Music()->SetEnabled(true);
}

TEST_F(Sound, AVolumeRatioScalesFromTheAuthoredLevelAndLogsNameTheClip) {
    MixerController& mixer = AudioManager::Instance()->MixerController();
    const float authored = Level(MixerController::UIVolumeParameter);
    // The level has to be set before RegisterVolume, which takes it as the base for later ratios.
    Assets::Load<AudioMixer>("audio_mixer")->SetFloat(MixerController::UIVolumeParameter, -10);
    mixer.RegisterVolume(VovezurMixerGroup::UI);
    mixer.SetCustomVolume(VovezurMixerGroup::UI, 0.5f);
    // -10 + (-10 - 40) x 0.5, from the level read at registration.
    EXPECT_EQ(Level(MixerController::UIVolumeParameter), -35);
    mixer.SetCustomVolume(VovezurMixerGroup::UI, 1);
    EXPECT_EQ(Level(MixerController::UIVolumeParameter), -10);
    // Puts the asset's level back and registers again, so that the controller does not keep -10 as
    // its base for later tests.
    Assets::Load<AudioMixer>("audio_mixer")->SetFloat(MixerController::UIVolumeParameter, authored);
    mixer.RegisterVolume(VovezurMixerGroup::UI);

    const Shared<AudioClipInfo> sound = Assets::Load<AudioClipInfo>("snd_crash");
    EXPECT_EQ(sound->ToString(), "[AudioClipInfo (Clip=" + sound->Clip->Name() + ")]");
}

TEST_F(Sound, MusicWantedAgainDuringItsFadeComesBackAndAMissingOneFallsBack) {
    const Ref<AudioSource> source = Music()->GetAudioSource();
    Music()->TryToLoad("music_frost");
    RunSeconds(1.5);
    const float volume = source->Volume();
    Music()->TryToLoad("music_town");
    // Short enough to fall within the fade away from music_frost, so the next request has to turn
    // that fade round instead of loading a new clip.
    RunSeconds(0.25);
    Music()->TryToLoad("music_frost");
    RunSeconds(1.5);
    EXPECT_EQ(source->Clip()->Name(), "music_frost");
    EXPECT_FLOAT_EQ(source->Volume(), volume);

    Music()->TryToLoad("music_missing");
    RunSeconds(3);
    EXPECT_EQ(source->Clip()->Name(), "music_generic");
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sound, ThePoolGrowsToItsLimitAndKeepsTheCountUpsSourcesApart) {
    // Empties the pool first, so that the count below does not depend on what was already playing.
    AudioHandler::Instance()->StopAllSources();
    // The second count-up leaves the first replaying: both keep their sources.
    EventProvider::Audio_CoinCountup.DispatchEvent(5);
    EventProvider::Audio_CoinCountup.DispatchEvent(5);
    EventProvider::Audio_StopAll.DispatchEvent();
    int played = 0;
    // No frame runs inside the loop, so no crash sound can end and hand its source back. The bound
    // of 100 ends the loop if the pool never refuses.
    while (played < 100 && Play("snd_crash")) {
        ++played;
    }
    EXPECT_EQ(played, 48);

    // The count-ups kept their sources through the stop of all others. Ending them frees room in
    // the full pool, so one more sound can play.
    EventProvider::Audio_StopCoinCountup.DispatchEvent();
    EXPECT_TRUE(Play("snd_crash"));
}

TEST_F(Sound, AFaderStartsAStoppedSourceFromSilenceAndStopsItOnceFadedOut) {
    // The fader's maximum, 0.8, differs from the source's own volume of 1, so the checks show
    // which of the two a fade heads for.
    const Ref<SceneObject> object = SpawnJson(R"({ "components": {
        "AudioSource": { "clip": "music_generic", "loop": true, "volume": 1 },
        "AudioFader": { "source": ".", "maxValue": 0.8 } } })");
    const Ref<AudioSource> source = object->GetComponent<AudioSource>();
    const Ref<AudioFader> fader = object->GetComponent<AudioFader>();

    fader->FadeIn(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Volume(), 0);
    RunSeconds(0.5);
    // Halfway through a fade of one second to 0.8 the volume is 0.4, and the tolerance allows for
    // whole frames.
    EXPECT_NEAR(source->Volume(), 0.4, 0.03);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);

    fader->FadeOut(0.5);
    RunSeconds(0.25);
    EXPECT_NEAR(source->Volume(), 0.4, 0.03);
    EXPECT_TRUE(source->IsPlaying());
    // 0.25 + 0.35 seconds is past the fade's 0.5, and only then may the source stop.
    RunSeconds(0.35);
    EXPECT_EQ(source->Volume(), 0);
    EXPECT_FALSE(source->IsPlaying());

    // A fade of no length lands at once, and a playing source is not started over.
    fader->FadeIn(0);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
    RunSeconds(1);
    const float played = source->Time();
    fader->FadeIn(0);
    // No frame runs between the two readings, so any difference would mean that the source was
    // started over.
    EXPECT_FLOAT_EQ(source->Time(), played);
}

TEST(Music, LoopsAreLongEvenlyLoudUnclippedAndSeamless) {
    for (const char* key : {"music_generic", "music_town", "music_frost"}) {
        SCOPED_TRACE(key);
        const Shared<AudioClip> clip = Assets::Load<AudioClip>(key);
        const std::span<const int16_t> samples = clip->GetWaveform()->Data();
        double energy = 0;
        int peak = 0;
        // Widening each sample to int lets std::abs take -32768, which has no positive counterpart
        // in 16 bits.
        for (const int sample : samples) {
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        // The mean square in decibels below full scale: a root mean square of 2600 gives 20 x
        // log10(2600 / 32768), about -22.
        const double decibels = 10 * std::log10(energy / static_cast<double>(samples.size())) - 20 * std::log10(32768);

        EXPECT_GE(clip->Length(), 45);
        EXPECT_LT(peak, 32767);
        EXPECT_NEAR(decibels, -22, 2);
        EXPECT_LT(std::abs(samples.front() - samples.back()), 1000);
    }
}

/// Every baked sound: no sample at full scale, no click where a loop comes round, and none shouting or silent but for
/// one whose recipe says so.
TEST(Sounds, NoneClipsLoopsComeRoundWithoutAClickAndLevelsStayInARange) {
    int sounds = 0;
    for (const auto& [key, entry] : Catalog::All()) {
        if (entry.Kind != "sound") continue;
        SCOPED_TRACE(key);
        ++sounds;
        const Waveform& wave = *Assets::Load<AudioClip>(key)->GetWaveform();
        const std::span<const int16_t> samples = wave.Data();
        ASSERT_GT(wave.FrameCount(), 2);
        double energy = 0;
        int peak = 0;
        for (const int sample : samples) {
            energy += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(sample));
        }
        // A sound marked silent must be wholly so, and skips the level check, where the logarithm
        // of zero would give minus infinity.
        const ContentNode* silent = entry.Details.Find("silent");
        if (silent != nullptr && silent->AsBool()) {
            EXPECT_EQ(peak, 0);
            continue;
        }
        const double decibels = 10 * std::log10(energy / static_cast<double>(samples.size()) / (32768.0 * 32768));
        EXPECT_LT(peak, 32767);
        EXPECT_GT(decibels, -45);
        EXPECT_LT(decibels, -8);

        const ContentNode* loop = entry.Details.Find("loop");
        if (loop == nullptr || !loop->AsBool()) continue;
        // Across the seam the wave moves no more than it does between neighbouring samples elsewhere.
        const int channels = wave.Channels;
        int largestStep = 0;
        for (size_t i = channels; i < samples.size(); ++i) {
            // Samples of the channels are interleaved, so the one before in the same channel lies
            // `channels` places back.
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - channels]));
        }
        for (int channel = 0; channel < channels; ++channel) {
            // First against last frame, channel by channel: with two channels and 100 samples, 0
            // is held against 98 and 1 against 99.
            const int seam = std::abs(samples[channel] - samples[samples.size() - channels + channel]);
            // The floor of 64 keeps a very quiet or flat loop from failing over a tiny step, and
            // the fixed limit below keeps a loop with large steps of its own from excusing a large
            // seam.
            EXPECT_LE(seam, std::max(largestStep, 64)) << "channel " << channel;
            EXPECT_LT(seam, 2000) << "channel " << channel;
        }
    }
    // Without this the test would pass having checked nothing if no entry had the kind "sound".
    EXPECT_GT(sounds, 50);
}

}  // namespace
}  // namespace Brantel::Testing
