#pragma once

#include <vector>

#include "meta/rewards/reward_type.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel {
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseThumbnailRenderer;
struct ProductData;
struct RewardItemData;

/// Which renderer of a tile draws a type of reward.
struct ThumbnailRendererMapping {
    RewardType Type = RewardType::Default;
    Ref<BaseThumbnailRenderer> Renderer;
};

/// Colours a tile: its base, its glow, its caption and its "owned" overlay.
class ThumbnailItemColorReceiver final : public DefaultUIElementColorReceiver {
public:
    /// Takes `ThumbnailItemColorData`, and passes over anything else.
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(ThumbnailItemColorReceiver);

    Ref<Image> _baseBg;
    Ref<Image> _glowBg;
    Ref<TextLabel> _text;
    Ref<Image> _overlay;
};

/// A small tile that shows one reward item of a bundle or an offer, on the renderer of its type, marked when the
/// player owns it. It draws itself again after every purchase.
class ThumbnailWidget final : public Component {
public:
    /// Null colours leave the tile's own.
    void Init(Shared<RewardItemData> data, Shared<ThumbnailItemColorData> colorData = nullptr);
    void Refresh();
    Ref<BaseThumbnailRenderer> CurrentRenderer() const { return _currentContainer; }

    /// A press on the tile's renderer.
    Event<> OnPressed;

private:
    DESCRIBED(ThumbnailWidget);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnPurchaseComplete(const Shared<ProductData>& product);
    void ForwardPress() { OnPressed(); }

    Ref<SceneObject> _ownedOverlay;
    Ref<SceneObject> _ownedIcon;
    Ref<ThumbnailItemColorReceiver> _colorReceiver;
    std::vector<ThumbnailRendererMapping> _rendererMapping;
    Shared<RewardItemData> _data;
    Ref<BaseThumbnailRenderer> _currentContainer;
    Shared<ThumbnailItemColorData> _colorData;
};

}  // namespace Brantel::Vovezur
