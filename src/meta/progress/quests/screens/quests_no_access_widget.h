#pragma once

#include <string>

#include "meta/widgets/feature_no_access_widget.h"

namespace Brantel::Vovezur {

/// What the board shows to a player whose score multiplier is still below the quests' requirement.
class QuestsNoAccessWidget final : public FeatureNoAccessWidget {
protected:
    float GetAccessRequirement() const override;
    std::string GetLocalizedTitle() const override;

private:
    DESCRIBED(QuestsNoAccessWidget);
};

}  // namespace Brantel::Vovezur
