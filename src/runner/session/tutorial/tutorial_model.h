#pragma once

#include <optional>

#include "core/models/model_base.h"
#include "platform/base/ordered_map.h"
#include "runner/session/tutorial/tutorial_ids.h"

namespace Brantel::Vovezur {

/// How far the player has come in one tutorial. The first time recorded for anything stays.
struct TutorialCompleteData {
    void TryAddCompletedStep(TutorialSteps step, DateTime time) { CompletedSteps.TryAdd(step, time); }
    void MarkAsCompleted(DateTime time) { CompletedTime = CompletedTime.value_or(time); }
    bool IsCompleted() const { return CompletedTime.has_value(); }
    /// The present while it is not completed.
    DateTime GetCompletedTime() const;

    std::optional<DateTime> CompletedTime;
    OrderedMap<TutorialSteps, DateTime> CompletedSteps;
};

/// Remembers which tutorials and steps the player has done, and when.
class TutorialModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "tutorial";
    static constexpr std::string_view FilePath = "tutorial.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// Adds an empty record if there is none.
    TutorialCompleteData& GetTutorialCompleteData(TutorialID id) { return TutorialCompleted[id]; }
    /// Like every reader here, adds an empty record for a tutorial that has none.
    bool IsTutorialSetCompleted(TutorialID id);
    /// The present while it is not completed.
    DateTime GetTutorialCompletionTime(TutorialID id);

    void MarkCompletedStep(TutorialID id, TutorialSteps step, DateTime time);
    void MarkCompletedTutorial(TutorialID id, DateTime time);
    /// Completes it unplayed. Skipping the first run's also counts as having used a board.
    void SkipTutorialOverride(TutorialID id, DateTime time);
    void TriggerHoverboardUsed();
    void ClearCompletedData(TutorialID id);
    void ClearAllCompletedData();

    OrderedMap<TutorialID, TutorialCompleteData> TutorialCompleted;
    bool IsHoverboardUsed = false;
};

}  // namespace Brantel::Vovezur
