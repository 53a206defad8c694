/*
 * Runs the word of the day: Refresh combines the game data, the time slot's status and the
 * profile's model into WordHuntInstance, and WordHuntLetterPickedUp advances the model and pays at
 * the last letter. Lasting progress lives in the model, while the instance is only a view that
 * other code reads. The reward paid is the one that the latest Refresh chose, so a Refresh has to
 * come before letters are picked up; until then the word is empty and cannot be completed.
 */
#include "meta/events/hunts/word_hunt_manager.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {

DESCRIBE(WordHuntData) {
    FIELD(TimeSlotId, "timeSlot", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(Words, "words", kRequired, kForceSerialize);
    FIELD(RewardProgression, "rewardProgression", kRequired, kForceSerialize);
}

Shared<TimeSlotData> WordHuntData::TimeSlot() const {
    const GameDataManager& gameData = GameDataManager::Instance();
    // Also null while the game data, or its scheduler section, is not loaded.
    if (!gameData.HasDataObject() || !gameData.Scheduler()) return nullptr;
    return gameData.Scheduler()->GetTimeSlotData(TimeSlotId);
}

WordHuntCompletedDataEvent& WordHuntCompletedDataEvent::Configure(const std::string& currentWord, int currentStreak,
                                                                  int currentRun, int runNumber) {
    // The manager reuses one event object for every completion, so the parameters of the previous
    // one must go first.
    Clear();
    AddParameter(GameNumber, currentRun);
    AddParameter(RunNumber, runNumber);
    AddParameter("word", currentWord.c_str());
    AddParameter("consecutive_days", currentStreak);
    return *this;
}

void WordHuntCompletedDataEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    // These names and kinds have to match what Configure adds; a parameter renamed or retyped
    // there needs the same change here.
    validator.AddMandatoryNonNull(GameNumber, PropertyKind::Int)
        .AddMandatoryNonNull(RunNumber, PropertyKind::Int)
        .AddMandatoryNonNull("word", PropertyKind::Text)
        .AddMandatoryNonNull("consecutive_days", PropertyKind::Int);
}

namespace {

DateTime Now() {
    return AppCore::Time().UTCTime();
}

TimeSlotStatus SlotStatus(const WordHuntData& data) {
    return SchedulerManager::GetTimeSlotStatus(data.TimeSlot(), Now(), false);
}

}  // namespace

Shared<WordHuntData> WordHuntManager::Data() {
    const GameDataManager& gameData = GameDataManager::Instance();
    return gameData.HasDataObject() && gameData.Hunts() ? gameData.Hunts()->WordHunt : nullptr;
}

// Looked up at each call and not kept, because loading or merging can change which model is
// current.
Shared<WordHuntModel> WordHuntManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->WordHunt : nullptr;
}

// Only subscribes: the instance stays empty until one of these events, or a direct call, runs
// Refresh. The profile and the game data each trigger it, since Refresh needs both and either may
// arrive last.
void WordHuntManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { Refresh(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { Refresh(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { Refresh(); });
}

int WordHuntManager::GetCurrentWordIndex() const {
    const Shared<WordHuntData> data = Data();
    return data ? SlotStatus(*data).Occurrence : 0;
}

std::string WordHuntManager::GetCurrentWord() const {
    const Shared<WordHuntData> data = Data();
    if (!data) return {};
    // An empty list must leave here, or the modulo below would divide by zero.
    if (data->Words.empty()) {
        _log.Error("The word hunt has no words");
        return {};
    }
    // A negative occurrence is raised to 0, as the cast to size_t would make it huge. The modulo
    // then repeats the list: with 3 words, occurrence 7 gives word 1, the second.
    const int index = std::max(0, GetCurrentWordIndex());
    return data->Words[static_cast<size_t>(index) % data->Words.size()];
}

const std::vector<Shared<RewardItemData>>& WordHuntManager::GetWordHuntRewards() const {
    // Gives the returned reference something to point to when there is no data. Otherwise it
    // points into the game data, which has to keep the list alive while the caller reads it.
    static const std::vector<Shared<RewardItemData>> none;
    const Shared<WordHuntData> data = Data();
    return data ? data->RewardProgression : none;
}

// The order of the steps matters: the streak is checked against the old date, then the letters are
// reset, then the reward is chosen from both, and last the model stores the word's index.
void WordHuntManager::Refresh() {
    const Shared<WordHuntData> data = Data();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const Shared<WordHuntModel> model = Model();
    if (!data || !model) {
        // An empty word makes HasCompletedHunt false and tells the word displays that there is
        // nothing to show.
        WordHuntInstance.CurrentWord.clear();
        WordHuntInstance.CurrentReward.Reset();
        return;
    }
    const TimeSlotStatus status = SlotStatus(*data);
    const DateTime now = Now();
    const DateTime today = now.Date();
    WordHuntInstance.CurrentWord = GetCurrentWord();
    WordHuntInstance.CurrentIndex = status.Occurrence;

    // Before the day's reset moves the date on: a day without any refresh has ended the streak.
    if (WholeDaysBetween(model->LastCheckedDate, today) >= 2 && model->CurrentStreak != 0) {
        model->CurrentStreak = 0;
        model->NotifyChanges();
    }
    // Has to run before the letter index is read, by the check just below and by the completion
    // test that chooses the reward.
    model->TryResetLetterIndex(now);
    // An index of -1 takes on today's word now, because GetCurrentLetter ignores progress whose
    // word index differs from the instance's. Progress that already reaches the word's length is
    // left for SetCurrentWord below.
    if (model->CurrentWordIndex == -1 &&
        model->CurrentLetterIndex < static_cast<int>(WordHuntInstance.CurrentWord.size())) {
        model->SetCurrentWordIndex(WordHuntInstance.CurrentIndex);
    }

    const std::vector<Shared<RewardItemData>>& rewards = data->RewardProgression;
    if (rewards.empty()) {
        _log.Error("The word hunt has no rewards");
        WordHuntInstance.CurrentReward.Reset();
    } else {
        // Completing the word has already raised the streak, so one is taken off to keep showing
        // the reward just paid. With 5 rewards, streak 3 gives index 3 before completion;
        // afterwards streak 4 less 1 gives 3 again. Streak 9 is held at index 4, the last.
        int day = model->CurrentStreak - (WordHuntInstance.HasCompletedHunt() ? 1 : 0);
        day = std::max(0, std::min(day, static_cast<int>(rewards.size()) - 1));
        WordHuntInstance.CurrentReward = rewards[static_cast<size_t>(day)];
    }
    WordHuntInstance.NextWordTime = status.EndTime;
    model->SetCurrentWord(WordHuntInstance.CurrentWord, WordHuntInstance.CurrentIndex, now);
    // The profile can be dereferenced here: Model() found a model in it, or the method would have
    // returned above.
    if (const Shared<TimeSlotData> slot = data->TimeSlot())
        AppManagers::Scheduler().ObserveTimeSlot(now, slot, *profile);
}

void WordHuntManager::WordHuntLetterPickedUp() {
    const Shared<WordHuntModel> model = Model();
    // Keeps the reward to one payment: once the word is complete, further letters neither advance
    // the model nor reach the payment.
    if (!model || HasCompletedHunt()) return;
    model->IncrementLetterIndex();
    // Tested again after the increment, so it is true just for the letter that finishes the word.
    // Listeners hear of that letter before the reward is added.
    const bool complete = HasCompletedHunt();
    NotifyLetterUpdated();
    if (!complete) return;
    if (WordHuntInstance.CurrentReward) {
        AppManagers::Rewards().AddRewardToWallet(WordHuntInstance.CurrentReward, nullptr, RewardOrigin::WordHunt);
    }
    // Raised after the payment and before the completion event, which reports the new streak.
    model->IncrementStreak();
    // The word's reward and its completion land as one: written apart, a kill between them paid the word again, or
    // kept it complete without its reward.
    AppManagers::Profiles().WriteAllTogether();
    NotifyWordHuntCompleted();
}

void WordHuntManager::NotifyLetterUpdated() {
    if (!OnWordHuntProgress.IsEmpty()) OnWordHuntProgress();
}

void WordHuntManager::NotifyWordHuntCompleted() {
    const Shared<WordHuntModel> model = Model();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const int totalRuns =
        profile && profile->Stats ? static_cast<int>(profile->Stats->GetUserStat(UserStatKind::TotalRuns)) : 0;
    // Logged before the listeners run. The streak is read from the model, so this must follow
    // IncrementStreak.
    AppManagers::Analytics().LogEvent(
        _completedEvent.Configure(WordHuntInstance.CurrentWord, model ? model->CurrentStreak : 0, totalRuns,
                                  Analytics::AnalyticsHelper::Instance().Stats.RunNumber));
    if (!OnWordHuntCompleted.IsEmpty()) OnWordHuntCompleted();
}

}  // namespace Brantel::Vovezur
