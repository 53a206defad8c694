// The requirement kinds that ask about the player's challenges.

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "core/requirements/requirements_factory.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"

namespace Brantel::Vovezur {
namespace {

// Answers yes-or-no questions about the player's challenges for the requirements system. Each
// class overrides Validate and works out its answer afresh on every call, from the challenge
// manager or the game data, in some cases by the current UTC time, and declares no fields of its
// own. The constants at the end pair each class with a RequirementType, so a new kind needs both a
// class and a constant.
ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

class RequirementHasUnclaimedChallenge final : public AbstractRequirementInstance {
public:
    bool Validate() const override {
        // The search ends at the first match, and an empty list gives false. Entries are
        // dereferenced unchecked, so the manager's list must hold no null.
        return std::ranges::any_of(Challenges().GetAllChallenges(), [](const Shared<ChallengeInstanceData>& instance) {
            return Challenges().NeedsToClaimPreviousChallenge(*instance);
        });
    }
};

/// A challenge that the player may enter and has not seen yet.
class RequirementHasNewChallenge : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;

    // The two subclasses below differ only in how they find the challenge. A lookup that finds
    // none gives null, which is tested first, so an unknown id or game mode counts as not new.
    bool Validate() const override {
        const Shared<ChallengeInstanceData> challenge = GetChallenge();
        return challenge && challenge->AccessRequirementsMet() && !challenge->MarkAsSeen;
    }

protected:
    virtual Shared<ChallengeInstanceData> GetChallenge() const = 0;
};

class RequirementHasNewChallengeId final : public RequirementHasNewChallenge {
public:
    using RequirementHasNewChallenge::RequirementHasNewChallenge;

private:
    Shared<ChallengeInstanceData> GetChallenge() const override { return Challenges().GetChallenge(Value()); }
};

// Takes the record's value as a game mode, where the class above takes it as a challenge id.
class RequirementHasNewChallengeGameMode final : public RequirementHasNewChallenge {
public:
    using RequirementHasNewChallenge::RequirementHasNewChallenge;

private:
    Shared<ChallengeInstanceData> GetChallenge() const override { return Challenges().GetChallengeByGameMode(Value()); }
};

/// The challenges keep their own pause between two start popups; the hours of the record are not used.
class RequirementHoursSinceChallengeStartPopup final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;
    bool Validate() const override { return Challenges().GetNextChallengeToShow() != nullptr; }
};

// Judges the challenge's definition in the game data, not the player's instance of it, so the
// access requirements and the seen mark that decide a new challenge play no part here.
class RequirementChallengeActive final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;

    bool Validate() const override {
        const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
        const Shared<ChallengeData> challenge = data ? data->GetById(Value()) : nullptr;
        // Challenge data that is not there, an unknown id and a challenge that is switched off all
        // end in the same false.
        if (!challenge || !challenge->ChallengeEnabled) return false;
        if (!RequirementsFactory::Validate(challenge->VisibilityRequirement, true)) return false;
        DateTime start;
        Shared<ChallengeSet> set;
        // The call needs `start` and `set` to write to, but their contents are dropped: all that
        // counts is whether an entry is found for the current UTC time.
        return challenge->GetChallengeEntryForDate(AppCore::Time().UTCTime(), start, set) != nullptr;
    }
};

class RequirementNonDailyChallengeAvailable final : public AbstractRequirementInstance {
public:
    /// Made afresh for each record.
    explicit RequirementNonDailyChallengeAvailable(const RequirementData&) {}
    bool Validate() const override {
        // The daily challenge alone does not satisfy this. With only the daily one active the
        // answer is false; with the daily one and one other it is true.
        return std::ranges::any_of(Challenges().GetActiveChallenges(),
                                   [](const Shared<ChallengeInstanceData>& instance) {
                                       return instance->ChallengeID != ChallengeManager::DailyChallengeId;
                                   });
    }
};

class RequirementRankedRewardsAvailable final : public AbstractRequirementInstance {
public:
    /// Made afresh for each record.
    explicit RequirementRankedRewardsAvailable(const RequirementData&) {}
    bool Validate() const override {
        return std::ranges::any_of(Challenges().GetAllChallenges(), [](const Shared<ChallengeInstanceData>& instance) {
            // Challenges without an elite part are passed over. An elite one counts unless the
            // player takes part and it is still running: not participating gives true whether it
            // runs or not, participating gives true only once it has stopped. IsRunning is asked
            // only about challenges the player takes part in.
            return instance->EliteChallenge &&
                   (!instance->EliteChallenge->Participating || !Challenges().IsRunning(*instance));
        });
    }
};

class RequirementHasThemedChallengeNewGroup final : public AbstractRequirementInstance {
public:
    bool Validate() const override {
        return Challenges().GetThemedChallengeNewGroup(AppCore::Time().UTCTime()) != nullptr;
    }
};

class RequirementHasThemedChallengeNewInstance final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return Challenges().GetThemedChallengeNewInstance() != nullptr; }
};

const RequirementKind<RequirementHasUnclaimedChallenge> kHasUnclaimedChallenge(RequirementType::HasUnclaimedChallenge);
// The onboarding type has no class of its own. It shares the new-challenge check by id, so it
// turns false once that challenge is marked as seen.
const RequirementKind<RequirementHasNewChallengeId> kShouldShowChallengeOnBoarding(
    RequirementType::ShouldShowChallengeOnBoarding);
const RequirementKind<RequirementHoursSinceChallengeStartPopup> kHoursSinceChallengeStartPopup(
    RequirementType::HoursSinceChallengeStartPopup);
const RequirementKind<RequirementChallengeActive> kChallengeActive(RequirementType::ChallengeActive);
const RequirementKind<RequirementNonDailyChallengeAvailable> kNonDailyChallengeAvailable(
    RequirementType::NonDailyChallengeAvailable);
const RequirementKind<RequirementRankedRewardsAvailable> kRankedRewardsAvailable(
    RequirementType::RankedRewardsAvailable);
const RequirementKind<RequirementHasNewChallengeGameMode> kNewChallengeGameMode(RequirementType::NewChallengeGameMode);
const RequirementKind<RequirementHasThemedChallengeNewGroup> kHasThemedChallengeNewGroup(
    RequirementType::HasThemedChallengeNewGroup);
const RequirementKind<RequirementHasThemedChallengeNewInstance> kHasThemedChallengeNewInstance(
    RequirementType::HasThemedChallengeNewInstance);

}  // namespace
}  // namespace Brantel::Vovezur
