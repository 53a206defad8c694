#pragma once

#include <string>
#include <vector>

namespace Brantel::Bake {

inline constexpr int kSampleRate = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// Throws for a time that is negative or longer than any sound should be.
size_t ToSampleCount(float seconds);

/// Adds `part` from the sample `start` on, making room for it.
void MixInto(Samples& mix, const Samples& part, size_t start, float gain);

/// Lengthens the sound by its echoes. `feedback` is the share that each one keeps, below 1.
void AddEcho(Samples& samples, float seconds, float feedback);

/// Lengthens the sound by the ring of a room. An `amount` of 1 is about as loud as the sound itself.
void AddReverb(Samples& samples, float amount);

/// Folds whatever rings on after `length` back over the start, so that the sound repeats without a seam.
void WrapAround(Samples& samples, size_t length);

void TrimSilence(Samples& samples);

/// Brings the loudest tenth of a second to `decibels` (RMS, below full scale), rounding off the peaks that would clip.
void Normalize(Samples& samples, float decibels);

/// A 16-bit WAV file.
std::string WriteWave(const Samples& samples);

}  // namespace Brantel::Bake
