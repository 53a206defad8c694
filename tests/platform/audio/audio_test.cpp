/*
 * Tests playback by measuring the sound that comes out. Tone makes a clip of known pitch and peak,
 * the fixture plays it through the "Music" group, and Listen mixes a short stretch and gives the
 * level of both channels and the frequency. Sources also move on without an output, so the tests
 * of time run frames alone. Those that listen hold an output open, or mix through a capture of one
 * source.
 */
#include <gmock/gmock.h>

#include "platform/assets/catalog.h"
#include "platform/audio/audio_capture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

constexpr int kClipRate = 22'050;
constexpr float kTonePeak = 0.5f;

/// One second of a sine.
Shared<AudioClip> Tone(float hertz) {
    Waveform waveform{{}, 1, kClipRate};
    for (int frame = 0; frame < kClipRate; ++frame) {
        const float phase = 2.0f * Math::kPi * hertz * static_cast<float>(frame) / kClipRate;
        // A peak of 0.5 gives samples of at most 16384 either way, well inside 16 bits, and leaves
        // room for a second tone in the mix.
        waveform.Samples.push_back(static_cast<int16_t>(std::sin(phase) * kTonePeak * 32768.0f));
    }
    return MakeShared<AudioClip>(waveform);
}

class AudioTest : public SceneFixture {
protected:
    struct Heard {
        /// Left and right, relative to the tone.
        Vector2 level;
        float hertz = 0.0f;
    };

    AudioTest() {
        // The clip lasts one second, so a time in seconds is also the part of the clip that has
        // been played.
        source->SetClip(Tone(200.0f));
        source->SetOutputGroup(mixer->FindGroup("Music"));
    }

    /// Lets changes settle, then listens for a tenth of a second.
    Heard Listen() {
        // Left and right samples alternate, hence twice the frames of a tenth of a second.
        std::vector<float> samples(static_cast<size_t>(AudioSystem::Configuration().SampleRate) / 10 * 2);
        RunFrames();
        AudioSystem::Mix(samples);
        // The first mix takes up the changes; this one overwrites it and is the one measured.
        AudioSystem::Mix(samples);
        Heard heard;
        for (size_t left = 2; left < samples.size(); left += 2) {
            heard.level = glm::max(heard.level, glm::abs(Vector2(samples[left], samples[left + 1])) / kTonePeak);
            // Counts where the left channel rises through zero, once in each cycle. A tenth of a
            // second is heard, so one crossing stands for 10 hertz: 20 of them make 200. The
            // result comes in steps of 10, which is why tests allow 11 either way.
            if (samples[left - 2] < 0.0f && samples[left] >= 0.0f) heard.hertz += 10.0f;
        }
        return heard;
    }

    const Shared<AudioMixer> mixer = Assets::Load<AudioMixer>("audio_mixer");
    const Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioTest, ASourceKeepsRealTimeWithNoOutput) {
    // Game time stands still, yet the source has to move on, as it follows real time.
    FrameTime::SetScale(0.0f);
    source->SetTime(0.5f);
    source->Play();
    RunFrames(2, 0.25);
    // The first frame after Play adds nothing, so two frames of 0.25 seconds take the source from
    // 0.5 to 0.75.
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);

    source->Play();
    source->SetPitch(4.0f);
    mixer->SetFloat("MusicPitch", 0.5f);
    RunFrames(2, 0.25);
    // Play began again from 0. Pitch 4 times the group's 0.5 is double speed, so the one frame
    // that counts moves it 0.5 seconds; the next reaches the end at 1 and stops it.
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    RunFrames(1, 0.25);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    RunFrames(4, 0.25);
    EXPECT_TRUE(source->IsPlaying());
    // Three of the four frames count, at 0.5 seconds each: 1.5 in all, which wraps to 0.5 in a
    // looped clip of one second.
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
}

TEST_F(AudioTest, ANewClipDisablingAndAResetEachStopASource) {
    // Deactivating the object comes last, because the source is played again after the other two.
    const std::function<void()> stoppers[] = {
        [&] { source->SetClip(Tone(100.0f)); },
        [] { AudioSystem::Reset(AudioSystem::Configuration()); },
        [&] { source->GetObject().SetActive(false); },
    };
    EXPECT_TRUE(mixer->SetFloat("UIVolume", -80.0f));
    for (const auto& stop : stoppers) {
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        stop();
        EXPECT_FALSE(source->IsPlaying());
    }
    // The -80 set above is gone after the stoppers, one of which resets the audio system. A
    // parameter that the mixer does not have gives nothing instead of 0.
    EXPECT_EQ(mixer->GetFloat("UIVolume"), 0.0f);
    EXPECT_EQ(mixer->GetFloat("VoiceVolume"), std::nullopt);
}

TEST_F(AudioTest, VolumePitchAndTheFilterAreHeard) {
    const Hold output = AudioSystem::OpenOffline();
    source->SetLoop(true);
    source->Play();
    source->SetVolume(0.5f);
    source->SetPitch(2.5f);
    // A gain of -6.02 decibels is a factor of 0.5. With the source's own volume of 0.5 the level
    // is 0.25, and pitch 2.5 raises 200 hertz to 500.
    mixer->SetFloat("MusicVolume", -6.02f);
    const Heard heard = Listen();
    EXPECT_NEAR(heard.level.x, 0.25f, 0.01f);
    EXPECT_NEAR(heard.hertz, 500.0f, 11.0f);

    const Ref<AudioHighPassFilter> filter = source->GetObject().AddComponent<AudioHighPassFilter>();
    // At its default cutoff the filter leaves less than a tenth of the 500 hertz tone.
    EXPECT_LT(Listen().level.x, 0.025f);
    filter->SetCutoffFrequency(500.0f);
    // The cutoff now equals the tone's frequency, where the filter lets through about 0.707 of the
    // level, a loss of 3 decibels.
    EXPECT_NEAR(Listen().level.x, 0.25f * 0.707f, 0.01f);
    filter->SetEnabled(false);
    EXPECT_NEAR(Listen().level.x, 0.25f, 0.01f);

    mixer->SetFloat("MusicVolume", -80.0f);
    // Exactly zero: -80 decibels counts as silence here, although as a plain factor it would leave
    // 0.0001 of the level.
    EXPECT_EQ(Listen().level.x, 0.0f);
    // Turned up again first, so the silence that follows is due to the destroyed source and not to
    // the mixer.
    mixer->SetFloat("MusicVolume", 0.0f);
    source->GetObject().Destroy();
    EXPECT_EQ(Listen().level.x, 0.0f);
}

TEST_F(AudioTest, APlacedSourceIsHeardFromTheMainCamera) {
    const Hold output = AudioSystem::OpenOffline();
    // The distances below are measured from this camera at z 100, and not from the origin.
    SpawnJson(R"({ "tag": "MainCamera", "position": [0, 0, 100], "components": { "Camera": {} } })");
    source->SetLoop(true);
    source->SetSpatialBlend(1.0f);
    source->SetMinDistance(10.0f);
    source->SetMaxDistance(50.0f);
    source->Play();

    // Linear falls from 1 at distance 10 to 0 at 50, so z 130 is 30 away and gives (50 - 30) / 40
    // = 0.5. Logarithmic is the minimum over the distance: 10 / 20 = 0.5 at z 80, and at z 0 the
    // distance of 100 is held to the maximum, for 10 / 50 = 0.2. At x 5 the source is within the
    // minimum, so its distance takes nothing away and the left side is quieter purely because it
    // sits to the right.
    const std::tuple<AudioRolloff, Vector3, Vector2> cases[] = {
        {AudioRolloff::Linear, {0, 0, 100}, {1.0f, 1.0f}},     {AudioRolloff::Linear, {0, 0, 130}, {0.5f, 0.5f}},
        {AudioRolloff::Linear, {0, 0, 0}, {0.0f, 0.0f}},       {AudioRolloff::Linear, {5, 0, 100}, {0.25f, 1.0f}},
        {AudioRolloff::Logarithmic, {0, 0, 80}, {0.5f, 0.5f}}, {AudioRolloff::Logarithmic, {0, 0, 0}, {0.2f, 0.2f}},
    };
    for (const auto& [rolloff, position, level] : cases) {
        source->SetRolloff(rolloff);
        source->GetTransform().SetPosition(position);
        EXPECT_LT(glm::distance(Listen().level, level), 0.01f) << position.x << ", " << position.z;
    }
}

TEST_F(AudioTest, ABakedSoundLoadsAndADamagedOneIsNamed) {
    const CatalogEntry& click = *Catalog::Find("sfx_click");
    EXPECT_NEAR(Assets::Load<AudioClip>(click.Key)->Length(), click.Details.At("seconds").AsFloat(), 0.01f);

    // No bytes at all, bytes of no known format, and a real sound cut off after 30 bytes; each
    // must fail with a message that names the key.
    for (const std::string& bytes : {std::string(), std::string("not a sound"), click.ReadBytes().substr(0, 30)}) {
        Catalog::AddInline("noise", "sound", bytes);
        EXPECT_THAT([] { Assets::Load<AudioClip>("noise"); },
                    ::testing::ThrowsMessage<ContentException>(::testing::StartsWith("noise: The sound cannot")));
    }
}

TEST_F(AudioTest, ASoundIsMeasuredAsItLoadsAndDecodedWhenFirstPlayed) {
    for (const auto& [key, entry] : Catalog::All()) {
        if (entry.Kind != "sound") continue;
        const Shared<AudioClip> clip = Assets::Load<AudioClip>(key);
        EXPECT_FALSE(clip->HoldsSamples()) << key;
        // Length is asked for first, while no samples are held, and then compared with the decoded
        // waveform.
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(clip->GetWaveform()->Seconds())) << key;
    }

    const Hold output = AudioSystem::OpenOffline();
    // The same bytes under a key of their own give a clip that the loop above has not decoded.
    Catalog::AddInline("click", "sound", Catalog::Find("sfx_click")->ReadBytes());
    const Shared<AudioClip> click = Assets::Load<AudioClip>("click");
    source->SetClip(click);
    source->Play();
    EXPECT_GT(Listen().level.x, 0.0f) << "heard";
    EXPECT_TRUE(click->HoldsSamples());
}

// A plain 16-bit file, such as a piece of music, is played where it lies in its file: the samples that decoding gives,
// with no copy of the whole piece in memory.
TEST_F(AudioTest, APlainSixteenBitSoundPlaysFromItsFileWithoutACopy) {
    const CatalogEntry& music = *Catalog::Find("music_generic");
    const std::shared_ptr<const Waveform> mapped = Assets::Load<AudioClip>(music.Key)->GetWaveform();
    ASSERT_NE(mapped->Mapping, nullptr);
    EXPECT_TRUE(mapped->Samples.empty());

    // An inline entry has no file of its own to map, so the same bytes are decoded into memory and
    // serve as the reference.
    Catalog::AddInline("decoded", "sound", music.ReadBytes());
    const std::shared_ptr<const Waveform> decoded = Assets::Load<AudioClip>("decoded")->GetWaveform();
    EXPECT_EQ(decoded->Mapping, nullptr);
    EXPECT_EQ(std::tie(mapped->Channels, mapped->SampleRate), std::tie(decoded->Channels, decoded->SampleRate));
    EXPECT_TRUE(std::ranges::equal(mapped->Data(), decoded->Data()));
    // Two empty sounds would also compare equal, so there must be something in them.
    EXPECT_GT(mapped->FrameCount(), 0U);

    const Hold output = AudioSystem::OpenOffline();
    source->SetClip(Assets::Load<AudioClip>(music.Key));
    source->Play();
    EXPECT_GT(Listen().level.x, 0.0f) << "heard";
}

TEST_F(AudioTest, SourcesPlayAlikeWithAndWithoutASoundCard) {
    for (const char* driver : {"dummy", "missing"}) {
        // The driver is chosen when the sound card is opened, so it has to be set before that.
        // "dummy" opens without hardware, while "missing" names no driver and leaves the output
        // empty.
        setenv("SDL_AUDIODRIVER", driver, 1);
        const Hold output = AudioSystem::OpenSoundCard();
        EXPECT_EQ(static_cast<bool>(output), driver == std::string_view("dummy"));
        source->Play();
        // The clip lasts one second: still playing after 0.9 seconds, finished after 1.1, with or
        // without a card.
        RunSeconds(0.9);
        EXPECT_TRUE(source->IsPlaying());
        RunSeconds(0.2);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioTest, ACaptureHearsItsOwnSourceAloneWithOrWithoutAnOutput) {
    const Ref<AudioSource> other = Spawn<AudioSource>();
    other->SetClip(Tone(450.0f));
    other->SetLoop(true);
    other->Play();
    source->SetLoop(true);
    mixer->SetFloat("MusicVolume", -6.02f);

    const int rate = AudioSystem::Configuration().SampleRate;
    AudioCapture capture(source, rate);
    std::vector<float> samples(static_cast<size_t>(rate) / 10 * 2);
    const auto listen = [&] {
        // Runs the frames and the two mixes of Listen on the capture instead of the output, and
        // measures the left channel alone.
        RunFrames();
        capture.Mix(samples);
        capture.Mix(samples);
        float level = 0.0f, hertz = 0.0f;
        for (size_t left = 2; left < samples.size(); left += 2) {
            level = std::max(level, std::abs(samples[left]) / kTonePeak);
            if (samples[left - 2] < 0.0f && samples[left] >= 0.0f) hertz += 10.0f;
        }
        return std::pair{level, hertz};
    };
    EXPECT_EQ(listen().first, 0.0f) << "only the other source plays";

    // Heard through its group's volume, with no sound card, while the other source is left out.
    source->Play();
    // The group's -6.02 decibels halve the level. The 200 hertz show that the other source, at
    // 450, is not in the mix.
    auto [level, hertz] = listen();
    EXPECT_NEAR(level, 0.5f, 0.01f);
    EXPECT_NEAR(hertz, 200.0f, 11.0f);

    // The output mixes both as before.
    {
        const Hold output = AudioSystem::OpenOffline();
        RunFrames();
        std::vector<float> heard(samples.size());
        AudioSystem::Mix(heard);
        AudioSystem::Mix(heard);
        // The other source alone peaks at 1 and this one at 0.5, so more than 1.2 is possible only
        // with both in the mix.
        EXPECT_GT(*std::ranges::max_element(heard) / kTonePeak, 1.2f);
    }

    // The capture outlives its source and must go on giving silence.
    source->GetObject().Destroy();
    EXPECT_EQ(listen().first, 0.0f) << "a source that is gone leaves silence";
}

}  // namespace
}  // namespace Brantel::Testing
