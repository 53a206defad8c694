#pragma once

#include <string>
#include <vector>

#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "runner/session/screens/revive_hint_display.h"

namespace Brantel::Vovezur {

/// The texts of a time-limited challenge name its time as well as its score: the objective banner gives the target
/// and the run's whole time, the revive screen the score still missing and the time left.
class TLRChallengeUIDataProvider final : public ChallengeUIDataProvider {
public:
    TLRChallengeUIDataProvider(Shared<ChallengeInstanceData> instance, float totalSeconds)
        : ChallengeUIDataProvider(std::move(instance)), _totalSeconds(totalSeconds) {}

    std::vector<std::string> GetObjectiveBannerArguments(int requiredScore) const override;
    std::vector<std::string> GetReviveScreenArguments(int scoreDifference) const override;

    /// As "1:30": the two largest units of the time, as minutes and seconds.
    static std::string FormatSeconds(float seconds);

private:
    float _totalSeconds = 0;
};

/// The hint of the extra-time offer: how many points are still missing to the next goal.
class TLRTimeReviveHintDisplay final : public MilestoneReviveHintDisplay {
protected:
    std::string GetDescriptionText() const override;

private:
    DESCRIBED(TLRTimeReviveHintDisplay);

    std::string reviveHintKey;
};

}  // namespace Brantel::Vovezur
