#pragma once

#include <span>

#include "platform/base/hold.h"

namespace Brantel {

class AudioCapture;
class AudioSource;
class FrameStep;

/// The format of the stereo output.
struct AudioConfiguration {
    int SampleRate = 48000;
    /// The sound card is fed this many frames at a time.
    int BufferFrames = 1024;

    bool operator==(const AudioConfiguration&) const = default;
};

/// Moves the playing sources on once a frame and, while an output is open, makes them heard. Main thread only.
class AudioSystem {
public:
    /// Plays through the sound card for as long as the hold lives. With no sound card it warns and stays silent.
    static Hold OpenSoundCard();
    /// Opens an output that is heard only by calling `Mix`.
    static Hold OpenOffline();
    /// The next samples of the offline output, left and right in turn.
    static void Mix(std::span<float> output);
    /// Holds the sound card and the sources where they are, as while the window is minimised.
    static void SetSuspended(bool suspended);

    static AudioConfiguration Configuration();
    /// Stops every source and reverts the parameters of every mixer. A new format counts from the next output opened.
    static void Reset(const AudioConfiguration& configuration);

private:
    friend class AudioCapture;
    friend class AudioSource;

    static void AddPlaying(AudioSource& source);
    static void RemovePlaying(AudioSource& source);
    static void AddCapture(AudioCapture& capture);
    static void RemoveCapture(AudioCapture& capture);
    static void RunFrame();

    static const FrameStep kStep;
};

}  // namespace Brantel
