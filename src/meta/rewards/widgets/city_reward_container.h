#pragma once

#include <string>

#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

// A container of the modular reward widget, for one kind of reward. Every name is a text function, so that it follows a
// change of language.

namespace Brantel::Vovezur {

class ImageLoader;

/// A city, by the icon of its id.
class CityRewardContainer final : public ModularRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(CityRewardContainer);

    Ref<ImageLoader> _iconLoader;
    std::string _cityId;
};

}  // namespace Brantel::Vovezur
