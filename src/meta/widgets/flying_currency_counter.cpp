/*
 * Lays out rewards as icons with amounts in rows, then animates the whole panel and puts it away.
 * `Setup` switches on the rows it needs, fills the counters and starts `Play`; when the sequence
 * ends, `Finish` releases the counters, hides the rows and tells the listeners. Counters are
 * reused through their in-use flag and rows through their index.
 */
#include "meta/widgets/flying_currency_counter.h"

#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(FlyingRewardViewData) {
    FIELD(RewardType);
    FIELD(CurrencyType);
    FIELD(CurrencyAmount);
}

DESCRIBE(FlyingSpriteCurrencyCounter) {
    FIELD(_image);
    FIELD(_amountText);
}

DESCRIBE(FlyingSpriteCurrencyCounterHolder) {
    FIELD(_counterTemplate);
    FIELD(_rowTemplate);
    FIELD(_rowsParent);
    FIELD(_rewardsPerRow);
    FIELD(_fadeCurve);
    FIELD(_scaleCurve);
    FIELD(_movementCurve);
    FIELD(_yDisplacement);
    FIELD(_duration);
    FIELD(_particles, OptionalReference());
    FIELD(_canvasGroup);
}

void FlyingSpriteCurrencyCounter::Setup(int amount, const Shared<Sprite>& icon) {
    _image->SetSprite(icon);
    _amountText->SetValue(amount);
}

// `Finish` switches the rows off, so this returns 0 once the animation has ended.
int FlyingSpriteCurrencyCounterHolder::ActiveRowCount() const {
    int active = 0;
    for (const auto& [index, row] : _rows) {
        if (row && row->IsActiveSelf()) ++active;
    }
    return active;
}

Ref<SceneObject> FlyingSpriteCurrencyCounterHolder::Row(int index) {
    // Indexing the map adds an empty entry for a new index, and the reference lets the new row be
    // stored straight into it.
    Ref<SceneObject>& row = _rows[index];
    if (!row) row = Instantiate(_rowTemplate, _rowsParent);
    row->SetActive(true);
    return row;
}

Ref<FlyingSpriteCurrencyCounter> FlyingSpriteCurrencyCounterHolder::FreeCounter(const Ref<SceneObject>& row) {
    for (const Ref<FlyingSpriteCurrencyCounter>& counter : _counters) {
        if (!counter || counter->InUse()) continue;
        counter->GetObject().SetActive(true);
        // Marked before it is returned, so the next reward in the same setup cannot be given the
        // same counter.
        counter->SetInUse(true);
        counter->GetTransform().SetParent(row, Keep::LocalPose);
        return counter;
    }
    const Ref<FlyingSpriteCurrencyCounter> counter = Instantiate(_counterTemplate, row);
    counter->GetObject().SetActive(true);
    counter->SetInUse(true);
    _counters.push_back(counter);
    return counter;
}

void FlyingSpriteCurrencyCounterHolder::Setup(const std::vector<FlyingRewardViewData>& rewards) {
    if (!_itemVisuals) _itemVisuals = GetSystem<UIItemVisualsSystem>();
    for (const auto& [index, row] : _rows) {
        if (row) row->SetActive(false);
    }
    // A content value of 0 would otherwise divide by zero below.
    const int perRow = std::max(1, _rewardsPerRow);
    // Rounds up: 7 rewards at 3 per row give 6 / 3 + 1 = 3 rows. No rewards is a case of its own,
    // since -1 / 3 + 1 would give 1 row.
    const int rows = rewards.empty() ? 0 : (static_cast<int>(rewards.size()) - 1) / perRow + 1;
    for (int i = 0; i < rows; ++i)
        Row(i);
    for (size_t i = 0; i < rewards.size(); ++i) {
        const FlyingRewardViewData& reward = rewards[i];
        Shared<Sprite> icon;
        if (_itemVisuals) {
            icon = _itemVisuals->GetRewardIcon(reward.RewardType);
            if (!icon) icon = _itemVisuals->GetCurrencyIcon(reward.CurrencyType);
        }
        // A reward without an icon is skipped but still counts towards `i`, so the others keep
        // their rows: at 3 per row, index 3 goes to the second row even if index 1 showed nothing.
        if (!icon) continue;
        FreeCounter(Row(static_cast<int>(i) / perRow))->Setup(reward.CurrencyAmount, icon);
    }
    Play();
}

void FlyingSpriteCurrencyCounterHolder::Play() {
    _inUse = true;
    _sequence.Kill(true);
    const Ref<Transform> transform = &GetTransform();
    transform->SetLocalScale(Vector3{0});
    _canvasGroup->SetAlpha(0);
    Vector3 end = transform->LocalPosition();
    // The rise is relative to where the panel stands: from a local y of 100, the default 50 ends
    // at 150. Nothing here moves it back, so a caller that wants the same path places it again
    // before the next setup.
    end.y += _yDisplacement;
    // Fade, move and scale run side by side over the same duration, and `Finish` follows once they
    // are over.
    _sequence = TweenSequence::Start(this)
                    .Append(Tweens::Fade(_canvasGroup, 1.0f, _duration).SetEase(_fadeCurve))
                    .Join(Tweens::MoveLocal(transform, end, _duration).SetEase(_movementCurve))
                    .Join(Tweens::Scale(transform, 1.0f, _duration).SetEase(_scaleCurve))
                    .AppendCallback([this] { Finish(); });
    _sequence.SetUnscaled();
    if (_particles) {
        // Cleared first, so particles left from an earlier play do not mix with the new burst.
        _particles->StopAndClear();
        _particles->Play();
    }
}

void FlyingSpriteCurrencyCounterHolder::Finish() {
    for (const Ref<FlyingSpriteCurrencyCounter>& counter : _counters) {
        if (!counter) continue;
        counter->GetObject().SetActive(false);
        counter->SetInUse(false);
    }
    for (const auto& [index, row] : _rows) {
        if (row) row->SetActive(false);
    }
    // Listeners run with the counters released and the rows hidden, while the panel's own `InUse`
    // still returns true.
    OnAnimationFinished.Invoke(*this);
    _inUse = false;
}

}  // namespace Brantel::Vovezur
