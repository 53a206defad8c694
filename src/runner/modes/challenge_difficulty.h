#pragma once

#include <vector>

#include "app/scenes/scene_data.h"
#include "core/state/state_machine_state.h"
#include "platform/assets/asset.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/modes/game_mode_data.h"
#include "runner/session/tutorial/tutorial_ids.h"

namespace Brantel {
class Sprite;
}

namespace Brantel::Vovezur {

class AudioClipInfo;
class CharacterMotor;
class CharacterTrigger;

/// A change of a run's difficulty level.
struct DifficultyValueUpdate {
    GameModeDifficultyLevel From = GameModeDifficultyLevel::None;
    GameModeDifficultyLevel To = GameModeDifficultyLevel::None;
};

/// What one difficulty level looks and sounds like.
struct ChallengeDifficultyEntry {
    GameModeDifficultyLevel DifficultyLevel = GameModeDifficultyLevel::Start;
    Shared<Sprite> Icon;
    std::string LocalizationKey;
    /// The level-up widget shows this level only when it is forced.
    bool OnlyWhenForced = false;
    float MusicPitch = 1;
};

/// The levels of a run whose difficulty rises, and where it starts.
class ChallengeDifficultyConfig : public ConfigAsset {
public:
    /// The first entry of the level; null if there is none.
    const ChallengeDifficultyEntry* GetEntry(GameModeDifficultyLevel level) const;

    std::vector<ChallengeDifficultyEntry> Entries;
    /// None plays when it is null.
    Shared<AudioClipInfo> DifficultyUpAudio;
    bool MuffleBackgoundDuringDifficultyUp = false;
    /// Seconds of real time.
    float MuffledDuration = 0;
    /// The set whose completion lets a run start at `LevelAfterTutorial`.
    TutorialID TutorialToCheck = TutorialID::None;
    /// The step that the difficulty view waits for.
    TutorialSteps TutorialStepRequired = TutorialSteps::None;
    GameModeDifficultyLevel LevelAfterTutorial = GameModeDifficultyLevel::Easy;

private:
    DESCRIBED(ChallengeDifficultyConfig);
};

/// The difficulty of the current run, among the scene's records. It has no upper bound.
class DifficultyEnabledRunInfo final : public DefaultSceneInfo {
public:
    /// Starts at the config's level after its tutorial once the player has completed that, and at `Start` otherwise.
    explicit DifficultyEnabledRunInfo(Shared<ChallengeDifficultyConfig> config);

    /// The current scene's record; null in a run without levels.
    static Shared<DifficultyEnabledRunInfo> Current();

    /// Never null.
    const Shared<ChallengeDifficultyConfig> Config;
    GameModeDifficultyLevel StartDifficultyLevel = GameModeDifficultyLevel::Start;
    GameModeDifficultyLevel CurrentDifficultyLevel = GameModeDifficultyLevel::Start;
};

/// Puts the run back to its start level each time a run is entered.
class GameDiffivultyResetStateExtension final : public StateExtension {
public:
    void EnterState() override;
};

/// Answers a level change with a sound, a moment of muffled music and the music pitch of the new level, and keeps the
/// pitch in step with deaths, revives and the end of the run.
class ChallengeDifficultyController final : public Component {
public:
    void Init(Shared<DifficultyEnabledRunInfo> info);

    float UnmuffleTimer() const { return _unMuffleTimer; }

private:
    DESCRIBED(ChallengeDifficultyController);

    void OnUpdate() override;
    void OnDestroyed() override;
    void HandleDifficultyIncreased(const DifficultyValueUpdate& update);
    void UpdateMusicPitch() const;
    static void HandlePausePitch();
    static void HandleResumePitch();
    static void HandleResetPitch();

    Shared<DifficultyEnabledRunInfo> _info;
    float _unMuffleTimer = 0;
};

/// A track object that raises the run's level by one when the runner passes it.
class ChallengeDifficultySectionUp final : public Component {
private:
    DESCRIBED(ChallengeDifficultySectionUp);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnCharacterEnter(Ref<CharacterMotor> motor);

    Ref<CharacterTrigger> _characterTrigger;
};

/// Helpers for the mutators whose runs have levels.
namespace ChallengeDifficulty {

/// Loads nothing: takes the loaded config, puts a new record into the current scene and a controller named
/// "DifficultyController" beside it. Null without a config.
Ref<ChallengeDifficultyController> CreateController(const Shared<ChallengeDifficultyConfig>& config);

}  // namespace ChallengeDifficulty

}  // namespace Brantel::Vovezur
