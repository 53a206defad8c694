/*
 * Plays a sticker's entrance with its icons, stripes, plus icon and particles, then keeps the
 * icons pulsing. Animate sets the starting pose and joins the scale, rotate and scaleOut sequences
 * into `_main`, all starting at 0. At 1.58 seconds a callback in the scale sequence starts
 * `_iconLoop`, which runs apart from `_main` and renews itself. Dismiss therefore has to kill
 * both.
 */
#include "ads/screens/revive_bonus_animator.h"

#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(ReviveBonusAnimator) {
    FIELD(_sticker);
    FIELD(_icons);
    FIELD(_currencyParticles, OptionalReference());
    FIELD(_stripes, OptionalReference());
    FIELD(_plusIcon, OptionalReference());
}

namespace {

// Scales within the plane and keeps z at 1: Flat(0) is {0, 0, 1}.
Vector3 Flat(float scale) {
    return {scale, scale, 1};
}

}  // namespace

void ReviveBonusAnimator::Animate() {
    // An earlier run must end first, or two timelines would drive the same transforms.
    Dismiss();
    _sticker->SetLocalEulerAngles({0, 0, -15});
    _sticker->SetLocalScale(Flat(2.2f));
    if (_plusIcon) _plusIcon->SetLocalScale(Flat(0));
    if (_stripes) {
        _stripes->SetLocalEulerAngles({0, 0, 0});
        _stripes->SetLocalScale(Vector3(0.5f));
    }

    // The sticker settles in bounces while the sparks fly; the icons and the stripes pop as it lands.
    TweenSequence scale = TweenSequence::Start(this)
                              .AppendInterval(0.75f)
                              .Append(Tweens::Scale(_sticker, Flat(2.4f), 0.35f).SetEase(Ease::InOutSine))
                              .AppendCallback([this] {
                                  if (!_currencyParticles) return;
                                  _currencyParticles->GetObject().SetActive(true);
                                  // Playback is started by hand only if switching the object on
                                  // has not already started it.
                                  if (!_currencyParticles->IsPlaying()) {
                                      _currencyParticles->Stop();
                                      _currencyParticles->Play();
                                  }
                              });
    // The growth to 2.4 ends at 0.75 + 0.35 = 1.10 seconds. These five steps take 0.48 seconds
    // together, swinging ever closer around 1, and end at 1.58, when PulseIcons is called.
    for (const auto& [to, seconds] :
         {std::pair{1.6f, 0.11f}, {0.98f, 0.11f}, {1.1f, 0.06f}, {0.97f, 0.1f}, {1, 0.1f}}) {
        scale = scale.Append(Tweens::Scale(_sticker, Flat(to), seconds).SetEase(Ease::InOutSine));
    }
    scale = scale.AppendCallback([this] { PulseIcons(); });
    for (const Ref<Transform>& icon : _icons) {
        if (!icon) continue;
        // Inserted times count from the start of the sequence, so the icons pop together: up from
        // 1.05 to 1.12 and down from 1.21 to 1.28.
        scale = scale.Insert(1.05f, Tweens::Scale(icon, Flat(1.15f), 0.07f).SetEase(Ease::InOutSine))
                    .Insert(1.21f, Tweens::Scale(icon, Flat(1), 0.07f).SetEase(Ease::InOutSine));
    }
    if (_stripes) scale = scale.Insert(1.05f, Tweens::Scale(_stripes, Flat(1), 0.1f).SetEase(Ease::InOutSine));
    scale.SetUnscaled();

    // The tilt eases from -15 to -10 between 0.5 and 0.85 seconds and reaches upright at 1.05,
    // just as the icons and stripes begin to pop. The stripes' spin waits until 1.15, when their
    // 0.1-second pop is over.
    TweenSequence rotate =
        TweenSequence::Start(this)
            .Insert(0.5f, Tweens::RotateLocal(_sticker, Math::FromEuler(0, 0, -10), 0.35f).SetEase(Ease::InOutSine))
            .Insert(0.85f, Tweens::RotateLocal(_sticker, Math::FromEuler(0, 0, 0), 0.2f).SetEase(Ease::InOutSine));
    if (_stripes) rotate = rotate.Insert(1.15f, Tweens::SpinLocal(_stripes, {0, 0, -180}, 10).SetEase(Ease::Linear));
    rotate.SetUnscaled();

    TweenSequence scaleOut = TweenSequence::Start(this);
    // OutBack overshoots full size before settling at 1.83 seconds. Without a plus icon the
    // sequence stays empty.
    if (_plusIcon) scaleOut = scaleOut.Insert(1.33f, Tweens::Scale(_plusIcon, Flat(1), 0.5f).SetEase(Ease::OutBack));
    scaleOut.SetUnscaled();

    // The offer stands over a paused run, so the whole of it plays in real time.
    _main = TweenSequence::Start(this).Append(scale).Insert(0, rotate).Insert(0, scaleOut);
    _main.SetUnscaled();
}

void ReviveBonusAnimator::PulseIcons() {
    _iconLoop.Kill();
    // With no icons a round would be nothing but the pause, restarted for ever.
    if (_icons.empty()) return;
    _iconLoop = TweenSequence::Start(this).AppendInterval(1.25f);
    // The icons pulse one after another, 0.5 seconds each: three icons make a round of 1.25 + 1.5
    // = 2.75 seconds.
    for (const Ref<Transform>& icon : _icons) {
        if (!icon) continue;
        _iconLoop = _iconLoop.Append(Tweens::Scale(icon, Flat(1.4f), 0.35f).SetEase(Ease::InOutSine))
                        .Append(Tweens::Scale(icon, Flat(1), 0.15f).SetEase(Ease::InOutSine));
    }
    // Each round ends by starting the next, until the button is dismissed.
    _iconLoop.SetUnscaled().OnComplete([this] { PulseIcons(); });
}

void ReviveBonusAnimator::Dismiss() {
    _main.Kill();
    _iconLoop.Kill();
}

}  // namespace Brantel::Vovezur
