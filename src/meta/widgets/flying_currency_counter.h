#pragma once

#include <map>
#include <vector>

#include "meta/rewards/reward_type.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class NumberLocalized;
class UIItemVisualsSystem;

/// One line of the rising panel: what was given, and how much.
struct FlyingRewardViewData {
    Vovezur::RewardType RewardType = Vovezur::RewardType::Default;
    Vovezur::CurrencyType CurrencyType = Vovezur::CurrencyType::None;
    int CurrencyAmount = 0;
};

/// An icon and an amount on the rising panel.
class FlyingSpriteCurrencyCounter : public Component {
public:
    void Setup(int amount, const Shared<Sprite>& icon);
    void SetInUse(bool inUse) { _inUse = inUse; }
    bool InUse() const { return _inUse; }

private:
    DESCRIBED(FlyingSpriteCurrencyCounter);

    Ref<Image> _image;
    Ref<NumberLocalized> _amountText;
    bool _inUse = false;
};

/// The panel of plus-amounts that rises and fades in where rewards were given, on unscaled time. Its counters and rows
/// are made when all earlier ones are busy, and kept for later panels.
class FlyingSpriteCurrencyCounterHolder : public Component {
public:
    Event<FlyingSpriteCurrencyCounterHolder&> OnAnimationFinished;

    /// Lays out a counter for each reward that has an icon, and plays the panel.
    void Setup(const std::vector<FlyingRewardViewData>& rewards);
    void SetInUse(bool inUse) { _inUse = inUse; }
    bool InUse() const { return _inUse; }
    /// The rows that the last panel used.
    int ActiveRowCount() const;
    int CounterCount() const { return static_cast<int>(_counters.size()); }

private:
    DESCRIBED(FlyingSpriteCurrencyCounterHolder);

    void OnDestroyed() override { _sequence.Kill(); }
    Ref<SceneObject> Row(int index);
    Ref<FlyingSpriteCurrencyCounter> FreeCounter(const Ref<SceneObject>& row);
    void Play();
    void Finish();

    Ref<FlyingSpriteCurrencyCounter> _counterTemplate;
    Ref<SceneObject> _rowTemplate;
    Ref<Transform> _rowsParent;
    int _rewardsPerRow = 3;
    /// Each eases the whole of `_duration`; the fade may come back down to nothing at its end.
    KeyframeCurve _fadeCurve;
    KeyframeCurve _scaleCurve;
    KeyframeCurve _movementCurve;
    float _yDisplacement = 50;
    float _duration = 1.2f;
    Ref<ParticleSystem> _particles;
    Ref<CanvasGroup> _canvasGroup;

    std::vector<Ref<FlyingSpriteCurrencyCounter>> _counters;
    std::map<int, Ref<SceneObject>> _rows;
    Tween _sequence;
    bool _inUse = false;
    Ref<UIItemVisualsSystem> _itemVisuals;
};

}  // namespace Brantel::Vovezur
