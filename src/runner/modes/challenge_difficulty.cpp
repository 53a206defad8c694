/*
 * Tracks the difficulty level of a run and adapts the music to it. `CreateController` puts a
 * shared record into the current scene and starts a controller on it; track triggers then raise
 * the level in that record and announce it through `Route_Section_Transition`. The controller
 * answers with sound, muffling and pitch, reading the level from the record rather than from the
 * event. The record must therefore be updated before the event is sent.
 */
#include "runner/modes/challenge_difficulty.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/scenes/scene_context.h"
#include "app/scenes/scene_manager.h"
#include "core/audio/audio_clip_info.h"
#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "presentation/audio/audio_handler.h"
#include "presentation/audio/audio_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/track/pads/character_trigger.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeDifficultyEntry) {
    FIELD(DifficultyLevel);
    FIELD(Icon);
    FIELD(LocalizationKey, TextKeyField());
    FIELD(OnlyWhenForced);
    FIELD(MusicPitch);
}

DESCRIBE(ChallengeDifficultyConfig) {
    FIELD(Entries);
    FIELD(DifficultyUpAudio);
    FIELD(MuffleBackgoundDuringDifficultyUp);
    FIELD(MuffledDuration);
    FIELD(TutorialToCheck);
    FIELD(TutorialStepRequired);
    FIELD(LevelAfterTutorial);
}

DESCRIBE(ChallengeDifficultyController) {}

DESCRIBE(ChallengeDifficultySectionUp) {
    FIELD(_characterTrigger);
}

namespace {

// Anything that prevents an answer counts as not completed: no tutorial set, no managers, no
// current profile or no tutorial data. A run then begins at `Start`.
bool IsTutorialSetCompleted(TutorialID id) {
    if (id == TutorialID::None || !AppManagers::HasInstance()) return false;
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current();
    return profile && profile->Tutorial && profile->Tutorial->IsTutorialSetCompleted(id);
}

// The pointer is null while there is no audio manager, so callers check it each time instead of
// storing it.
MixerController* Mixer() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    return audio ? &audio->MixerController() : nullptr;
}

}  // namespace

// A null result is an ordinary case, since levels can rise past the listed entries. The pointer
// leads into `Entries` and lasts only as long as that vector is unchanged.
const ChallengeDifficultyEntry* ChallengeDifficultyConfig::GetEntry(GameModeDifficultyLevel level) const {
    const auto found = std::ranges::find(Entries, level, &ChallengeDifficultyEntry::DifficultyLevel);
    return found == Entries.end() ? nullptr : &*found;
}

// `Config` is read right away, so the argument must not be null. The body uses the member because
// the parameter has already been moved from.
DifficultyEnabledRunInfo::DifficultyEnabledRunInfo(Shared<ChallengeDifficultyConfig> config)
    : Config(std::move(config)) {
    const GameModeDifficultyLevel start =
        IsTutorialSetCompleted(Config->TutorialToCheck) ? Config->LevelAfterTutorial : GameModeDifficultyLevel::Start;
    StartDifficultyLevel = start;
    CurrentDifficultyLevel = start;
}

Shared<DifficultyEnabledRunInfo> DifficultyEnabledRunInfo::Current() {
    return AppManagers::HasInstance() ? AppManagers::Scenes().GetInfo<DifficultyEnabledRunInfo>() : nullptr;
}

// Only the current level is reset, without an event. `StartDifficultyLevel` may have been raised
// during the tutorial, and that higher start is kept for the next run.
void GameDiffivultyResetStateExtension::EnterState() {
    if (const Shared<DifficultyEnabledRunInfo> info = DifficultyEnabledRunInfo::Current()) {
        info->CurrentDifficultyLevel = info->StartDifficultyLevel;
    }
}

// The controller.

void ChallengeDifficultyController::Init(Shared<DifficultyEnabledRunInfo> info) {
    _info = std::move(info);
    EventProvider::Route_Section_Transition.AddListener(this,
                                                        &ChallengeDifficultyController::HandleDifficultyIncreased);
    EventProvider::State_PlayerRevived.AddListener(this, &ChallengeDifficultyController::HandleResumePitch);
    EventProvider::State_CharacterDied.AddListener(this, &ChallengeDifficultyController::HandlePausePitch);
    EventProvider::RunEnded.AddListener(this, &ChallengeDifficultyController::HandleResetPitch);
}

// Takes back the four subscriptions made in `Init`, so that no event reaches a destroyed
// controller.
void ChallengeDifficultyController::OnDestroyed() {
    EventProvider::Route_Section_Transition.RemoveListeners(this);
    EventProvider::State_PlayerRevived.RemoveListeners(this);
    EventProvider::State_CharacterDied.RemoveListeners(this);
    EventProvider::RunEnded.RemoveListeners(this);
}

// The sound and the muffling are skipped when the run leaves `Start` or has no clip, but the pitch
// is updated for every transition.
void ChallengeDifficultyController::HandleDifficultyIncreased(const DifficultyValueUpdate& update) {
    // Leaving the start level is the run getting under way, not a level gained.
    if (_info && update.From > GameModeDifficultyLevel::Start && _info->Config->DifficultyUpAudio) {
        if (const Ref<AudioHandler> handler = AudioHandler::Instance()) {
            handler->PlayClip(_info->Config->DifficultyUpAudio);
        }
        if (_info->Config->MuffleBackgoundDuringDifficultyUp) {
            EventProvider::Audio_MuffleMusic.DispatchEvent(true);
            // Another level gained while the music is still muffled sets the countdown back to the
            // full duration.
            _unMuffleTimer = _info->Config->MuffledDuration;
        }
    }
    UpdateMusicPitch();
}

// Counts in unscaled time, so slowing or stopping game time does not lengthen the muffling. The
// early return keeps the unmuffle event to one for each countdown: the frame that takes the timer
// from above zero to zero or below sends it.
void ChallengeDifficultyController::OnUpdate() {
    if (_unMuffleTimer <= 0) return;
    _unMuffleTimer -= VovezurTime::unscaledDeltaTime;
    if (_unMuffleTimer <= 0) EventProvider::Audio_MuffleMusic.DispatchEvent(false);
}

// A level without an entry leaves the pitch of the previous level in place.
void ChallengeDifficultyController::UpdateMusicPitch() const {
    if (!_info) return;
    const ChallengeDifficultyEntry* entry = _info->Config->GetEntry(_info->CurrentDifficultyLevel);
    MixerController* mixer = Mixer();
    if (entry && mixer) mixer->SetPitch(VovezurMixerGroup::Music, entry->MusicPitch);
}

// Death only pauses pitch changes. A revive resumes them, while the end of the run resets the
// pitch altogether.
void ChallengeDifficultyController::HandlePausePitch() {
    if (MixerController* mixer = Mixer()) mixer->PausePitchChange(VovezurMixerGroup::Music);
}

void ChallengeDifficultyController::HandleResumePitch() {
    if (MixerController* mixer = Mixer()) mixer->ResumePitchChange(VovezurMixerGroup::Music);
}

void ChallengeDifficultyController::HandleResetPitch() {
    if (MixerController* mixer = Mixer()) mixer->ResetPitch(VovezurMixerGroup::Music);
}

// The track's trigger.

void ChallengeDifficultySectionUp::OnCreated() {
    if (_characterTrigger)
        _characterTrigger->OnCharacterEnter.Add(this, &ChallengeDifficultySectionUp::OnCharacterEnter);
}

void ChallengeDifficultySectionUp::OnDestroyed() {
    if (_characterTrigger) _characterTrigger->OnCharacterEnter.RemoveAll(this);
}

// Does nothing in a run without a difficulty record, so the same track section can be used in
// other modes.
void ChallengeDifficultySectionUp::OnCharacterEnter(Ref<CharacterMotor> /*motor*/) {
    const Shared<DifficultyEnabledRunInfo> info = DifficultyEnabledRunInfo::Current();
    if (!info) return;
    const GameModeDifficultyLevel from = info->CurrentDifficultyLevel;
    // Stored before the event is sent, because listeners such as `UpdateMusicPitch` look up
    // `CurrentDifficultyLevel`. The level is not clamped: above the last entry it still rises, and
    // the listeners then find no entry for it.
    info->CurrentDifficultyLevel = static_cast<GameModeDifficultyLevel>(static_cast<int>(from) + 1);
    EventProvider::Route_Section_Transition.DispatchEvent({from, info->CurrentDifficultyLevel});
}

// Also returns null when there is no current scene. The check on the config comes before the
// record is built, which is what keeps `Config` from being null for every later reader.
Ref<ChallengeDifficultyController> ChallengeDifficulty::CreateController(
    const Shared<ChallengeDifficultyConfig>& config) {
    const Ref<SceneContext> scene = AppManagers::Scenes().Current();
    if (!config || !scene) return nullptr;
    const auto info = MakeShared<DifficultyEnabledRunInfo>(config);
    // Adding the record to the scene is what lets `DifficultyEnabledRunInfo::Current` find it.
    scene->AddInfo(info);
    const Ref<SceneObject> object = SceneObject::Create("DifficultyController", &scene->GetObject());
    const Ref<ChallengeDifficultyController> controller = object->AddComponent<ChallengeDifficultyController>();
    // The component listens to nothing until `Init` gives it the record and subscribes it.
    controller->Init(info);
    return controller;
}

}  // namespace Brantel::Vovezur
