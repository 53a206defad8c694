#pragma once

#include <string>

#include "meta/widgets/feature_no_access_widget.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// What the collections show a player whose score multiplier is still below their requirement.
class CollectionsNoAccessWidget final : public FeatureNoAccessWidget {
protected:
    float GetAccessRequirement() const override;
    std::string GetLocalizedTitle() const override;

private:
    DESCRIBED(CollectionsNoAccessWidget);
};

}  // namespace Brantel::Vovezur
