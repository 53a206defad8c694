#pragma once

#include <string>

#include "meta/rewards/widgets/reward_widget.h"
#include "presentation/character/outfit_configs.h"

// The containers of the modular reward widget, one for each kind of reward. Every name is a text function, so that it
// follows a change of language.

namespace Brantel::Vovezur {

class AddedMultiplierWidget;
class ButtonBase;
class CurrencyImage;
class CharacterRenderImage;
class HoverboardRenderImage;
class ImageLoader;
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

/// A board and its upgrade, drawn by the render image.
class HoverboardRewardContainer final : public ModularRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    DESCRIBED(HoverboardRewardContainer);

    Ref<HoverboardRenderImage> _boardRenderImage;
    Ref<AddedMultiplierWidget> _multiplierWidget;
};

/// A board as its big picture.
class HoverboardMegaRewardContainer final : public ModularRewardContainer {
public:
    static constexpr auto PreviewString = "{0}_{1}_preview_big";

    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(HoverboardMegaRewardContainer);

    Ref<ImageLoader> _imageLoader;
    Ref<AddedMultiplierWidget> _multiplierWidget;
};

/// A character in an outfit, drawn by the render image.
class CharacterRewardContainer final : public ModularRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    DESCRIBED(CharacterRewardContainer);

    Ref<CharacterRenderImage> _characterRenderImage;
    Ref<AddedMultiplierWidget> _multiplierWidget;
    OutfitVisualMode _characterVisualMode = OutfitVisualMode::Menu;
};

/// A loot box, with a button that lists what it may hold.
class LootBoxRewardContainer final : public ModularRewardContainer3D {
public:
    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(LootBoxRewardContainer);

    void OnDestroyed() override;

    bool _showText = true;
    Ref<ButtonBase> _infoButton;
};

/// A character's or a board's picture, with a silhouette while it has none.
class NonConsumableRewardContainer2D final : public ModularRewardContainer {
public:
    static constexpr auto CharacterFallbackImage = "silhouette_default";
    static constexpr auto BoardFallbackImage = "board_default_silhouette";

    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(NonConsumableRewardContainer2D);

    Ref<ImageLoader> _iconLoader;
    bool _loadLowRes = true;
};

/// A score multiplier: "+3".
class ScoreMultiplierContainer final : public ModularRewardContainer {
public:
    static constexpr auto IconId = "Icon_ScoreMultiplier";

    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(ScoreMultiplierContainer);

    Ref<ImageLoader> _iconLoader;
};

/// A power-up, by the icon of its id.
class PowerupRewardContainer final : public ModularRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;
    void Cleanup() override;

private:
    DESCRIBED(PowerupRewardContainer);

    Ref<ImageLoader> _iconLoader;
};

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
