#pragma once

#include "meta/rewards/screens/reward_display.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ImageLoader;

/// A completed collection, with its completion picture. Any tap goes on; it never reports a multiplied reward.
class CollectionRewardDisplay final : public RewardDisplay {
public:
    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    void HandleBackButtonPressed() override { Tap(); }
    void Tap();

private:
    DESCRIBED(CollectionRewardDisplay);

    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
