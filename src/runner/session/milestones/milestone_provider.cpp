/*
 * Follows one milestone against a live counter of the run and supplies the texts shown for it.
 * MilestoneProviderFactory picks the counter, and RunVariableMilestoneProvider listens to it and
 * reads the progress from it. A change of the counter runs Check, which reports the progress and,
 * once the goal is reached, announces its completion. The milestone object is shared, so the
 * defaults that the constructor writes into it are seen by its other holders.
 */
#include "runner/session/milestones/milestone_provider.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "core/events/event_provider.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/progress/meta_players.h"
#include "platform/base/type.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/run_session_data.h"
#include "ui/ui_manager.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel::Vovezur {

namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

// An empty key gives an empty text instead of a lookup.
std::string Localized(const std::string& key) {
    return key.empty() ? std::string() : Texts().GetString(key);
}

}  // namespace

// The challenge is looked up only when the milestone names one and the managers exist. Otherwise
// the instance stays null, and the text methods below must cope with that.
MilestoneProvider::MilestoneProvider(Shared<Milestone> milestone)
    : _data(std::move(milestone)),
      _challengeID(_data->ChallengeID),
      _reviveHintData(&ReviveHintData::Default()),
      _challengeInstance(_challengeID.empty() || !AppManagers::HasInstance()
                             ? nullptr
                             : AppManagers::Challenges().GetChallenge(_challengeID)) {
    // A challenge without display data still needs a group and a title.
    if (!_data->DisplayData) _data->DisplayData = MakeShared<MilestoneDisplayData>();
    // MilestoneDictionary files the provider under this id and looks up the same default when
    // asked for an empty group, so the two have to agree.
    if (_data->DisplayData->GroupId.empty())
        _data->DisplayData->GroupId = MilestoneDisplayData::DefaultMilestoneGroupId;
}

Shared<MetaPlayer> MilestoneProvider::GetPlayer() const {
    return _data->Player;
}

const std::string& MilestoneProvider::GetImageID() const {
    return _data->DisplayData->ImageId;
}

// Never negative: a target of 500 with 650 earned leaves 0, which is what makes the dictionary
// drop the milestone.
int64_t MilestoneProvider::GetDifference() const {
    const float difference = static_cast<float>(_data->Target - GetCurrent());
    return static_cast<int64_t>(std::max(difference, 0.0f));
}

void MilestoneProvider::Check() {
    if (IsReached()) {
        // Stops before anything is reported, so later changes of the counter do not announce the
        // same goal again.
        StopListening();
        OnMilestoneUpdated();
        EventProvider::MilestoneCompleted.DispatchEvent(_data);
    } else {
        OnMilestoneUpdated();
    }
}

// A challenge's title is passed into the text as its argument; without a challenge, or with a
// default one, the text stands alone.
std::string MilestoneProvider::GetLocalizedTitle() const {
    if (!_challengeInstance || _challengeInstance->Default) return Localized(_data->DisplayData->TitleTextKey);
    return Texts().FormatString(_data->DisplayData->TitleTextKey,
                                ChallengeUIHelper::GetChallengeTitle(*_challengeInstance));
}

// Null when the display data names no schema, when its type is unknown or when there is no UI
// manager, so callers need a fallback.
Shared<UIColorSchema> MilestoneProvider::GetSchema() const {
    const Shared<MilestoneDisplayData>& display = _data->DisplayData;
    if (!display || display->SchemaId.empty()) return nullptr;
    const TypeInfo* type = FindType(display->SchemaType);
    const Ref<UIManager> ui = UIManager::Instance();
    if (type == nullptr || !ui) return nullptr;
    return ui->Schemas().Get(display->SchemaId, type->Id());
}

std::string MilestoneProvider::GetLocalizedReviveHintHeadline() const {
    return Localized(_reviveHintData->HeadlineTextKey);
}

// Tries the texts from the most specific to the most general: the elite part's or the challenge's
// own, then the generic challenge text, then the default hint. A milestone without a challenge
// goes straight to the default hint.
std::string MilestoneProvider::GetLocalizedReviveHintDescription() const {
    if (_challengeID.empty()) return Localized(_reviveHintData->DescriptionTextKey);
    // Past the last tier, the way on is the elite part, which names a revive text of its own.
    std::string key;
    // Either count may pass the last tier: with a highest requirement of 1000, a current count of
    // 1000 is enough even while the challenge's score stands at 900.
    if (_challengeInstance && _challengeInstance->EliteChallenge && !_challengeInstance->EliteChallenge->Unlocked &&
        std::max(GetCurrent(), _challengeInstance->CurrentScore) >= _challengeInstance->GetHighestRequirement()) {
        key = LocalizationHelper::GetReviveCommunicationKey(_challengeInstance->EliteChallenge->ReviveHint);
    }
    // Also covers an elite part whose lookup gave no key.
    if (key.empty()) key = LocalizationHelper::GetReviveCommunicationDescription(_challengeID);
    // Limited before narrowing, as a difference above 2147483647 would not fit the 32-bit
    // argument.
    const int32_t difference = static_cast<int32_t>(std::clamp<int64_t>(GetDifference(), 0, INT32_MAX));
    if (Texts().HasKey(key)) {
        const Shared<ChallengeUIDataProvider> provider = ChallengeInfo::GetUIDataProvider(
            AppManagers::HasInstance() ? AppManagers::Scenes().GetInfo<ChallengeInfo>().Get() : nullptr);
        // A scene without challenge information has no provider of the text's arguments; the difference alone fills
        // the text, rather than the revive screen losing its hint.
        if (!provider) return Texts().FormatString(key, Texts().FormatNumber(difference));
        const std::vector<std::string> arguments = provider->GetReviveScreenArguments(difference);
        return Texts().FormatStringList(key, std::vector<FormatArg>(arguments.begin(), arguments.end()));
    }
    const std::string generic = LocalizationHelper::GetReviveCommunicationKey(DefaultChallengeReviveKey);
    if (Texts().HasKey(generic)) {
        // Without an instance there is no title to pass, so the text gets the number alone.
        if (!_challengeInstance) return Texts().FormatString(generic, Texts().FormatNumber(difference));
        return Texts().FormatString(generic, Texts().FormatNumber(difference),
                                    ChallengeUIHelper::GetChallengeTitle(*_challengeInstance));
    }
    return Localized(_reviveHintData->DescriptionTextKey);
}

std::string MilestoneProvider::GetLocalizedMilestoneReachedHeadline() const {
    return Localized(_reviveHintData->MilestoneReachedHeadlineTextKey);
}

std::string MilestoneProvider::GetLocalizedMilestoneReachedDescription() const {
    return Localized(_reviveHintData->MilestoneReachedDescriptionTextKey);
}

// Rivals' goals are reported by their kind, everything else by its challenge id, which is empty if
// none was set.
std::string MilestoneProvider::GetAnalyticsReviveType() const {
    switch (_data->MilestoneType) {
        case MilestoneType::TopRun:
            return "TopRun";
        case MilestoneType::Leaderboard:
            return "Leaderboard";
        default:
            return _data->ChallengeID;
    }
}

// Keeps only the address of the counter, which must outlive the provider, because even the
// destructor still reaches into it.
RunVariableMilestoneProvider::RunVariableMilestoneProvider(Shared<Milestone> milestone, RunSessionVariable& variable)
    : MilestoneProvider(std::move(milestone)), _runSessionVariable(&variable) {}

RunVariableMilestoneProvider::~RunVariableMilestoneProvider() {
    // The counter's handlers point at this object and would otherwise be called after it is gone.
    StopListening();
}

// For a summed challenge, 400 from before and 150 from this run make 550, which reaches a target
// of 500; for other behaviours only the 150 counts.
int64_t RunVariableMilestoneProvider::GetCurrent() const {
    const int64_t earned = GetPointsEarned();
    return _data->SuccessBehaviour == ChallengeSuccessBehaviour::Sum ? earned + _data->Base : earned;
}

int64_t RunVariableMilestoneProvider::GetPointsEarned() const {
    return _runSessionVariable->Value();
}

void RunVariableMilestoneProvider::StartListening() {
    _runSessionVariable->OnChanged.Add(this, &RunVariableMilestoneProvider::Check);
    _runSessionVariable->OnToggle.Add(this, &RunVariableMilestoneProvider::Toggle);
}

void RunVariableMilestoneProvider::StopListening() {
    _runSessionVariable->OnChanged.RemoveAll(this);
    _runSessionVariable->OnToggle.RemoveAll(this);
}

void RunVariableMilestoneProvider::Initialize() {
    _runSessionVariable->Activate();
}

bool RunVariableMilestoneProvider::IsBeaten() const {
    return _data->IsBeaten;
}

bool RunVariableMilestoneProvider::ShouldShowScore() const {
    return _data->ShowScore;
}

Shared<RunVariableMilestoneProvider> MilestoneProviderFactory::GetProvider(Shared<Milestone> milestone,
                                                                           RunSessionData& session) {
    // The type must be set before this: a milestone left at None follows the points, even with a
    // coin parameter.
    const bool coins = milestone->MilestoneType == MilestoneType::CoinsMilestone;
    RunVariableGroup& group = coins ? session.Coins : session.Points;
    RunSessionVariable* variable = &group.Current;
    switch (milestone->SuccessParameter) {
        case ChallengeSuccessParameter::ScoreOnBoard:
        case ChallengeSuccessParameter::CoinsOnBoard:
            variable = &group.OnBoard;
            break;
        case ChallengeSuccessParameter::ScoreRunning:
        case ChallengeSuccessParameter::CoinsRunning:
            variable = &group.OnRunning;
            break;
        // Plain Score and Coins keep the group's Current counter chosen above.
        default:
            break;
    }
    return MakeShared<RunVariableMilestoneProvider>(std::move(milestone), *variable);
}

}  // namespace Brantel::Vovezur
