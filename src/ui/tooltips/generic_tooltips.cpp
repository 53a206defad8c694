/*
 * Fills speech bubbles from their data and points their arrow at the anchor. A `CreateData` method
 * builds the data; `OnInitialize` then sets the texts, makes the bubble transparent and starts
 * `Appear`, which places it and plays the spawn animation. The derived bubbles call the base's
 * `OnInitialize` first and add their own part. The callback tooltip stands apart, with neither
 * bubble nor arrow handling.
 */
#include "ui/tooltips/generic_tooltips.h"

#include <algorithm>

#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/rect_transform.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

namespace {

// Sets what all bubble data share; the `CreateData` methods add the rest to the concrete type
// returned.
template <class Data>
Shared<Data> MakeBubbleData(TooltipLocale text, TooltipArrowAnchor anchor) {
    const auto data = MakeShared<Data>();
    data->LocalizedText = std::move(text);
    data->Anchor = anchor;
    return data;
}

}  // namespace

DESCRIBE(TooltipArrowAnchorPosition) {
    FIELD(Anchor);
    FIELD(PositionX);
    FIELD(MultiplierY);
    FIELD(Rotation);
}

// Describes the private fields once for every data kind, which is why the class names this
// function a friend.
template <class T>
void DescribeType(TypeBuilder<GenericBaseTooltip<T>>& type) {
    FIELD(_text);
    FIELD(_arrowAnchorPositions);
    FIELD(_arrowRoot);
    FIELD(_arrowSize);
    FIELD(_graphicsRoot);
    FIELD(_bubbleRoot);
    FIELD(_canvasGroup);
    FIELD(_clickAnimation);
    FIELD(_spawnAnimation);
    FIELD(_icon, OptionalReference());
    FIELD(_imageLoader, OptionalReference());
}

REGISTER_TYPE(GenericBaseTooltip<GenericTooltipData>);
REGISTER_TYPE(GenericBaseTooltip<GenericDoubleTooltipData>);
REGISTER_TYPE(GenericBaseTooltip<GenericTimerTooltipData>);

DESCRIBE(GenericTooltip) {}

DESCRIBE(GenericDoubleTooltip) {
    FIELD(_subText);
}

DESCRIBE(GenericTimerTooltip) {
    FIELD(_timer);
}

DESCRIBE(GenericCallbackTooltip) {}

Shared<GenericTooltipData> GenericTooltip::CreateData(TooltipLocale text, TooltipArrowAnchor anchor) {
    return MakeBubbleData<GenericTooltipData>(std::move(text), anchor);
}

// Without a shortcut the bubble only plays its click animation and stays open. With one, it opens
// the shortcut and then hides.
template <class T>
void GenericBaseTooltip<T>::OnTooltipClicked() {
    if (this->_data->Shortcut == ShortcutLocation::None) {
        _clickAnimation->Play();
        return;
    }
    GameShortcut::Open(this->_data->Shortcut, this->_data->ShortcutData);
    this->HideMe();
}

template <class T>
void GenericBaseTooltip<T>::OnInitialize(T& data) {
    // The function holds the shared data itself, not the `data` reference, so it can still fetch
    // the text after this call has returned.
    _text->SetText([data = this->_data] { return data->GetLocalizedText(); });
    if (_icon) {
        _icon->SetActive(!data.Icon.empty());
        if (!data.Icon.empty()) _imageLoader->Request(data.Icon);
    }
    // Transparent until the spawn animation raises the alpha, as the bubble is not in place yet.
    _canvasGroup->SetAlpha(0);
    this->StartRoutine(Appear());
}

// Placement must come before the animation, or the bubble would be seen jumping to its anchor.
template <class T>
Routine GenericBaseTooltip<T>::Appear() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    PlaceArrow(this->_data->Anchor);
    _spawnAnimation->Play();
}

// Sets the arrow on the bubble, then shifts the graphics the opposite way, so that an arrow lying
// under the graphics root ends up beside the origin. With height 100, `PositionX` 30,
// `MultiplierY` 1, arrow size 12 and `TopLeft`, the arrow is at (30, 50) and the graphics at (-30,
// -62), which together give (0, -12). An anchor without an entry leaves the authored layout.
template <class T>
void GenericBaseTooltip<T>::PlaceArrow(TooltipArrowAnchor anchor) {
    const auto place = std::ranges::find(_arrowAnchorPositions, anchor, &TooltipArrowAnchorPosition::Anchor);
    if (place == _arrowAnchorPositions.end()) return;
    // The height read below has to be that of the text just set, so the layout cannot wait.
    Layout::RebuildNow(*_bubbleRoot);
    const Vector2 arrow(place->PositionX, place->MultiplierY * _bubbleRoot->Height() / 2);
    _arrowRoot->SetAnchoredPosition(arrow);
    _arrowRoot->SetLocalEulerAngles({0, 0, place->Rotation});
    _graphicsRoot->SetAnchoredPosition(ArrowOffset(anchor) - arrow);
}

// Moves the bubble away from its anchor by the arrow's size: down for the top anchors, sideways
// for the middle left and right ones, and up for all others.
template <class T>
Vector2 GenericBaseTooltip<T>::ArrowOffset(TooltipArrowAnchor anchor) const {
    switch (anchor) {
        case TooltipArrowAnchor::TopLeft:
        case TooltipArrowAnchor::TopCenter:
        case TooltipArrowAnchor::TopRight:
            return {0, -_arrowSize};
        case TooltipArrowAnchor::MiddleLeft:
            return {_arrowSize, 0};
        case TooltipArrowAnchor::MiddleRight:
            return {-_arrowSize, 0};
        default:
            return {0, _arrowSize};
    }
}

// The header declares these instances `extern`, so their code has to be made here. A new data kind
// needs a line in both places, and its registration above.
template class GenericBaseTooltip<GenericTooltipData>;
template class GenericBaseTooltip<GenericDoubleTooltipData>;
template class GenericBaseTooltip<GenericTimerTooltipData>;

Shared<GenericDoubleTooltipData> GenericDoubleTooltip::CreateData(TooltipLocale text, TooltipLocale subText,
                                                                  TooltipArrowAnchor anchor) {
    const auto data = MakeBubbleData<GenericDoubleTooltipData>(std::move(text), anchor);
    data->SubLocalizedText = std::move(subText);
    return data;
}

// The base has already started `Appear`, but its two waits leave time to set this text before the
// bubble's height is measured.
void GenericDoubleTooltip::OnInitialize(GenericDoubleTooltipData& data) {
    GenericBaseTooltip::OnInitialize(data);
    _subText->SetText([data = _data] { return data->GetLocalizedSubText(); });
}

Shared<GenericTimerTooltipData> GenericTimerTooltip::CreateData(TooltipLocale text, bool showTimer, DateTime endTime,
                                                                TooltipArrowAnchor anchor) {
    const auto data = MakeBubbleData<GenericTimerTooltipData>(std::move(text), anchor);
    data->ShowTimer = showTimer;
    data->EndTime = endTime;
    return data;
}

// The timer's object is switched either way, so one authored as active disappears when no timer is
// wanted; the end time is then ignored.
void GenericTimerTooltip::OnInitialize(GenericTimerTooltipData& data) {
    GenericBaseTooltip::OnInitialize(data);
    _timer->GetObject().SetActive(data.ShowTimer);
    if (data.ShowTimer) _timer->Init(data.EndTime);
}

// Sets no text or anchor, only the callback, which a click runs without hiding the tooltip.
Shared<GenericCallbackTooltipData> GenericCallbackTooltip::CreateData(Listener<> callback) {
    const auto data = MakeShared<GenericCallbackTooltipData>();
    data->Callback = std::move(callback);
    return data;
}

}  // namespace Brantel::Vovezur
