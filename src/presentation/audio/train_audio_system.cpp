/*
 * Lends a fixed number of looping 3D sources to the moving trains nearest the camera. Update ranks
 * the registered trains by distance; those near enough get a source through PlayAudio, and the
 * others give theirs back through StopAudio. A source sits either in _availableAudioSources or in
 * _trainToSourceMapping, and code that takes it from one must put it into the other. Setup makes
 * the sources, so it has to come before Update.
 */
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

// MaxDistanceForTrainAudio decides whether a train may have a source at all; MinDistance and
// MaxDistance go to the source itself and shape how its sound falls off.
DESCRIBE(MainTrainAudioSystemData) {
    FIELD(NumberOfSources);
    FIELD(MaxDistanceForTrainAudio);
    FIELD(PassingTrainAudioClip, RequiredInContent());
    FIELD(MinDistance);
    FIELD(MaxDistance);
}

void MainTrainAudioSystem::Setup() {
    RunPaused().OnChanged.Add(this, &MainTrainAudioSystem::OnGamePaused);
    const Ref<SceneObject> parent = SceneObject::Create("TrainAudioSources", _data);
    for (int i = 0; i < _data->NumberOfSources; ++i) {
        _availableAudioSources.push_back(CreateSource(*parent));
    }
    // An entry uses up one source, so the mapping cannot outgrow this size.
    _trainToSourceMapping.reserve(_availableAudioSources.size());
    const Listener<> onChange(this, &MainTrainAudioSystem::HandleMuteOrPause);
    _settingsWatcher = MakeShared<SettingsWatcher>(&SettingsModel::OnSoundSettingsChanged, onChange);
    // The watcher reports only later changes, so the present state is applied here; it needs the
    // sources to exist already.
    HandleMuteOrPause();
    for (const Ref<AudioSource>& source : _availableAudioSources) {
        _sourcesAudioResetHandler.Watch(source);
    }
}

void MainTrainAudioSystem::Destroy() {
    RunPaused().OnChanged.RemoveAll(this);
    _settingsWatcher.Reset();
    _sourcesAudioResetHandler.Cleanup();
}

Ref<AudioSource> MainTrainAudioSystem::CreateSource(SceneObject& parent) const {
    const Ref<AudioSource> source = SceneObject::Create("TrainAudioSource", parent)->AddComponent<AudioSource>();
    FillSource(*source);
    return source;
}

void MainTrainAudioSystem::FillSource(AudioSource& source) const {
    // Whatever Fill sets, the lines after it have the last word. This happens once per source;
    // PlayAudio only starts it.
    _data->PassingTrainAudioClip->Fill(source);
    source.SetMinDistance(_data->MinDistance);
    source.SetMaxDistance(_data->MaxDistance);
    source.SetSpatialBlend(1);
    source.SetLoop(true);
    source.SetOutputGroup(AudioManager::Instance()->MixerController().GetAudioMixerGroup(VovezurMixerGroup::Effects));
}

void MainTrainAudioSystem::OnGamePaused(bool /*paused*/) {
    HandleMuteOrPause();
}

void MainTrainAudioSystem::HandleMuteOrPause() {
    const Shared<SettingsModel> settings = CurrentSettings();
    // Until a profile is loaded, only the pause mutes.
    _isCurrentlyMuted = RunPaused().Value() || (settings && !settings->SoundEnabled);
    for (const Ref<AudioSource>& source : _availableAudioSources) {
        if (source) source->SetMute(_isCurrentlyMuted);
    }
    for (const auto& [train, source] : _trainToSourceMapping) {
        if (source) source->SetMute(_isCurrentlyMuted);
    }
}

void MainTrainAudioSystem::RegisterMovingTrain(Ref<MovingTrain> train) {
    // A train listed twice would take up two ranks, and one of the sources would go unused.
    if (Lists::Contains(_movingTrains, train)) {
        Diagnostics::Warning("Train already registered!! This should not happen!");
        return;
    }
    _movingTrains.push_back(train);
}

void MainTrainAudioSystem::UnregisterMovingTrain(Ref<MovingTrain> train) {
    // Update judges only listed trains, so a source still lent to a living train that has left the
    // list would play on.
    StopAudio(train);
    Lists::Remove(_movingTrains, train);
}

void MainTrainAudioSystem::Update() {
    const Ref<Camera> camera = Camera::Main();
    // While muted, lending stands still: sources stay with their trains, and new trains wait for
    // the first unmuted frame.
    if (_isCurrentlyMuted || !camera) return;
    const float cameraZ = camera->GetTransform().Position().z;
    const auto distanceOf = [cameraZ](const Ref<MovingTrain>& train) {
        // Only the distance along the track's z axis counts; height and lane are ignored.
        return std::abs(train->GetTransform().Position().z - cameraZ);
    };
    // A train destroyed with its chunk reads null here: measuring it would follow a null handle every frame, and its
    // source would stay lent to it.
    for (const auto& [train, source] : _trainToSourceMapping) {
        if (!train && source) source->Stop();
    }
    for (auto entry = _trainToSourceMapping.begin(); entry != _trainToSourceMapping.end();) {
        if (entry->first) {
            ++entry;
            continue;
        }
        _availableAudioSources.push_back(entry->second);
        entry = _trainToSourceMapping.erase(entry);
    }
    // The sort below follows each handle, so the null ones must be gone first.
    std::erase(_movingTrains, nullptr);
    std::ranges::sort(_movingTrains, {}, distanceOf);
    // From the far end, so that those who drop out free their sources before the nearest ask for one.
    for (auto rank = std::ssize(_movingTrains) - 1; rank >= 0; --rank) {
        const Ref<MovingTrain>& train = _movingTrains[rank];
        // Take two sources and trains at 10, 20 and 30, the farthest still holding a source from
        // the last frame. Rank 2 is not below 2 and gives it back, so rank 1 finds one free. In
        // the other order rank 1 could meet an empty pool.
        if (rank < _data->NumberOfSources && distanceOf(train) < _data->MaxDistanceForTrainAudio) {
            PlayAudio(train);
        } else {
            StopAudio(train);
        }
    }
    // Trains that just got a source are placed in this same pass. No train is null here, as the
    // entries of destroyed ones were erased above.
    for (const auto& [train, source] : _trainToSourceMapping) {
        if (source) source->GetTransform().SetPosition(train->GetTransform().Position());
    }
}

void MainTrainAudioSystem::PlayAudio(const Ref<MovingTrain>& train) {
    // Called every frame for a near train; without this check it would take a further source each
    // time.
    if (std::ranges::any_of(_trainToSourceMapping, [&](const auto& entry) { return entry.first == train; })) return;
    if (_availableAudioSources.empty()) {
        Diagnostics::Warning("We're out of train audio sources for moving trains. This should never happen!?");
        return;
    }
    const Ref<AudioSource> source = _availableAudioSources.front();
    _availableAudioSources.pop_front();
    _trainToSourceMapping.emplace_back(train, source);
    source->Play();
}

void MainTrainAudioSystem::StopAudio(const Ref<MovingTrain>& train) {
    const auto found =
        std::ranges::find_if(_trainToSourceMapping, [&](const auto& entry) { return entry.first == train; });
    // Having no source is the usual case for distant trains, which come through here every frame.
    if (found == _trainToSourceMapping.end()) return;
    if (found->second) found->second->Stop();
    _availableAudioSources.push_back(found->second);
    _trainToSourceMapping.erase(found);
}

}  // namespace Brantel::Vovezur
