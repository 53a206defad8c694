#pragma once

#include "meta/rewards/derived_reward_response.h"
#include "ui/feedback/ui_feedback_queue.h"

namespace Brantel::Vovezur {

/// Shows rewards that have been given, and ends when their last view has closed.
class ShowRewardViewUIFeedback final : public UIEnqueueFeedback {
public:
    explicit ShowRewardViewUIFeedback(DerivedRewardResponse rewards) : _rewards(std::move(rewards)) {}

    void Execute() override;
    void Dismiss() override {}

private:
    DerivedRewardResponse _rewards;
};

/// Opens the player's unopened boxes and shows what they held.
class ShowRewardViewsUIFeedback final : public UIEnqueueFeedback {
public:
    void Execute() override;
    void Dismiss() override {}

private:
    void OnLastViewClosed();
};

}  // namespace Brantel::Vovezur
