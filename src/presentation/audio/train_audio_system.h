#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "core/systems/scene_systems.h"
#include "presentation/audio/audio_reset_handler.h"

namespace Brantel::Vovezur {

class AudioClipInfo;
class MovingTrain;
class SettingsWatcher;

/// Makes moving trains heard as they pass.
class TrainAudioSystem {
public:
    virtual ~TrainAudioSystem() = default;

    virtual void RegisterMovingTrain(Ref<MovingTrain> train) = 0;
    virtual void UnregisterMovingTrain(Ref<MovingTrain> train) = 0;
    /// In each frame of a run.
    virtual void Update() = 0;
};

class MainTrainAudioSystemData : public Component {
public:
    int NumberOfSources = 3;
    /// Along the track, from the camera.
    float MaxDistanceForTrainAudio = 300;
    Shared<AudioClipInfo> PassingTrainAudioClip;
    /// Between these the sound fades.
    float MinDistance = 20;
    float MaxDistance = 50;
};

/// Lends a few looping sources to the trains nearest to the camera.
class MainTrainAudioSystem : public DataThemeSystem<MainTrainAudioSystemData, TrainAudioSystem>,
                             public TrainAudioSystem {
public:
    void Setup() override;
    void Destroy() override;

    void RegisterMovingTrain(Ref<MovingTrain> train) override;
    void UnregisterMovingTrain(Ref<MovingTrain> train) override;
    void Update() override;

private:
    Ref<AudioSource> CreateSource(SceneObject& parent) const;
    void FillSource(AudioSource& source) const;
    void OnGamePaused(bool paused);
    void HandleMuteOrPause();
    void PlayAudio(const Ref<MovingTrain>& train);
    void StopAudio(const Ref<MovingTrain>& train);

    /// Free sources, taken from the front and given back at the end.
    std::deque<Ref<AudioSource>> _availableAudioSources;
    /// The sounding trains, each with its source, in the order they got it.
    std::vector<std::pair<Ref<MovingTrain>, Ref<AudioSource>>> _trainToSourceMapping;
    std::vector<Ref<MovingTrain>> _movingTrains;
    bool _isCurrentlyMuted = false;
    Shared<SettingsWatcher> _settingsWatcher;
    SourcesAudioResetHandler _sourcesAudioResetHandler;
};

}  // namespace Brantel::Vovezur
