#pragma once

#include <vector>

#include "ui/tooltips/tooltip_view.h"

namespace Brantel {
class CanvasGroup;
class ClipPlayer;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;
class RichTextLocalized;
class UITimeUpdater;

/// Where the arrow goes for one anchor, from the middle of the bubble.
struct TooltipArrowAnchorPosition {
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft;
    float PositionX = 0;
    /// In halves of the bubble's height.
    float MultiplierY = 0;
    float Rotation = 0;
};

/// A speech bubble with a text and perhaps an icon, whose arrow points at the anchor, for data of the kind `T` (a
/// `GenericTooltipData`); data of another kind is a cast error. See `kit/tooltip`. Its instances for the generic data
/// kinds are made in its `.cpp`.
template <class T>
class GenericBaseTooltip : public SimpleTooltip<T> {
public:
    TooltipLocation Location() const override { return this->_data ? this->_data->Location : TooltipLocation::Other; }
    void OnTooltipClicked() override;

protected:
    void OnInitialize(T& data) override;

private:
    template <class U>
    friend void DescribeType(TypeBuilder<GenericBaseTooltip<U>>& type);

    Routine Appear();
    void PlaceArrow(TooltipArrowAnchor anchor);
    Vector2 ArrowOffset(TooltipArrowAnchor anchor) const;

    Ref<RichTextLocalized> _text;
    std::vector<TooltipArrowAnchorPosition> _arrowAnchorPositions;
    Ref<RectTransform> _arrowRoot;
    float _arrowSize = 0;
    Ref<RectTransform> _graphicsRoot;
    Ref<RectTransform> _bubbleRoot;
    Ref<CanvasGroup> _canvasGroup;
    Ref<ClipPlayer> _clickAnimation;
    /// It must raise the group's alpha.
    Ref<ClipPlayer> _spawnAnimation;
    Ref<SceneObject> _icon;
    Ref<ImageLoader> _imageLoader;
};

extern template class GenericBaseTooltip<GenericTooltipData>;
extern template class GenericBaseTooltip<GenericDoubleTooltipData>;
extern template class GenericBaseTooltip<GenericTimerTooltipData>;

/// The bubble with one text.
class GenericTooltip : public GenericBaseTooltip<GenericTooltipData> {
public:
    static Shared<GenericTooltipData> CreateData(TooltipLocale text, TooltipArrowAnchor anchor);
};

/// With a second text. It needs a `GenericDoubleTooltipData`.
class GenericDoubleTooltip final : public GenericBaseTooltip<GenericDoubleTooltipData> {
public:
    static Shared<GenericDoubleTooltipData> CreateData(TooltipLocale text, TooltipLocale subText,
                                                       TooltipArrowAnchor anchor);

private:
    DESCRIBED(GenericDoubleTooltip);

    void OnInitialize(GenericDoubleTooltipData& data) override;

    Ref<RichTextLocalized> _subText;
};

/// With a countdown, when its data asks for one. It needs a `GenericTimerTooltipData`.
class GenericTimerTooltip final : public GenericBaseTooltip<GenericTimerTooltipData> {
public:
    static Shared<GenericTimerTooltipData> CreateData(TooltipLocale text, bool showTimer, DateTime endTime,
                                                      TooltipArrowAnchor anchor);

private:
    DESCRIBED(GenericTimerTooltip);

    void OnInitialize(GenericTimerTooltipData& data) override;

    Ref<UITimeUpdater> _timer;
};

/// Shows what its template shows, and calls back when it is clicked.
class GenericCallbackTooltip final : public SimpleTooltip<GenericCallbackTooltipData> {
public:
    static Shared<GenericCallbackTooltipData> CreateData(Listener<> callback);

    void OnTooltipClicked() override { _data->Callback(); }
};

}  // namespace Brantel::Vovezur
