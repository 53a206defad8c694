#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// One speech bubble of the introduction's chat, with its author line and pointer.
class PlantInvasionChatBubbleRenderer final : public Component {
public:
    /// The bubble's own height, and its author line's while it is not pushed back.
    float Height() const { return _bubbleHeight + (_fadedOut ? 0 : _authorHeight); }
    bool FadedOut() const { return _fadedOut; }
    const Shared<Sprite>& VuveriImage() const { return _vuveriImage; }
    Vector2 StartPosition() const { return _startPos; }

    Tween CreateFadeInTween();
    /// Pushes it back: it dims and loses its author line and pointer.
    Tween CreateFadeOutTween();
    Tween CreateOffsetFromStartTween(float y);

private:
    DESCRIBED(PlantInvasionChatBubbleRenderer);

    void OnCreated() override;

    Ref<CanvasGroup> _authorCanvas;
    Ref<CanvasGroup> _bubbleCanvas;
    Ref<CanvasGroup> _chatPointCanvas;
    Ref<RectTransform> _graphcisTransform;
    float _authorHeight = 0;
    Shared<Sprite> _vuveriImage;
    float _bubbleHeight = 0;
    Vector2 _startPos{};
    bool _fadedOut = false;
};

/// A guide talks the player into the first plant invasion, one bubble for each tap; the last tap lets the run go on.
/// It runs in real time, for the run stands still meanwhile.
class PlantInvasionIntroductionSlice final : public Slice {
public:
    void OnTapBackground();
    void PrepareHide() override;
    int MessageIndex() const { return _messageIndex; }

private:
    DESCRIBED(PlantInvasionIntroductionSlice);

    void OnCreated() override;
    void OnPrepare() override;
    void ShowMessage();

    Ref<CanvasGroup> _backgroundCanvasGroup;
    Ref<CanvasGroup> _tapTextCanvasGroup;
    std::vector<Ref<PlantInvasionChatBubbleRenderer>> _chatRenderers;
    Ref<RectTransform> _vuveriTransform;
    Ref<Image> _vuveriImage;
    int _messageIndex = 0;
    Tween _sequence;
    std::vector<Ref<PlantInvasionChatBubbleRenderer>> _previousRenderHelper;
};

}  // namespace Brantel::Vovezur
