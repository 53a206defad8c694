#pragma once

#include <string>
#include <vector>

#include "messaging/crosspromo/campaign.h"
#include "platform/scene/component.h"

namespace Brantel::CrossPromo {

class CrossPromoPresenter;

/// A layer of a cross-promotion popup that shows one of the presenter's texts: a title, a description, the bottom
/// line, the action's label or a renderer's error. A popup may leave any of them out.
class StringReceiver : public Component {
public:
    virtual void InitWith(CrossPromoPresenter& presenter, const std::string& text) = 0;

private:
    DESCRIBED(StringReceiver);
};

/// A layer of a cross-promotion popup that shows the rewards of the creative.
class RewardsReceiver : public Component {
public:
    /// Null when the creative lists none.
    virtual void InitWith(CrossPromoPresenter& presenter, const std::vector<Reward>* rewards) = 0;

private:
    DESCRIBED(RewardsReceiver);
};

}  // namespace Brantel::CrossPromo
