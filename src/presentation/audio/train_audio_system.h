#pragma once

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
    /// A source, and the train that has it, if any.
    struct Voice {
        Ref<AudioSource> source;
        Ref<MovingTrain> train;
    };

    Ref<AudioSource> CreateSource(SceneObject& parent) const;
    void HandleMuteOrPause();
    void PlayAudio(const Ref<MovingTrain>& train);
    void StopAudio(const Ref<MovingTrain>& train);

    std::vector<Voice> _voices;
    std::vector<Ref<MovingTrain>> _movingTrains;
    bool _isCurrentlyMuted = false;
    Shared<SettingsWatcher> _settingsWatcher;
    SourcesAudioResetHandler _sourcesAudioResetHandler;
};

}  // namespace Brantel::Vovezur
