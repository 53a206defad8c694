/*
 * Sorts a challenge milestone into score or coins and puts its target on a points scale.
 * MilestoneProviderFactory reads the type to pick the counter to follow, and MilestoneDictionary
 * compares the converted targets to find the next goal.
 */
#include "runner/session/milestones/milestone.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/errors.h"
#include "runner/session/run_configuration_data.h"

namespace Brantel::Vovezur {

void Milestone::SetTypeFromParameter() {
    switch (SuccessParameter) {
        case ChallengeSuccessParameter::Score:
        case ChallengeSuccessParameter::ScoreOnBoard:
        case ChallengeSuccessParameter::ScoreRunning:
            // Qualified because the member of the same name hides the enumeration inside the
            // struct.
            MilestoneType = Vovezur::MilestoneType::ScoreMilestone;
            return;
        case ChallengeSuccessParameter::Coins:
        case ChallengeSuccessParameter::CoinsOnBoard:
        case ChallengeSuccessParameter::CoinsRunning:
            MilestoneType = Vovezur::MilestoneType::CoinsMilestone;
            return;
    }
    // Reached only by a value that matches no case; the milestone's type is then left as it was.
    throw ArgumentOutOfRangeException(
        fmt::format("SuccessParameter {} is not a success parameter", static_cast<int>(SuccessParameter)));
}

float Milestone::ConvertionRate() const {
    if (SuccessParameter != ChallengeSuccessParameter::Coins) return 1;
    const Shared<RunConfigurationData>& configuration = GameDataManager::Instance().RunConfiguration();
    // Without a run configuration a coin counts as one point, but the base multiplier still
    // applies.
    const float rate = configuration ? configuration->GetConvertionRateToPoints(CurrencyType::Coins) : 1.0f;
    return rate * static_cast<float>(AppManagers::ScoreMultiplier().BaseMultiplierSum());
}

int64_t Milestone::ConvertedTarget() const {
    // With a coin rate of 2 and a base multiplier sum of 5, a target of 100 coins becomes 1000
    // points; any fraction is cut off.
    return static_cast<int64_t>(ConvertionRate() * static_cast<float>(Target));
}

}  // namespace Brantel::Vovezur
