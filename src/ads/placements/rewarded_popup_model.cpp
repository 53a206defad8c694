/*
 * Declares how the date of the last offline earnings is stored and merged between two copies of
 * the profile, and moves it on when the count starts again.
 */
#include "ads/placements/rewarded_popup_model.h"

#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

class RewardedPopupModelMerger final : public ModelMerger<RewardedPopupModel> {
    void MergeInner(RewardedPopupModel& source, const RewardedPopupModel& other, const MergeGameSnapshot&) override {
        // The later date wins, so hours already settled in one copy do not count again: 08:00 and
        // 14:00 merge to 14:00, and the minimum date yields to any real one.
        source.LastTimeOfflineEarningsGiven =
            std::max(source.LastTimeOfflineEarningsGiven, other.LastTimeOfflineEarningsGiven);
    }
};

const ModelDeclaration kRewardedPopups(&ProfileModel::RewardedPopups, 1,
                                       [](ModelRules& rules) { rules.Merger<RewardedPopupModelMerger>(); });

}  // namespace

DESCRIBE(RewardedPopupModel) {
    FIELD(LastTimeOfflineEarningsGiven);
}

void RewardedPopupModel::ResetOfflineEarningsDate(DateTime now) {
    LastTimeOfflineEarningsGiven = now;
    MarkAsDirty();
}

}  // namespace Brantel::Vovezur
