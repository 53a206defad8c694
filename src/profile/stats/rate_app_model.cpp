/*
 * Decides whether the player may be asked for a rating, and merges two copies of that decision.
 * Each setter stores its value first and then notifies, so a listener sees the new state.
 */
#include "profile/stats/rate_app_model.h"

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

class RateAppModelMerger final : public ModelMerger<RateAppModel> {
    void MergeInner(RateAppModel& source, const RateAppModel& other, const MergeGameSnapshot&) override {
        // A flag set in either copy stays set, so merging cannot bring the question back.
        // AskAfterRunNumber is left as the source has it.
        source.HasRated |= other.HasRated;
        source.NeverAskForRating |= other.NeverAskForRating;
    }
};

const ModelDeclaration kRateApp(&ProfileModel::RateApp, 1,
                                [](ModelRules& rules) { rules.Merger<RateAppModelMerger>(); });

}  // namespace

DESCRIBE(RateAppModel) {
    FIELD(AskAfterRunNumber, "askAfterRunNumber", kForceSerialize);
    FIELD(HasRated, "hasRated");
    FIELD(NeverAskForRating, "neverAskForRating");
}

bool RateAppModel::ShouldAskForRating(int totalRuns) const {
    // With the default of 10, 9 runs give false and 10 give true, unless a flag is set.
    return totalRuns >= AskAfterRunNumber && !HasRated && !NeverAskForRating;
}

void RateAppModel::SetHasRated() {
    HasRated = true;
    NotifyChanges();
}

void RateAppModel::SetNeverAskAgain() {
    NeverAskForRating = true;
    NotifyChanges();
}

void RateAppModel::SetAskAfterRunNumber(int runNumber) {
    AskAfterRunNumber = runNumber;
    NotifyChanges();
}

}  // namespace Brantel::Vovezur
