#pragma once

#include <string>

#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

// A container of the modular reward widget, for one kind of reward. Every name is a text function, so that it follows a
// change of language.

namespace Brantel::Vovezur {

class CurrencyImage;
enum class CurrencyType;

/// A currency: the art of the pack that holds the amount, or its model, and the amount by the name display mode.
class CurrencyRewardContainer final : public ModularRewardContainer3D {
public:
    static constexpr auto NamedCurrencyFormat = "{0} {1}";

    void SetData(Shared<RewardItemData> reward) override;
    /// Replaces the pack's art for good, as a screen that has art of its own does.
    void SetCurrencyImage(Shared<Sprite> sprite);
    /// Null in a container that shows its pack as a plain icon.
    const Ref<Vovezur::CurrencyImage>& CurrencyImage() const { return _currencyImage; }

private:
    DESCRIBED(CurrencyRewardContainer);

    void SetAmountText(CurrencyType type, int amount);

    Ref<Vovezur::CurrencyImage> _currencyImage;
    Ref<Image> _inlineCurrencyIcon;
    Ref<BaseLocalized> _currencyNameText;
    std::string _defaultAmountFormat = "{0}";
    bool _ignoreCustomCurrencyFormat = false;
    std::string _customFormat;
    Shared<Sprite> _overrideSprite;
};

}  // namespace Brantel::Vovezur
