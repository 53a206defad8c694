#pragma once

#include <string>

#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/wallet/currency_type.h"
#include "meta/widgets/dynamic_image.h"
#include "presentation/character/outfit_configs.h"

namespace Brantel::Vovezur {

class BaseCurrencyVisuals;
class CurrencyImage;
class CharacterRenderImage;
class HoverboardRenderImage;
class ImageLoader;
struct LootBoxData;
class AddedMultiplierWidget;
class SeasonHuntTokenImageLoader;

/// The small widget that shows one reward in lists, bundles and offers: its picture, or a small render, and a text
/// with its amount or name. Every part is optional.
class RewardItemWidget : public BaseRewardWidget {
public:
    static constexpr auto DefaultCurrencyFormat = "+{0}";

    /// With its picture and text, and no model.
    void SetData(Shared<RewardItemData> reward) override { SetData(std::move(reward), false, true); }
    /// Cities, trophies and kinds that it does not know leave it empty.
    void SetData(Shared<RewardItemData> reward, bool show3DModel, bool showText);
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    /// Takes the last reward's picture and render away.
    void Cleanup() override;
    /// The picture, and the currency's art; either may be null.
    const Ref<Image>& IconImage() const { return _iconImage; }
    const Ref<CurrencyImage>& CurrencyIcon() const { return _currencyImage; }

protected:
    virtual std::string GetNumberFormat(int value) const;
    virtual void SetMultiplierText(int value);
    virtual void SetCurrencyText(const BaseCurrencyVisuals& visuals, int value);
    virtual void SetSeasonTokenText(int value);

    void OnDisabled() override;

    Ref<SceneObject> _nonCityRewardDisplayRoot;
    Ref<BaseLocalized> _nameText;
    Ref<Image> _iconImage;
    Ref<CurrencyImage> _currencyImage;
    Ref<Image> _inlineTextIcon;
    Ref<Transform> _modelRoot;
    OutfitVisualMode _characterVisualMode = OutfitVisualMode::Menu;
    Ref<CharacterRenderImage> _characterRenderImage;
    Ref<HoverboardRenderImage> _hoverboardRenderImage;
    Ref<ImageLoader> _iconImageLoader;
    Ref<AddedMultiplierWidget> _multiplierWidget;
    Ref<SeasonHuntTokenImageLoader> _tokenLoader;
    bool _ignoreCustomCurrencyFormat = false;
    bool _showCurrencyType = false;
    std::string _currencyFormat;
    int _currencyValue = 0;
    CurrencyType _currencyType = CurrencyType::None;
    CharacterOutfitIdentifier _characterIdentifier;
    BoardUpgradeIdentifier _boardIdentifier;
    Shared<LootBoxData> _lootBoxData;
    Ref<UIItemVisualsSystem> _itemVisualsSystem;

private:
    DESCRIBED(RewardItemWidget);

    void ShowLootBox(const RewardItemData& reward, bool show3DModel, bool showText);
    void ShowCurrency(const RewardItemData& reward, bool show3DModel);
    void ShowCharacter(const RewardItemData& reward);
    void ShowBoard(const RewardItemData& reward);
    void ShowUpgrade(const RewardItemData& reward);
    void ShowScoreMultiplier(const RewardItemData& reward);
    /// The season's token: by the token loader where a model is asked for, else by the icon loader; and the amount.
    void ShowSeasonTokens(const RewardItemData& reward, bool show3DModel);
    void SetName(std::function<std::string()> text);
};

/// Puts the name and the amount in two texts: "Coins" above "x1500".
class RewardItemWidgetSeparateText final : public RewardItemWidget {
protected:
    std::string GetNumberFormat(int value) const override;
    void SetMultiplierText(int value) override;
    void SetCurrencyText(const BaseCurrencyVisuals& visuals, int value) override;
    void SetSeasonTokenText(int value) override;

private:
    DESCRIBED(RewardItemWidgetSeparateText);

    std::string _numberFormat = "x{0}";
};

/// The generic icon of a kind of reward, which follows the item visuals when their art is loaded again.
class RewardImage final : public DynamicImage {
public:
    /// Code's choice, which stands over the content's type until `Cleanup`.
    void SetReward(RewardType type);
    void Cleanup();

private:
    DESCRIBED(RewardImage);

    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();
    void OnRewardVisualsRefreshed(RewardType type);
    void InstallSpriteGetter();

    RewardType _rewardType = RewardType::Default;
};

}  // namespace Brantel::Vovezur
