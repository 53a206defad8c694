#pragma once

#include <vector>

#include "platform/base/hold.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "presentation/audio/audio_reset_handler.h"

namespace Brantel::Vovezur {

class AudioClipInfo;

/// Plays sounds on a pool of sources that grows up to a limit.
class AudioHandler : public Component {
    DESCRIBED(AudioHandler);

public:
    /// Null until the shared scene is active.
    static Ref<AudioHandler> Instance() { return _instance; }
    /// Plays a sound once. Does nothing without a sound or a handler.
    static Ref<AudioSource> Play(const Shared<AudioClipInfo>& clip);

    /// The source that plays it, which goes back to the pool when it falls silent. Null if the sound is muted or the
    /// pool is exhausted.
    Ref<AudioSource> PlayClip(const Shared<AudioClipInfo>& clip, bool loop = false);
    /// Keeps a source from other sounds, for one who plays it again and again.
    Hold Reserve(Ref<AudioSource> source);
    void StopAllSources();

private:
    int ExecutionOrder() const override { return -100; }
    void OnCreated() override;

    Ref<AudioSource> CreateAudioSource();
    Ref<AudioSource> GetAvailableSource();

    static inline Ref<AudioHandler> _instance;

    int _numberOfAudioSources = 30;
    int _maxNumberOfAudioSources = 50;
    std::vector<Ref<AudioSource>> _audioSources;
    std::vector<Ref<AudioSource>> _reserved;
    SourcesAudioResetHandler _audioResetHandler;
};

}  // namespace Brantel::Vovezur
