#pragma once

#include "meta/shop/screens/loot_box_product_shop_widget.h"
#include "meta/shop/screens/section_header_widget.h"

namespace Brantel {
class ClipPlayer;
}

namespace Brantel::Vovezur {

class AdsButtonWidget;
class ImageLoader;
class UITimeUpdater;
class RewardedAdWatchingControl;
class RewardItemWidget;

/// The free box of the shop: take it when it is due, or count down to the next one.
class FreeLootBoxShopWidget final : public LootBoxProductShopWidget {
public:
    static constexpr auto CollectedKey = "ui.flow.collected";

    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    std::string GetBreadcrumbNotificationPath(const ShopWidgetData& data) const override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(Shared<ProductData> product) override;
    void HandleCollectButtonClicked();
    /// A box won by an ad is taken as a due one is.
    void HandleOnAdWatched() { HandleCollectButtonClicked(); }

private:
    DESCRIBED(FreeLootBoxShopWidget);

    Ref<SimpleButton> _collectButton;
    Ref<SceneObject> _collectedCheckmark;
    Ref<BaseLocalized> _nameText;
    Ref<SceneObject> _timerRoot;
    Ref<UITimeUpdater> _timer;
    /// The ads container, with the FreeLootBox placement that brings a box before it is due.
    Ref<SceneObject> _adsContainer;
    Ref<AdsButtonWidget> _adsButton;
    /// The shine that sweeps the card, the stars round the box, the glow behind it and the star over it, while the box
    /// can be taken.
    Ref<SceneObject> _maskGroup;
    Ref<ClipPlayer> _starsEffect;
    Ref<ClipPlayer> _groupEffect;
    Ref<SceneObject> _shiningStar;
    bool _wired = false;

    void UpdateEffects(bool available);
};

/// The reward for visiting one of the game's pages: claimed once, then only a link.
class SocialMediaRewardWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    bool InterestedInProduct(const ProductData& product) const override;
    void HandleClaimReward();
    void HandleVisitSite();

private:
    DESCRIBED(SocialMediaRewardWidget);

    void AskToLeave(bool claim);

protected:
    void OnDestroyed() override;

private:
    Ref<SceneObject> _claimGroup;
    Ref<SceneObject> _visitGroup;
    Ref<SimpleButton> _claimButton;
    Ref<SimpleButton> _visitButton;
    /// The site's logo: small beside the reward while it is unclaimed, big once only the visit is left.
    Ref<ImageLoader> _smallIconLoader;
    Ref<ImageLoader> _bigIconLoader;
    Ref<RewardItemWidget> _rewardItemWidget;
    /// The product's items, read once for each product: the page's pool hands one card every site in turn.
    Shared<ProductData> _rewardsOf;
    std::vector<Shared<RewardItemData>> _rewards;
};

/// The social-media section's title, which thanks the player once every page is claimed.
class SocialMediaSectionHeaderWidget final : public SectionHeaderWidget {
public:
    static constexpr auto HeadlineAllRewardsClaimed = "ui.store.socialMediaRewardsHeadline2";

    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;

protected:
    void UpdateHeader() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(SocialMediaSectionHeaderWidget);
};

/// A reward for watching an ad, offered by its ad control, while ads are not capped for the player's region.
class FreeRewardAdBasedShop final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(FreeRewardAdBasedShop);

    void UpdateAd();
    void UpdateVisibility(const std::string& placementId);

    Ref<RewardedAdWatchingControl> _control;
    Ref<BaseLocalized> _headlineText;
    Ref<BaseLocalized> _descriptionText;
    bool _subscribed = false;
};

/// The weekly gift of the connected social account: claimed once a week while connected, and an invitation to connect
/// while not (unless social rewards are not for the player's region).
class FreeStuffSocialProviderEntry final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    std::string GetBreadcrumbNotificationPath(const ShopWidgetData& data) const override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(Shared<ProductData> product) override;
    void CollectWeeklyReward();
    void OpenConnection();

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(FreeStuffSocialProviderEntry);

    static bool IsConnected();

    Ref<SimpleButton> _rewardButton;
    Ref<SceneObject> _rewardGroup;
    Ref<SceneObject> _connectGroup;
    /// The product's icon.
    Ref<ImageLoader> _iconLoader;
    bool _wired = false;
};

/// The social-media section's banner, only while social networks are allowed.
class SocialMediaBannerWidget final : public SectionHeaderWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;

private:
    DESCRIBED(SocialMediaBannerWidget);
};

}  // namespace Brantel::Vovezur
