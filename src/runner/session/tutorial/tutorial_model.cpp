/*
 * Keeps the player's tutorial progress and announces each change made through its methods. Every
 * access goes through a record per tutorial that is created on demand, so even a question about
 * completion can add an empty one, without a notification.
 */
#include "runner/session/tutorial/tutorial_model.h"

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(TutorialCompleteData) {
    FIELD(CompletedTime);
    FIELD(CompletedSteps);
}

DESCRIBE(TutorialModel) {
    FIELD(TutorialCompleted);
    FIELD(IsHoverboardUsed);
}

DateTime TutorialCompleteData::GetCompletedTime() const {
    // An unfinished tutorial gives a different answer on each call, so test IsCompleted first
    // where the difference matters.
    return CompletedTime ? *CompletedTime : AppCore::Time().UTCTime();
}

bool TutorialModel::IsTutorialSetCompleted(TutorialID id) {
    return GetTutorialCompleteData(id).IsCompleted();
}

DateTime TutorialModel::GetTutorialCompletionTime(TutorialID id) {
    return GetTutorialCompleteData(id).GetCompletedTime();
}

void TutorialModel::MarkCompletedStep(TutorialID id, TutorialSteps step, DateTime time) {
    // A repeated step keeps its first time, yet the notification still goes out.
    GetTutorialCompleteData(id).TryAddCompletedStep(step, time);
    NotifyChanges();
}

void TutorialModel::MarkCompletedTutorial(TutorialID id, DateTime time) {
    GetTutorialCompleteData(id).MarkAsCompleted(time);
    NotifyChanges();
}

void TutorialModel::SkipTutorialOverride(TutorialID id, DateTime time) {
    // Set before the call below, so that its single notification covers both changes.
    if (id == TutorialID::FTUERun) IsHoverboardUsed = true;
    MarkCompletedTutorial(id, time);
}

void TutorialModel::TriggerHoverboardUsed() {
    IsHoverboardUsed = true;
    NotifyChanges();
}

void TutorialModel::ClearCompletedData(TutorialID id) {
    if (id == TutorialID::FTUERun) IsHoverboardUsed = false;
    TutorialCompleted.Remove(id);
    NotifyChanges();
}

void TutorialModel::ClearAllCompletedData() {
    IsHoverboardUsed = false;
    TutorialCompleted.Clear();
    NotifyChanges();
}

}  // namespace Brantel::Vovezur
