#pragma once

#include <utility>
#include <vector>

#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace Brantel {
class AudioSource;
}

namespace Brantel::Vovezur {

/// Restores something that `AudioManager::ResetAudioSettings` undoes. It listens from its construction until
/// `Cleanup`, or until it is destroyed.
class AudioResetHandler : public Object {
public:
    /// Stops listening to the resets.
    void Cleanup();
    void RemoveListeners() { Cleanup(); }

protected:
    AudioResetHandler();

    virtual void HandlePreReset() {}
    virtual void HandlePostReset() = 0;
};

/// Has the player's sound settings applied again.
class SettingsAudioResetHandler : public AudioResetHandler {
    void HandlePostReset() override;
};

/// Plays the watched sources on from where the reset stopped them, a few frames later.
class SourcesAudioResetHandler : public AudioResetHandler {
public:
    ~SourcesAudioResetHandler() override { _playAudioCoroutine.Stop(); }

    void Watch(Ref<AudioSource> source) { _sources.push_back(source); }

private:
    void HandlePreReset() override;
    void HandlePostReset() override;

    Routine Replay();

    std::vector<Ref<AudioSource>> _sources;
    std::vector<std::pair<Ref<AudioSource>, float>> _playingSources;
    RoutineHandle _playAudioCoroutine;
};

}  // namespace Brantel::Vovezur
