#pragma once

#include <cstdint>
#include <string>

#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct UIColorSchema;

class RunSessionData;
class RunSessionVariable;
struct MetaPlayer;
struct ChallengeInstanceData;
struct Milestone;
struct ReviveHintData;

/// Watches one run value for one milestone, announces it once when reached, and gives the texts of its revive hint.
/// Main thread only.
class MilestoneProvider : public Object {
public:
    static constexpr auto DefaultChallengeReviveKey = "generic_challenge_description";

    /// A milestone without display data, or without a group, gets the default ones.
    explicit MilestoneProvider(Shared<Milestone> milestone);

    const Shared<Milestone>& Data() const { return _data; }
    Shared<MetaPlayer> GetPlayer() const;
    const std::string& GetImageID() const;

    virtual int64_t GetCurrent() const = 0;
    /// What is still missing, never below 0.
    int64_t GetDifference() const;
    bool IsReached() const { return GetDifference() <= 0; }
    /// On reaching: stops listening, raises `OnMilestoneUpdated` and dispatches `MilestoneCompleted`.
    void Check();

    /// The record's title; a challenge's own goal fills it with the challenge's title.
    virtual std::string GetLocalizedTitle() const;
    /// The milestone's colour schema, of the id and type that its display data names; null when it names none.
    Shared<UIColorSchema> GetSchema() const;
    std::string GetLocalizedReviveHintHeadline() const;
    std::string GetLocalizedReviveHintDescription() const;
    std::string GetLocalizedMilestoneReachedHeadline() const;
    std::string GetLocalizedMilestoneReachedDescription() const;
    /// "TopRun" or "Leaderboard" for a rival, else the challenge id.
    std::string GetAnalyticsReviveType() const;

    virtual void StartListening() = 0;
    virtual void StopListening() = 0;

    Event<> OnMilestoneUpdated;

protected:
    Shared<Milestone> _data;
    std::string _challengeID;
    const ReviveHintData* _reviveHintData;
    /// The player's instance of `_challengeID`; null for a rival's milestone.
    Shared<ChallengeInstanceData> _challengeInstance;
};

/// A milestone over one variable of the run session data.
class RunVariableMilestoneProvider final : public MilestoneProvider {
public:
    RunVariableMilestoneProvider(Shared<Milestone> milestone, RunSessionVariable& variable);
    ~RunVariableMilestoneProvider() override;

    /// The variable, plus the milestone's base for a summed challenge.
    int64_t GetCurrent() const override;
    int64_t GetPointsEarned() const;
    void StartListening() override;
    void StopListening() override;
    /// Makes the variable announce its active state again, which reaches `OnToggle`.
    void Initialize();
    bool IsBeaten() const;
    bool ShouldShowScore() const;

    /// Whether the measured value counts now.
    Event<bool> OnToggle;

private:
    void Toggle(bool active) { OnToggle(active); }

    RunSessionVariable* _runSessionVariable;
};

/// Picks the run variable that a milestone measures.
struct MilestoneProviderFactory {
    static Shared<RunVariableMilestoneProvider> GetProvider(Shared<Milestone> milestone, RunSessionData& session);
};

}  // namespace Brantel::Vovezur
