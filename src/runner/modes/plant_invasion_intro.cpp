/*
 * Plays the introduction chat of a plant invasion, one bubble per tap. Each message builds a
 * single sequence that brings in the new bubble, dims the one before it and pushes the older ones
 * up. The slice decides the timing and the order, while the bubbles supply tweens for their own
 * parts and report their height. After the last bubble a tap announces that the introduction is
 * over.
 */
#include "runner/modes/plant_invasion_intro.h"

#include "core/events/event_provider.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE(PlantInvasionChatBubbleRenderer) {
    FIELD(_authorCanvas);
    FIELD(_bubbleCanvas);
    FIELD(_chatPointCanvas);
    FIELD(_graphcisTransform);
    FIELD(_authorHeight);
    FIELD(_vuveriImage);
}

DESCRIBE(PlantInvasionIntroductionSlice) {
    FIELD(_backgroundCanvasGroup);
    FIELD(_tapTextCanvasGroup);
    FIELD(_chatRenderers);
    FIELD(_vuveriTransform);
    FIELD(_vuveriImage);
    METHOD(OnTapBackground);
}

namespace {

// Gap between two bubbles, counted as part of each bubble's height.
constexpr float kBubbleSpacing = 20;
// Seconds from the start of a message until its bubbles begin to move.
constexpr float kStart = 0.1f;

}  // namespace

// A bubble.

void PlantInvasionChatBubbleRenderer::OnCreated() {
    if (const Ref<RectTransform> rect = GetObject().GetComponent<RectTransform>()) {
        _bubbleHeight = rect->Height() + kBubbleSpacing;
    }
    // Rises are measured from this position, so it has to be read before the first one.
    if (_graphcisTransform) _startPos = _graphcisTransform->AnchoredPosition();
}

Tween PlantInvasionChatBubbleRenderer::CreateFadeInTween() {
    // Cleared at once and not inside the sequence: the caller inserts the tween with a delay, and
    // the bubble would be visible until it began.
    for (const Ref<CanvasGroup>& group : {_authorCanvas, _bubbleCanvas, _chatPointCanvas}) {
        if (group) group->SetAlpha(0);
    }
    _fadedOut = false;
    TweenSequence sequence = TweenSequence::Start(this);
    if (_graphcisTransform) {
        _graphcisTransform->SetLocalScale(Vector3(0.1f));
        sequence.Insert(0, Tweens::Scale(_graphcisTransform, 1.0f, 0.4f).SetEase(Ease::InOutBack));
    }
    if (_bubbleCanvas) sequence.Insert(0, Tweens::Fade(_bubbleCanvas, 1.0f, 0.4f).SetEase(Ease::Linear));
    if (_chatPointCanvas) sequence.Insert(0, Tweens::Fade(_chatPointCanvas, 1.0f, 0.4f).SetEase(Ease::Linear));
    if (_authorCanvas) sequence.Insert(0, Tweens::Fade(_authorCanvas, 1.0f, 0.1f).SetEase(Ease::Linear));
    return sequence;
}

Tween PlantInvasionChatBubbleRenderer::CreateFadeOutTween() {
    _fadedOut = true;
    TweenSequence sequence = TweenSequence::Start(this);
    // The bubble only dims to 0.8 so that the old message stays readable; its author and pointer
    // disappear.
    if (_bubbleCanvas) sequence.Insert(0, Tweens::Fade(_bubbleCanvas, 0.8f, 0.25f).SetEase(Ease::Linear));
    if (_authorCanvas) sequence.Insert(0, Tweens::Fade(_authorCanvas, 0.0f, 0.1f).SetEase(Ease::Linear));
    if (_chatPointCanvas) sequence.Insert(0, Tweens::Fade(_chatPointCanvas, 0.0f, 0.15f).SetEase(Ease::Linear));
    return sequence;
}

// The target is absolute, start plus y, so a rise cut short by a quick tap adds no error to the
// next one. Without a transform the tween is empty.
Tween PlantInvasionChatBubbleRenderer::CreateOffsetFromStartTween(float y) {
    if (!_graphcisTransform) return {};
    return Tweens::MoveAnchored(_graphcisTransform, _startPos + Vector2(0, y), 0.25f).SetEase(Ease::OutQuad);
}

// The chat.

void PlantInvasionIntroductionSlice::OnCreated() {
    Slice::OnCreated();
    for (const Ref<PlantInvasionChatBubbleRenderer>& bubble : _chatRenderers) {
        if (bubble) bubble->GetObject().SetActive(false);
    }
}

void PlantInvasionIntroductionSlice::OnPrepare() {
    ShowMessage();
}

void PlantInvasionIntroductionSlice::PrepareHide() {
    Slice::PrepareHide();
    _sequence.Kill();
}

// With three bubbles, the first two taps show the second and third, and the third tap ends the
// introduction. With an empty list the first tap ends it.
void PlantInvasionIntroductionSlice::OnTapBackground() {
    ++_messageIndex;
    if (_messageIndex < static_cast<int>(_chatRenderers.size())) {
        ShowMessage();
    } else {
        EventProvider::Ui_GameModeIntrudctionOver.DispatchEvent();
    }
}

void PlantInvasionIntroductionSlice::ShowMessage() {
    if (_messageIndex >= static_cast<int>(_chatRenderers.size())) return;
    // A quick tap can arrive while the last message is still animating; its sequence would compete
    // with the new one for the same bubbles.
    _sequence.Kill();
    TweenSequence sequence = TweenSequence::Start(this);
    // The first message also brings in the background, the character image and the tap hint,
    // staggered by 0.1 s. Later ones just give the image a short dip to 0.9 and back.
    if (_messageIndex == 0) {
        if (_vuveriTransform) _vuveriTransform->SetLocalScale(Vector3(0));
        if (_backgroundCanvasGroup) {
            _backgroundCanvasGroup->SetAlpha(0);
            sequence.Insert(0, Tweens::Fade(_backgroundCanvasGroup, 1.0f, 0.7f).SetEase(Ease::Linear));
        }
        if (_vuveriTransform)
            sequence.Insert(0.1f, Tweens::Scale(_vuveriTransform, 1.0f, 0.45f).SetEase(Ease::OutBack));
        if (_tapTextCanvasGroup) {
            _tapTextCanvasGroup->SetAlpha(0);
            sequence.Insert(0.2f, Tweens::Fade(_tapTextCanvasGroup, 1.0f, 0.2f).SetEase(Ease::Linear));
        }
    } else {
        if (_vuveriTransform) {
            _vuveriTransform->SetLocalScale(Vector3(1));
            sequence.Insert(0, Tweens::Scale(_vuveriTransform, 0.9f, 0.2f).SetEase(Ease::OutExpo));
            sequence.Insert(0.2f, Tweens::Scale(_vuveriTransform, 1.0f, 0.4f).SetEase(Ease::OutExpo));
        }
        // The player has tapped once by now, so the hint fades out, from 0.1 s to 1.1 s.
        if (_messageIndex == 1 && _tapTextCanvasGroup) {
            sequence.Insert(0.1f, Tweens::Fade(_tapTextCanvasGroup, 0.0f, 1.0f).SetEase(Ease::Linear));
        }
    }

    const Ref<PlantInvasionChatBubbleRenderer>& current = _chatRenderers[_messageIndex];
    if (current) {
        current->GetObject().SetActive(true);
        sequence.Insert(kStart, current->CreateFadeInTween());
    }
    if (_messageIndex > 0) {
        if (const Ref<PlantInvasionChatBubbleRenderer>& previous = _chatRenderers[_messageIndex - 1]) {
            sequence.Insert(kStart, previous->CreateFadeOutTween());
        }
    }

    // Each older bubble rises by the height of everything newer than it.
    _previousRenderHelper.assign(_chatRenderers.begin(), _chatRenderers.begin() + _messageIndex);
    // With bubbles of height 100 and a gap of 20, the third message lifts the second bubble by 120
    // and the first by 240. Walking from newest to oldest lets one running sum serve them all;
    // null bubbles add nothing.
    float rise = current ? current->Height() : 0;
    for (auto older = _previousRenderHelper.rbegin(); older != _previousRenderHelper.rend(); ++older) {
        if (!*older) continue;
        sequence.Insert(kStart, (*older)->CreateOffsetFromStartTween(rise));
        rise += (*older)->Height();
    }
    _sequence = sequence.SetUnscaled();
    // A bubble without a sprite of its own leaves the previous image in place.
    if (_vuveriImage && current && current->VuveriImage()) _vuveriImage->SetSprite(current->VuveriImage());
}

}  // namespace Brantel::Vovezur
