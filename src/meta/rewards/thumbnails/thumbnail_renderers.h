#pragma once

#include <functional>
#include <optional>
#include <string>

#include "meta/inventory/item_identifiers.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class RawImage;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class CurrencyImage;
class ImageLoader;
class SimpleButton;
class TextureLoader;
struct LootBoxData;
struct RewardItemData;

/// Draws one kind of reward item on a thumbnail tile, with a caption, and a tooltip that a tap opens.
class BaseThumbnailRenderer : public Component {
public:
    /// Stores the item and draws it.
    void SetData(Shared<RewardItemData> data);
    const Shared<RewardItemData>& Data() const { return _data; }
    virtual void Refresh() = 0;
    /// The item's name with its amount.
    virtual std::string GetLocalizedTooltipText() const;
    virtual std::string GetTooltipKey() const { return {}; }
    /// Stops listening to the button and takes the tooltip down.
    virtual void Clear();
    const std::optional<int>& TooltipInstanceId() const { return _tooltipInstanceID; }

    /// On a press, and after a tap has shown the tooltip.
    Event<> OnPressedStarted;

protected:
    /// Gives the caption a text that is formatted again when the language changes.
    void SetCaption(std::function<std::string()> value);
    void SetCaptionShown(bool shown);

    Ref<SimpleButton> _button;
    Ref<SceneObject> _tooltipAnchor;
    bool _showTooltip = true;
    /// With one "{0}" for the value.
    std::string _format = "{0}";
    Ref<BaseLocalized> _text;
    bool _showText = true;
    Shared<RewardItemData> _data;

private:
    DESCRIBED(BaseThumbnailRenderer);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { Clear(); }
    void StopListening();
    void HandlePressStarted() { OnPressedStarted(); }
    void HandleTap();

    std::optional<int> _tooltipInstanceID;
};

/// A character outfit's preview picture, cut to the outfit's preset.
class CharacterThumbnailRenderer final : public BaseThumbnailRenderer {
public:
    static constexpr auto kPreviewSuffix = "_preview_big";

    void Refresh() override;
    /// The character's name, and the outfit's on a second line for one that is not the default.
    std::string GetLocalizedTooltipText() const override;
    std::string GetTooltipKey() const override;
    const CharacterOutfitIdentifier& Identifier() const { return _identifier; }

private:
    DESCRIBED(CharacterThumbnailRenderer);

    Ref<TextureLoader> _loader;
    Ref<RawImage> _rawImage;
    /// The first item's; kept on later refreshes.
    CharacterOutfitIdentifier _identifier = CharacterOutfitIdentifier::None();
};

/// A loot box's icon, under its name.
class LootBoxThumbnailRenderer final : public BaseThumbnailRenderer {
public:
    void Refresh() override;
    std::string GetTooltipKey() const override;

private:
    DESCRIBED(LootBoxThumbnailRenderer);

    Ref<Image> _iconImage;
    Shared<LootBoxData> _lootBoxData;
};

/// The icon of the currency pack that holds the amount, which is always the caption.
class CurrencyThumbnailRenderer final : public BaseThumbnailRenderer {
public:
    void Refresh() override;

private:
    DESCRIBED(CurrencyThumbnailRenderer);

    Ref<CurrencyImage> _image;
};

/// A power-up's sprite, named after the item's id.
class PowerUpThumbnailRenderer final : public BaseThumbnailRenderer {
public:
    void Refresh() override;

private:
    DESCRIBED(PowerUpThumbnailRenderer);

    Ref<ImageLoader> _imageLoader;
};

/// The multiplier's sprite, with the amount.
class ScoreMultiplierThumbnailRenderer final : public BaseThumbnailRenderer {
public:
    static constexpr auto kAssetId = "Icon_ScoreMultiplier";

    void Refresh() override;

private:
    DESCRIBED(ScoreMultiplierThumbnailRenderer);

    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
