#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

namespace Brantel {
class AspectFitter;
class Camera;
class Image;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseRewardWidget;
class GradientImageEffect;
class RewardItemWidget;
class ThumbnailWidget;

// The layouts in which bundles and offers show what they hold. Each builds itself anew on every set, and an empty
// list hides it with a warning.

/// A strip of thumbnail tiles that scrolls through by itself when it is wider than its frame, until a tile is
/// pressed. It starts on its first tile and scrolls once to its last, after a short delay from each build.
class ScrollableThumbnailsWidget final : public Component {
public:
    static constexpr auto kRewardHolderPrefix = "reward_";

    /// No list and an empty one both hide the strip.
    void Init(std::optional<RewardList> items, Shared<ThumbnailItemColorData> colorData = nullptr);
    /// Stops the scrolling.
    void Clear();
    const std::vector<Ref<ThumbnailWidget>>& Thumbnails() const { return _thumbnailWidgets; }
    /// Scrolling, or in the delay before it scrolls.
    bool IsScrolling() const { return _scrollTween.IsActive(); }
    /// How long the scroll lasts for this many items in the frame; for the tests.
    float AutoScrollDuration(int itemCount) const;

private:
    DESCRIBED(ScrollableThumbnailsWidget);

    void OnDestroyed() override;
    void Rebuild();
    void StopListeningToTiles();
    void StartAutoScroll(float start, float end);
    void OnTilePressed();

    Ref<RectTransform> _thumbnailsRoot;
    Ref<RectTransform> _parentRoot;
    Ref<AspectFitter> _aspectRatioFitter;
    bool _doAutoscroll = true;
    float _autoScrollDelay = 0.5f;
    float _baseAutoScrollPerItemDuration = 0.8f;
    float _maxAutoScrollDuration = 18;
    Ref<ThumbnailWidget> _thumbnailPrefab;
    float _thumbnailWidth = 200;
    std::vector<Ref<ThumbnailWidget>> _thumbnailWidgets;
    std::optional<RewardList> _itemsData;
    Shared<ThumbnailItemColorData> _colorData;
    Tween _scrollTween;
    Vector2 _thumbnailPos{0};
};

/// Colours the container of a row: its base and the amounts of its rewards.
class ThumbnailsContainerColorReceiver final : public DefaultUIElementColorReceiver {
public:
    /// Remembers `ThumbnailColorData` and applies it; anything else forgets what it had.
    void ApplyColorData(const ColorData& data) override;
    void ApplyLatestColorData() { Apply(); }
    void SetTextReceivers(std::vector<Ref<TextLabel>> texts);

private:
    DESCRIBED(ThumbnailsContainerColorReceiver);

    void Apply();

    Ref<Image> _baseBg;
    std::vector<Ref<TextLabel>> _texts;
    std::optional<ThumbnailColorData> _data;
};

/// One row of reward widgets that grows with what it holds. Children of the root that are not rewards stay.
class ThumbnailsElasticRowWidget final : public Component {
public:
    static constexpr auto kRewardHolderPrefix = "reward_";

    void SetData(std::optional<RewardList> items);
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot);
    void Cleanup();
    const std::vector<Ref<BaseRewardWidget>>& Widgets() const { return _rewardItemWidgets; }

private:
    DESCRIBED(ThumbnailsElasticRowWidget);

    void Rebuild();

    Ref<Transform> _rewardsRoot;
    Ref<BaseRewardWidget> _rewardPrefab;
    Ref<ThumbnailsContainerColorReceiver> _colorReceiver;
    std::vector<Ref<BaseRewardWidget>> _rewardItemWidgets;
    std::optional<RewardList> _items;
    Ref<Camera> _renderCamera;
    Ref<Transform> _modelRoot;
    std::vector<Ref<TextLabel>> _rewardTexts;
};

/// Colours one reward of a grid: base, gradient, glow and text.
class ThumbnailColorReceiver final : public DefaultUIElementColorReceiver {
public:
    /// Takes `ThumbnailColorData` only.
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(ThumbnailColorReceiver);

    Ref<Image> _baseBg;
    Ref<Image> _glowBg;
    Ref<GradientImageEffect> _gradientBg;
    Ref<TextLabel> _text;
};

/// Passes the colours of a grid on to each of its rewards.
class ThumbnailsColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;
    void ApplyLatestColorData();
    void SetColorReceivers(std::vector<Ref<ThumbnailColorReceiver>> receivers) {
        _thumbnailColorReceivers = std::move(receivers);
    }

private:
    DESCRIBED(ThumbnailsColorReceiver);

    std::vector<Ref<ThumbnailColorReceiver>> _thumbnailColorReceivers;
    std::optional<ThumbnailColorData> _latestColorData;
};

/// A grid of reward items, made of a row or column with groups of the other kind inside, chosen by the count of items.
class ThumbnailsLayoutWidget final : public Component {
public:
    /// How the grid for one count of items is made.
    struct MixedLayoutConfig {
        bool StartWithRow = true;
        int ChildLayoutCount = 1;
        /// When unset, the widget's own.
        Ref<SceneObject> RowPrefab;
        Ref<SceneObject> ColumnPrefab;
    };

    void SetData(std::optional<RewardList> items);
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot);
    void Cleanup();
    const std::vector<Ref<RewardItemWidget>>& Widgets() const { return _rewardItemWidgets; }
    const std::vector<Ref<Transform>>& ItemParents() const { return _itemParents; }

private:
    DESCRIBED(ThumbnailsLayoutWidget);

    void Rebuild();

    Ref<RectTransform> _layoutRoot;
    Ref<RewardItemWidget> _bundleRewardPrefab;
    Ref<SceneObject> _columnPrefab;
    Ref<SceneObject> _rowPrefab;
    std::vector<MixedLayoutConfig> _layoutsPerItemCount;
    Ref<ThumbnailsColorReceiver> _thumbnailsColorReceiver;
    std::vector<Ref<RewardItemWidget>> _rewardItemWidgets;
    std::optional<RewardList> _items;
    std::vector<Ref<Transform>> _itemParents;
    Ref<Camera> _renderCamera;
    Ref<Transform> _modelRoot;
};

}  // namespace Brantel::Vovezur
