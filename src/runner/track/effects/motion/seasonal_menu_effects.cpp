#include "runner/track/effects/motion/seasonal_menu_effects.h"

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "core/time/vovezur_time.h"
#include "platform/animation/tweens.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/random.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"

namespace Brantel::Vovezur {

DESCRIBE(FireworksEntry) {
    FIELD(Rect);
    FIELD(Group);
    FIELD(Picture);
}

DESCRIBE(VovezurXmasFireworksExplosions) {
    FIELD(_colors);
    FIELD(_explosions);
    FIELD(_spawnArea);
    FIELD(_timeBetweenExplosions);
    FIELD(_explosionTime);
    FIELD(_easing);
}

void VovezurXmasFireworksExplosions::OnStart() {
    _timeSinceLast = _timeBetweenExplosions - _explosionTime;
    const DateTime now = AppCore::Time().ClientLocalTime();
    _active = now > DateTime(2022, 12, 31) && now < DateTime(2023, 1, 1, 12);
}

void VovezurXmasFireworksExplosions::OnUpdate() {
    if (!_active) return;
    _timeSinceLast += VovezurTime::deltaTime;
    if (_timeSinceLast < _timeBetweenExplosions) return;
    _timeSinceLast -= _timeBetweenExplosions;
    if (_explosions.empty()) return;
    Spawn(_explosions.back());
    _explosions.pop_back();
}

void VovezurXmasFireworksExplosions::Spawn(const FireworksEntry& entry) {
    RandomSource& random = GlobalRandom();
    entry.Rect->GetObject().SetActive(true);
    entry.Rect->SetAnchoredPosition(
        {_spawnArea.x + _spawnArea.width * random.Value(), _spawnArea.y + _spawnArea.height * random.Value()});
    entry.Rect->SetRotation(Math::kNoRotation);
    entry.Picture->SetColor(At(_colors, random.Range(0, static_cast<int>(_colors.size()))));
    entry.Group->SetAlpha(1);
    Tweens::Fade(entry.Group, 0, _explosionTime).SetEase(_easing).SetOwner(this).OnComplete([this, entry] {
        _explosions.push_back(entry);
    });
}

DESCRIBE(VovezurXmasSplashSnowball) {
    FIELD(_path);
    FIELD(_duration);
    FIELD(_easing);
    FIELD(_endScale);
}

void VovezurXmasSplashSnowball::OnCreated() {
    constexpr float kStartSeconds = 0.25f;
    TweenSequence::Start(this)
        // In the parent's space: on an interface canvas world units are the window's pixels, so a path in world space
        // would land somewhere else on every shape of window.
        .Insert(kStartSeconds, Tweens::MoveLocalAlongBezier(&GetTransform(), _path, _duration).SetEase(Ease::OutCirc))
        .Insert(kStartSeconds, Tweens::Scale(&GetTransform(), _endScale, _duration).SetEase(_easing));
}

}  // namespace Brantel::Vovezur
