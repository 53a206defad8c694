#pragma once

#include <string>
#include <vector>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_data_event_validator.h"
#include "libs/core/logging/log.h"
#include "meta/events/hunts/word_hunt_instance.h"
#include "platform/base/event.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

struct WordHuntData;
class WordHuntModel;

/// "wordhunt_completed": a word spelled, with the streak it raised.
class WordHuntCompletedDataEvent final : public AnalyticsDataEvent {
public:
    WordHuntCompletedDataEvent() : AnalyticsDataEvent("wordhunt_completed") {}

    WordHuntCompletedDataEvent& Configure(const std::string& currentWord, int currentStreak, int currentRun,
                                          int runNumber);
    void ConfigureValidator(AnalyticsDataEventValidator& validator) const override;
};

/// The word of the day: picked by the occurrence of its daily time slot, spelled by the letters that runs pick up,
/// and paid, once a day, with the reward of the streak's day. A new UTC day starts the word from its first letter;
/// a day without a refresh ends the streak. Reached as `AppManagers::WordHunt()`.
class WordHuntManager : public Object {
public:
    void Initialize();
    /// The day's word, progress and reward; also when a run starts and when the word's tab opens.
    void Refresh();

    /// The occurrence of the word's slot in UTC; 0 when it is not happening.
    int GetCurrentWordIndex() const;
    /// Empty without words.
    std::string GetCurrentWord() const;
    /// One letter picked up in a run. Nothing once the word is complete.
    void WordHuntLetterPickedUp();
    void NotifyLetterUpdated();
    void NotifyWordHuntCompleted();
    const std::vector<Shared<RewardItemData>>& GetWordHuntRewards() const;
    bool HasCompletedHunt() const { return WordHuntInstance.HasCompletedHunt(); }

    static Shared<WordHuntData> Data();

    WordHuntInstanceData WordHuntInstance;
    Event<> OnWordHuntProgress;
    Event<> OnWordHuntCompleted;

private:
    Shared<WordHuntModel> Model() const;

    WordHuntCompletedDataEvent _completedEvent;
    Log _log{LogChannels::Engine("WordHuntManager", LogLevel::Error | LogLevel::Info)};
};

}  // namespace Brantel::Vovezur
