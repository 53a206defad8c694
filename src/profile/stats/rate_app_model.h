#pragma once

#include "core/models/model_base.h"

namespace Brantel::Vovezur {

/// Remembers whether and when to ask the player for a rating.
class RateAppModel final : public ModelBase {
public:
    static constexpr int RunsDelayWhenPostponing = 10;

    std::string_view Identifier() const override { return "rateApp"; }
    std::string_view FileName() const override { return "rate_app.json"; }

    bool ShouldAskForRating(int totalRuns) const;
    void SetHasRated();
    void SetNeverAskAgain();
    void SetAskAfterRunNumber(int runNumber);

    int AskAfterRunNumber = 10;
    bool HasRated = false;
    bool NeverAskForRating = false;
};

}  // namespace Brantel::Vovezur
