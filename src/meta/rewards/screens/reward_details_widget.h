#pragma once

#include <optional>

#include "meta/rewards/reward_display_content.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class PriceDisplay;
class RewardMultiplierAdWatchingControl;

/// The text under a shown reward: what it is, how many tokens the next outfit still needs, and, for a reward that an
/// ad can multiply, the multiplied amounts once the ad has paid. Each reward display owns one.
class RewardDetailsWidget : public Component {
public:
    static constexpr int kMinimumMultiplier = 2;
    static constexpr auto kBoardUnlockedKey = "ui.boards.youUnlocked";
    static constexpr auto kSeasonHuntTokensRewardText = "products.seasonHuntTokens.rewardText";
    static constexpr auto kSeasonHuntTokensRewardSubtitle = "products.seasonHuntTokens.rewardSubtitle";

    /// Rewards that the extra amount of an ad derived, perhaps none.
    Event<const RewardDisplayList&> OnDerivedRewardsGained;
    /// The extra amount of an ad was granted and derived nothing.
    Event<const RewardItemData&, const Shared<RewardDisplayContent>&> OnMultipliedRewardWithoutDerived;

    /// Without a multiplier the reward's own counts. The ad offer pays for the reward and under the origin that the
    /// display gave the ad control.
    void SetData(const Shared<RewardItemData>& reward, std::optional<int> multiplier,
                 Shared<RewardDisplayContent> content);
    /// Ends the panel's part of an ad offer.
    void Cleanup();
    /// What a watched ad does: grants the extra amount and shows the multiplied texts.
    void HandleAdWatched(const RewardItemData& reward);
    /// A failed or unavailable ad leaves the details as they were, with no subtitle.
    void HandleAdFailed();
    int CurrentMultiplier() const { return _currentMultiplier; }

private:
    DESCRIBED(RewardDetailsWidget);

    void ShowRewardDetails(const RewardItemData& reward);
    void ShowCurrencyDetails(CurrencyType type, int value);
    void ShowMultipliedInformation(const RewardItemData& reward);
    void ShowTokenInformation(Ref<BaseLocalized> description, Ref<BaseLocalized> subtitle, CurrencyType type, int value,
                              int tokensCollected);
    void ShowAdOffer(bool show);
    void StopFollowingAdControl();
    static void SetActive(const Ref<SceneObject>& object, bool active);
    static void SetActive(const Ref<BaseLocalized>& text, bool active);

    Ref<SceneObject> _detailsInfoRoot;
    Ref<SceneObject> _multiplierInfoRoot;
    Ref<SceneObject> _sharedGroupRoot;
    Ref<SceneObject> _header;
    Ref<BaseLocalized> _rewardText;
    Ref<BaseLocalized> _subtitle;
    Ref<PriceDisplay> _tokenProgressDisplay;
    Ref<SceneObject> _eventCoinsGroup;
    Ref<BaseLocalized> _eventCoinsCityText;
    Ref<BaseLocalized> _eventCoinsAmountText;
    Ref<SceneObject> _multipliedHeader;
    Ref<BaseLocalized> _multipliedDescription;
    Ref<BaseLocalized> _multipliedSubtitle;
    /// Offers to multiply the reward by an ad; absent where no ad is offered.
    Ref<RewardMultiplierAdWatchingControl> _adControl;

    int _currentMultiplier = 0;
    Shared<RewardItemData> _reward;
    Shared<RewardDisplayContent> _rewardDisplayContent;
};

}  // namespace Brantel::Vovezur
