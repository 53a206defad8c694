#include "presentation/audio/train_audio_system.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "core/collections/list_extensions.h"
#include "core/variables/variable_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_settings.h"
#include "runner/track/entities/moving_train.h"

namespace Brantel::Vovezur {
namespace {

GlobalBool& RunPaused() {
    return *VariableProvider::GetBool(BoolVariableId::RunPaused);
}

}  // namespace

DESCRIBE(MainTrainAudioSystemData) {
    FIELD(NumberOfSources);
    FIELD(MaxDistanceForTrainAudio);
    FIELD(PassingTrainAudioClip, RequiredInContent());
    FIELD(MinDistance);
    FIELD(MaxDistance);
}

void MainTrainAudioSystem::Setup() {
    const Ref<SceneObject> parent = SceneObject::Create("TrainAudioSources", _data);
    for (int i = 0; i < _data->NumberOfSources; ++i) {
        _voices.push_back({.source = CreateSource(*parent)});
        _sourcesAudioResetHandler.Watch(_voices.back().source);
    }
    const Listener<> onChange(this, &MainTrainAudioSystem::HandleMuteOrPause);
    _settingsWatcher = MakeShared<SettingsWatcher>(&SettingsModel::OnSoundSettingsChanged, onChange);
    RunPaused().OnChanged.Add(this, &MainTrainAudioSystem::HandleMuteOrPause);
    HandleMuteOrPause();
}

void MainTrainAudioSystem::Destroy() {
    _settingsWatcher.Reset();
    RunPaused().OnChanged.RemoveAll(this);
}

Ref<AudioSource> MainTrainAudioSystem::CreateSource(SceneObject& parent) const {
    const Ref<AudioSource> source = SceneObject::Create("TrainAudioSource", parent)->AddComponent<AudioSource>();
    _data->PassingTrainAudioClip->Fill(*source);
    source->SetMinDistance(_data->MinDistance);
    source->SetMaxDistance(_data->MaxDistance);
    source->SetSpatialBlend(1);
    source->SetLoop(true);
    source->SetOutputGroup(AudioManager::Instance()->MixerController().GetAudioMixerGroup(VovezurMixerGroup::Effects));
    return source;
}

void MainTrainAudioSystem::HandleMuteOrPause() {
    const Shared<SettingsModel> settings = CurrentSettings();
    _isCurrentlyMuted = RunPaused().Value() || (settings && !settings->SoundEnabled);
    for (const Voice& voice : _voices) {
        if (voice.source) voice.source->SetMute(_isCurrentlyMuted);
    }
}

void MainTrainAudioSystem::RegisterMovingTrain(Ref<MovingTrain> train) {
    if (Lists::Contains(_movingTrains, train)) {
        Diagnostics::Warning("Train already registered!! This should not happen!");
        return;
    }
    _movingTrains.push_back(train);
}

void MainTrainAudioSystem::UnregisterMovingTrain(Ref<MovingTrain> train) {
    StopAudio(train);
    Lists::Remove(_movingTrains, train);
}

void MainTrainAudioSystem::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (_isCurrentlyMuted || !camera) return;

    const float cameraZ = camera->GetTransform().Position().z;
    const auto distanceOf = [cameraZ](const Ref<MovingTrain>& train) {
        return std::abs(train->GetTransform().Position().z - cameraZ);
    };
    // A train destroyed with its chunk reads null here: measuring it would follow a null handle every frame.
    std::erase(_movingTrains, nullptr);
    std::ranges::sort(_movingTrains, {}, distanceOf);

    // From the far end, so that those who drop out free their sources before the nearest ask for one.
    for (auto rank = std::ssize(_movingTrains) - 1; rank >= 0; --rank) {
        const Ref<MovingTrain>& train = _movingTrains[rank];
        if (rank < std::ssize(_voices) && distanceOf(train) < _data->MaxDistanceForTrainAudio) {
            PlayAudio(train);
        } else {
            StopAudio(train);
        }
    }
    for (const Voice& voice : _voices) {
        if (voice.train) voice.source->GetTransform().SetPosition(voice.train->GetTransform().Position());
    }
}

void MainTrainAudioSystem::PlayAudio(const Ref<MovingTrain>& train) {
    if (std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.train == train; })) return;
    const auto free = std::ranges::find_if(_voices, [](const Voice& voice) { return !voice.train; });
    if (free == _voices.end()) {
        Diagnostics::Warning("We're out of train audio sources for moving trains. This should never happen!?");
        return;
    }
    free->train = train;
    free->source->Play();
}

void MainTrainAudioSystem::StopAudio(const Ref<MovingTrain>& train) {
    for (Voice& voice : _voices) {
        if (voice.train != train) continue;
        voice.train.Reset();
        if (voice.source) voice.source->Stop();
    }
}

}  // namespace Brantel::Vovezur
