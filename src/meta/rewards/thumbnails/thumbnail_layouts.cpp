/*
 * Builds thumbnails for a list of rewards in three arrangements: a strip that can scroll by
 * itself, a single row, and a grid of rows and columns. Setting the data stores the list and
 * rebuilds at once, replacing the earlier tiles; a null or empty list hides the arrangement
 * instead. Colours arrive separately through the receivers, before or after a build, so the row
 * and the grid hand their new tiles to a receiver and have it apply its latest colours again.
 * Render elements are only stored, and reach the tiles at the next build.
 */
#include "meta/rewards/thumbnails/thumbnail_layouts.h"

#include <algorithm>

#include "meta/rewards/thumbnails/thumbnail_widget.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/layout/fitters.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/canvas/ui_queries.h"
#include "platform/scene/transform.h"
#include "ui/ui_log.h"
#include "ui/widgets/colors/thumbnail_color_data.h"
#include "ui/widgets/effects/gradient_effects.h"

namespace Brantel::Vovezur {

namespace {

/// Destroys the children that `matches` picks, the last first.
template <class Matches>
void DestroyChildren(SceneObject& root, Matches matches) {
    // The walk goes over a local list, so destroying a child cannot upset it.
    std::vector<Ref<SceneObject>> children = root.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child && matches(**child)) (*child)->Destroy();
    }
}

bool IsEmpty(const std::optional<RewardList>& items) {
    return !items || items->empty();
}

}  // namespace

DESCRIBE(ScrollableThumbnailsWidget) {
    FIELD(_thumbnailsRoot);
    FIELD(_parentRoot);
    FIELD(_aspectRatioFitter, OptionalReference());
    FIELD(_doAutoscroll);
    FIELD(_autoScrollDelay);
    FIELD(_baseAutoScrollPerItemDuration);
    FIELD(_maxAutoScrollDuration);
    FIELD(_thumbnailPrefab);
    FIELD(_thumbnailWidth);
}

DESCRIBE(ThumbnailsContainerColorReceiver) {
    FIELD(_baseBg, OptionalReference());
    FIELD(_texts);
}

DESCRIBE(ThumbnailsElasticRowWidget) {
    FIELD(_rewardsRoot);
    FIELD(_rewardPrefab);
    FIELD(_colorReceiver, OptionalReference());
}

DESCRIBE(ThumbnailColorReceiver) {
    FIELD(_baseBg, OptionalReference());
    FIELD(_glowBg, OptionalReference());
    FIELD(_gradientBg, OptionalReference());
    FIELD(_text, OptionalReference());
}

DESCRIBE(ThumbnailsColorReceiver) {
    FIELD(_thumbnailColorReceivers);
}

DESCRIBE(ThumbnailsLayoutWidget::MixedLayoutConfig) {
    FIELD(StartWithRow, "startWithRow");
    FIELD(ChildLayoutCount, "childLayoutCount");
    FIELD(RowPrefab, "rowPrefab");
    FIELD(ColumnPrefab, "columnPrefab");
}

DESCRIBE(ThumbnailsLayoutWidget) {
    FIELD(_layoutRoot);
    FIELD(_bundleRewardPrefab);
    FIELD(_columnPrefab);
    FIELD(_rowPrefab);
    FIELD(_layoutsPerItemCount, RequiredInContent());
    FIELD(_thumbnailsColorReceiver, OptionalReference());
}

// --- The scrolling strip ---

void ScrollableThumbnailsWidget::Init(std::optional<RewardList> items, Shared<ThumbnailItemColorData> colorData) {
    _itemsData = std::move(items);
    _colorData = std::move(colorData);
    Rebuild();
}

// Needs the colours and items that Init stored. A null or empty list hides the whole object and
// returns before the earlier tiles are touched.
void ScrollableThumbnailsWidget::Rebuild() {
    if (IsEmpty(_itemsData)) {
        UiLog().Warning(_itemsData ? "Empty RewardItems to display in the thumbnails layout"
                                   : "Null list to display in the thumbnails layout");
        GetObject().SetActive(false);
        return;
    }
    // Goes through _thumbnailWidgets, so it has to come before the list is cleared.
    StopListeningToTiles();
    // Every child of the root goes, including any that was not built here; the elastic row is more
    // selective.
    DestroyChildren(_thumbnailsRoot->GetObject(), [](const SceneObject&) { return true; });
    _thumbnailWidgets.clear();
    for (std::size_t i = 0; i < _itemsData->size(); ++i) {
        const Ref<ThumbnailWidget> tile = Instantiate(_thumbnailPrefab, &_thumbnailsRoot->GetObject());
        tile->GetObject().SetName(fmt::format("{}{}", kRewardHolderPrefix, i));
        tile->Init((*_itemsData)[i], _colorData);
        tile->GetObject().SetActive(true);
        tile->OnPressed.Add(this, &ScrollableThumbnailsWidget::OnTilePressed);
        _thumbnailWidgets.push_back(tile);
    }
    const auto count = static_cast<float>(_itemsData->size());
    // The tiles are square, so the strip is as many heights wide as it has tiles.
    if (_aspectRatioFitter) _aspectRatioFitter->SetRatio(count);
    // The scroll takes only the height from this position, since it sets its own horizontal start
    // and end.
    _thumbnailPos = _thumbnailsRoot->AnchoredPosition();
    const float stripWidth = count * _thumbnailsRoot->Size().y;
    const float frameWidth = _parentRoot->Size().x;
    // Killed even when no new scroll follows, or a strip that now fits its frame would go on
    // moving.
    _scrollTween.Kill();
    if (_doAutoscroll && stripWidth > frameWidth) {
        // As far as the strip reaches past the frame on each side, from its first tile to its last: moved by half its
        // own width, a centred strip would start and end with half of the frame standing empty.
        const float reach = (stripWidth - frameWidth) / 2;
        // For example, 8 tiles in a strip 100 high make it 800 wide; in a frame of 500 the reach
        // is 150, so the strip moves from 150 to -150.
        StartAutoScroll(reach, -reach);
    }
}

// The time grows with the tiles that do not fit, up to the maximum. A frame of 570 with tiles 100
// wide counts 5 as visible, the part tile being cut off, so 8 items take 3 times the base
// duration. A tile width of 0 counts all items as visible and gives a duration of 0.
float ScrollableThumbnailsWidget::AutoScrollDuration(int itemCount) const {
    const int visible = _thumbnailWidth > 0 ? static_cast<int>(_parentRoot->Size().x / _thumbnailWidth) : itemCount;
    return std::min(_baseAutoScrollPerItemDuration * static_cast<float>(itemCount - visible), _maxAutoScrollDuration);
}

// Jumps to the start at once, waits there for the delay, then moves to the end a single time.
void ScrollableThumbnailsWidget::StartAutoScroll(float start, float end) {
    _thumbnailsRoot->SetAnchoredPosition({start, _thumbnailPos.y});
    _scrollTween.Kill();
    const float duration = AutoScrollDuration(static_cast<int>(_itemsData->size()));
    _scrollTween =
        Tweens::MoveAnchored(_thumbnailsRoot, Vector2{end, _thumbnailPos.y}, duration).SetDelay(_autoScrollDelay);
}

void ScrollableThumbnailsWidget::OnTilePressed() {
    // The player has taken over: the strip stays where it is.
    _scrollTween.Pause();
    _scrollTween.Kill();
    // One press is enough to end the scroll, and the next Rebuild is what starts listening again.
    StopListeningToTiles();
}

void ScrollableThumbnailsWidget::StopListeningToTiles() {
    for (const Ref<ThumbnailWidget>& tile : _thumbnailWidgets) {
        if (tile) tile->OnPressed.RemoveAll(this);
    }
}

// Stops the movement only; the tiles stay until a rebuild or the widget's destruction.
void ScrollableThumbnailsWidget::Clear() {
    _scrollTween.Kill();
}

void ScrollableThumbnailsWidget::OnDestroyed() {
    _scrollTween.Kill();
    for (const Ref<ThumbnailWidget>& tile : _thumbnailWidgets) {
        if (tile) tile->GetObject().Destroy();
    }
    _thumbnailWidgets.clear();
}

// --- The elastic row ---

void ThumbnailsContainerColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* colors = dynamic_cast<const ThumbnailColorData*>(&data);
    if (!colors) {
        // Data of another kind is forgotten without repainting, so the colours already on screen
        // stay, but texts set later no longer get them.
        _data.reset();
        return;
    }
    _data = *colors;
    Apply();
}

void ThumbnailsContainerColorReceiver::SetTextReceivers(std::vector<Ref<TextLabel>> texts) {
    _texts = std::move(texts);
    Apply();
}

// Colours and texts may come in either order: the first to arrive is kept, and the second sets off
// the painting. Without texts the background is left alone too.
void ThumbnailsContainerColorReceiver::Apply() {
    if (!_data || _texts.empty()) return;
    ApplyColor(_baseBg, _data->BaseColor);
    for (const Ref<TextLabel>& text : _texts) {
        ApplyFontStyle(text, _data->TextFontData);
    }
}

void ThumbnailsElasticRowWidget::SetData(std::optional<RewardList> items) {
    _items = std::move(items);
    Rebuild();
}

// Call this before SetData: the widgets receive the camera and model root while they are being
// built, and later changes do not reach those already there.
void ThumbnailsElasticRowWidget::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    _renderCamera = camera;
    _modelRoot = modelRoot;
}

void ThumbnailsElasticRowWidget::Rebuild() {
    if (IsEmpty(_items)) {
        UiLog().Warning(fmt::format("No RewardItems to display in the thumbnails layout : {} items", 0));
        GetObject().SetActive(false);
        return;
    }
    // Only children whose name holds the prefix are destroyed, so other content under the root
    // survives. The names given below must therefore keep that prefix, or old widgets would pile
    // up beside the new ones.
    DestroyChildren(_rewardsRoot->GetObject(), [](const SceneObject& child) {
        return child.Name().find(kRewardHolderPrefix) != std::string::npos;
    });
    _rewardItemWidgets.clear();
    _rewardTexts.clear();
    for (std::size_t i = 0; i < _items->size(); ++i) {
        const Ref<BaseRewardWidget> widget = Instantiate(_rewardPrefab, &_rewardsRoot->GetObject());
        widget->GetObject().SetName(fmt::format("{}{}", kRewardHolderPrefix, i));
        widget->SetRenderElements(_renderCamera, _modelRoot);
        widget->SetData((*_items)[i]);
        widget->GetObject().SetActive(true);
        // Widgets without a number text add nothing, so positions in _rewardTexts need not match
        // those in _rewardItemWidgets.
        if (widget->NumberText()) _rewardTexts.push_back(widget->NumberText());
        _rewardItemWidgets.push_back(widget);
    }
    if (_colorReceiver) {
        // Each build makes new texts, so the receiver's list has to be replaced, or it would go on
        // styling those of destroyed widgets.
        _colorReceiver->SetTextReceivers(_rewardTexts);
        _colorReceiver->ApplyLatestColorData();
    }
}

// Takes the built widgets down altogether, each cleaned up before its object is destroyed. The
// items are kept, so a later Rebuild can make the row again.
void ThumbnailsElasticRowWidget::Cleanup() {
    _rewardTexts.clear();
    for (const Ref<BaseRewardWidget>& widget : _rewardItemWidgets) {
        if (!widget) continue;
        widget->Cleanup();
        widget->GetObject().Destroy();
    }
    _rewardItemWidgets.clear();
}

// --- The grid ---

void ThumbnailColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* colors = dynamic_cast<const ThumbnailColorData*>(&data);
    // Colour data of another kind leaves this tile as it was.
    if (!colors) return;
    ApplyColor(_baseBg, colors->BaseColor);
    ApplyGradients(_gradientBg, colors->GradientTop, colors->GradientBottom);
    ApplyColor(_glowBg, colors->Glow);
    ApplyFontStyle(_text, colors->TextFontData);
}

void ThumbnailsColorReceiver::ApplyColorData(const ColorData& data) {
    // The latest data is what a new build gets, so data of another kind replaces earlier thumbnail colours too.
    const auto* colors = dynamic_cast<const ThumbnailColorData*>(&data);
    _latestColorData = colors ? std::optional(*colors) : std::nullopt;
    // The data is passed on whatever its kind; a tile's receiver does its own check and ignores
    // what it cannot use.
    for (const Ref<ThumbnailColorReceiver>& receiver : _thumbnailColorReceivers) {
        if (receiver) receiver->ApplyColorData(data);
    }
}

void ThumbnailsColorReceiver::ApplyLatestColorData() {
    // The argument refers to the stored value itself, which ApplyColorData then assigns to. That
    // holds because the value is copied first and, being thumbnail colours, never empties the
    // optional.
    if (_latestColorData) ApplyColorData(*_latestColorData);
}

void ThumbnailsLayoutWidget::SetData(std::optional<RewardList> items) {
    _items = std::move(items);
    Rebuild();
}

void ThumbnailsLayoutWidget::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    _renderCamera = camera;
    _modelRoot = modelRoot;
}

// Picks a configuration by the number of items, builds one outer group with inner groups of the
// other direction inside it, and deals the items out over the inner groups. An empty list hides
// only the layout root, not this widget's own object.
void ThumbnailsLayoutWidget::Rebuild() {
    if (IsEmpty(_items)) {
        UiLog().Warning(fmt::format("No RewardItems to display in the thumbnails layout : {} items", 0));
        _layoutRoot->GetObject().SetActive(false);
        return;
    }
    // The items are dealt out over the configurations and their child groups: with none of either, a content slip
    // would divide by zero and take the screen down.
    if (_layoutsPerItemCount.empty()) {
        UiLog().Error("ThumbnailsLayoutWidget: no layout to put the items in");
        return;
    }
    _layoutRoot->GetObject().DestroyChildren();
    _rewardItemWidgets.clear();
    _itemParents.clear();

    const auto count = static_cast<int>(_items->size());
    // One item takes the first configuration, two the second, and so on, starting over past the
    // end: with 4 configurations, 4 items use index 3 and 5 items use index 0. The count is at
    // least 1 here, so the index is never negative.
    const MixedLayoutConfig& config =
        _layoutsPerItemCount[static_cast<std::size_t>((count - 1) % static_cast<int>(_layoutsPerItemCount.size()))];
    // A configuration may bring its own row or column prefab; where it has none, the widget's
    // shared one is used.
    const Ref<SceneObject> rowPrefab = config.RowPrefab ? config.RowPrefab : _rowPrefab;
    const Ref<SceneObject> columnPrefab = config.ColumnPrefab ? config.ColumnPrefab : _columnPrefab;
    const Ref<SceneObject> outer =
        Instantiate(config.StartWithRow ? rowPrefab : columnPrefab, &_layoutRoot->GetObject());
    // At least one inner group is made even for a count of 0 or less, which keeps the modulo over
    // _itemParents below valid.
    for (int i = 0; i < std::max(config.ChildLayoutCount, 1); ++i) {
        const Ref<SceneObject> inner = Instantiate(config.StartWithRow ? columnPrefab : rowPrefab, outer);
        _itemParents.push_back(&inner->GetTransform());
    }

    std::vector<Ref<ThumbnailColorReceiver>> receivers;
    for (int i = 0; i < count; ++i) {
        // Items go round the groups in turn rather than filling one after another: with 5 items
        // and 2 groups, the first gets items 0, 2 and 4 and the second gets 1 and 3.
        const Ref<Transform> parent = _itemParents[static_cast<std::size_t>(i) % _itemParents.size()];
        const Ref<RewardItemWidget> widget = Instantiate(_bundleRewardPrefab, &parent->GetObject());
        widget->SetRenderElements(_renderCamera, _modelRoot);
        widget->SetData((*_items)[static_cast<std::size_t>(i)], /*show3DModel=*/false, /*showText=*/true);
        _rewardItemWidgets.push_back(widget);
        // A widget without a receiver on its object is still shown, but takes no part in the
        // colouring.
        if (const Ref<ThumbnailColorReceiver> receiver = widget->GetComponent<ThumbnailColorReceiver>())
            receivers.push_back(receiver);
    }
    if (_thumbnailsColorReceiver) {
        // The new receivers have to be in place before the colours are applied, or the latest
        // colours would go to the previous build's tiles.
        _thumbnailsColorReceiver->SetColorReceivers(std::move(receivers));
        _thumbnailsColorReceiver->ApplyLatestColorData();
    }
}

// Unlike the elastic row's, this leaves the widgets in place and in the list; the next Rebuild
// with items and a layout removes them.
void ThumbnailsLayoutWidget::Cleanup() {
    for (const Ref<RewardItemWidget>& widget : _rewardItemWidgets) {
        if (widget) widget->Cleanup();
    }
}

}  // namespace Brantel::Vovezur
