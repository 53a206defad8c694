/*
 * Renders sound recipes to WAV files and judges the samples by ear-like measures: pitch from zero
 * crossings and loudness from the RMS level. Patterns of notes are also parsed on their own,
 * without any sound. `Render` bakes the recipe as the asset "x" and turns its stored samples back
 * into floats, and `Measure` looks at a window of the result.
 */
#include <cstring>

#include "bake/sound/pattern.h"
#include "bake/sound/samples.h"
#include "tests/bake/bake_fixture.h"

namespace Brantel::Bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class SoundTest : public BakeFixture {
protected:
    Samples Render(std::string_view recipe) const {
        // The size of the plain WAV header, 12 bytes for RIFF, 24 for the format and 8 before the
        // data.
        constexpr size_t kHeaderSize = 44;
        Write("a/x.sound", recipe);
        Bake();
        const std::string bytes = Asset("x");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        std::vector<int16_t> stored((bytes.size() - kHeaderSize) / sizeof(int16_t));
        std::memcpy(stored.data(), bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
        Samples samples;
        // Brings full scale back to 1, so that levels can be compared as fractions.
        for (const int16_t sample : stored)
            samples.push_back(static_cast<float>(sample) / INT16_MAX);
        return samples;
    }
};

/// The pitch and the RMS level over a fifth of a second.
std::pair<float, float> Measure(const Samples& samples, float from) {
    constexpr float kSeconds = 0.2f;
    float cycles = 0;
    float energy = 0;
    for (size_t i = ToSampleCount(from); i < ToSampleCount(from + kSeconds); ++i) {
        // Counts rising zero crossings. One more or less in 0.2 seconds changes the pitch by 5 Hz,
        // which is why the tests allow 6. The window must end before the last sample, as `at`
        // throws beyond it.
        cycles += samples.at(i) <= 0 && samples.at(i + 1) > 0;
        energy += samples[i] * samples[i];
    }
    return {cycles / kSeconds, std::sqrt(energy / (kSeconds * kSampleRate))};
}

TEST(PatternTest, ReadsNotesChordsTiesAndHits) {
    const Pattern pattern = Pattern::Parse("a4 - c#5+bb3:2 - | .:2 X.o-");
    // The bar line takes no step: 2 for a4 and its tie, 3 for the chord, 2 for the rest and 4 for
    // the hits make 11.
    EXPECT_EQ(pattern.steps, 11);
    // The fields are start, length, semitones from a4 and strength. Both notes of the chord get
    // the tie, and X is louder and o softer than a plain note.
    EXPECT_THAT(pattern.notes, ElementsAre(FieldsAre(0, 2, 0, 1), FieldsAre(2, 3, 4, 1), FieldsAre(2, 3, -11, 1),
                                           FieldsAre(7, 1, 0, testing::Gt(1)), FieldsAre(9, 2, 0, testing::Lt(1))));
}

TEST_F(SoundTest, NotesSoundAtTheirPitchTimeAndLoudness) {
    for (const char* wave : {"sine", "triangle", "square", "saw"}) {
        // A step lasts half a second here, so the note sounds until 0.5 and the rest until 1. Then
        // the pattern plays again 12 semitones higher, at twice the 220 Hz.
        const Samples samples = Render(
            fmt::format(R"(sound x tempo=120 loudness=-20 {{ play "a3 ." steps=4 transpose=0,12 {{ {} }} }})", wave));
        EXPECT_NEAR(Measure(samples, 0.1f).first, 220, 6) << wave;
        // -20 dB is 10^(-20/20) = 0.1 of full scale, for any wave form.
        EXPECT_NEAR(Measure(samples, 0.1f).second, 0.1f, 0.005f) << wave;
        EXPECT_EQ(Measure(samples, 0.6f).second, 0) << wave;
        EXPECT_NEAR(Measure(samples, 1.1f).first, 440, 6) << wave;
    }
}

TEST_F(SoundTest, FiltersTakeAwayTheirSide) {
    // Both tones get the same filter through {0}, so the pitch that is left tells which side was
    // removed. The format string is not a constant, hence fmt::runtime.
    const std::string tones = "sine pitch=100 seconds=1 {0}; sine pitch=5000 seconds=1 {0}";
    EXPECT_NEAR(Measure(Render(fmt::format(fmt::runtime(tones), "lowpass=300")), 0.3f).first, 100, 6);
    EXPECT_NEAR(Measure(Render(fmt::format(fmt::runtime(tones), "highpass=2000")), 0.3f).first, 5000, 6);
}

TEST_F(SoundTest, ALoopHasItsExactLengthAndNoSeam) {
    // The tone runs from 1.8 to 2.3 seconds in a loop of 2, so its last 0.3 seconds must wrap
    // round to the beginning, where the level is measured.
    const Samples samples = Render("sound x loop bars=1 reverb=.3 { sine pitch=110.3 at=1.8 seconds=.5 }");
    EXPECT_EQ(samples.size(), 2u * kSampleRate);
    EXPECT_GT(Measure(samples, 0).second, 0.05f);
    // The end runs straight on into the start, so the two samples may differ by no more than a
    // small step of the wave.
    EXPECT_NEAR(samples.front(), samples.back(), 0.005f);
    EXPECT_EQ(Catalog()["x"]["loop"], true);
}

TEST_F(SoundTest, ASilentSoundIsItsLengthOfZeros) {
    const Samples samples = Render("sound x silent seconds=.25 { }");
    EXPECT_EQ(samples.size(), static_cast<size_t>(kSampleRate / 4));
    // Exactly zero is asked for, not just very quiet.
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return sample == 0; }));
    EXPECT_EQ(Catalog()["x"]["silent"], true);
    // A sound declared silent may not hold a tone, and it needs a length because nothing in it
    // could give one.
    ExpectRefused("a/x.sound", "sound x silent seconds=.25 { sine }", "plays nothing of its own");
    ExpectRefused("a/x.sound", "sound x silent { }", "needs seconds=");
}

TEST_F(SoundTest, RefusesWhatCannotBePlayed) {
    ExpectRefused("a/x.sound", "play \"c4 h4\" { sine }", "a/x.sound:1: h4 is no note");
    // Silence that was not declared is taken for a mistake.
    ExpectRefused("a/x.sound", "sine gain=0", "the sound is silent");
    ExpectRefused("a/x.sound", "sine at=-1", "no usable time");
    // With a feedback of 1 the echo would repeat at full strength without end.
    ExpectRefused("a/x.sound", "sine echo=.1,1", "feedback");
    ExpectRefused("a/x.sound", "sound x loop { sine }", "a loop needs");
}

}  // namespace
}  // namespace Brantel::Bake
