/*
 * Drives two seasonal menu animations with tweens. The fireworks move entries between an idle list
 * and a bursting one: `OnUpdate` takes an idle entry at each interval, `Spawn` places it and
 * restarts its fade, and the end of the fade calls `Return`, which makes it idle again. The
 * snowball only builds one sequence when it is created.
 */
#include "runner/track/effects/motion/seasonal_menu_effects.h"

#include <algorithm>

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

void VovezurXmasFireworksExplosions::OnCreated() {
    // Shortens the first wait to `_explosionTime`: with 1 and 0.2 the clock starts at 0.8, and the
    // first burst comes 0.2 seconds later.
    _timeSinceLast = _timeBetweenExplosions - _explosionTime;
    _activeExplosions.reserve(_explosions.size());
    for (FireworksEntry& entry : _explosions) {
        // Without auto-kill the finished fade can be restarted for the next burst. The callback
        // holds the rect and not the entry, because entries are copied between the lists and a
        // reference to one would not last.
        entry.Fade = Tweens::Fade(entry.Group, 0, _explosionTime)
                         .SetEase(_easing)
                         .SetOwner(this)
                         .SetAutoKill(false)
                         .OnComplete([this, rect = entry.Rect] { Return(rect); })
                         .Pause();
    }
}

void VovezurXmasFireworksExplosions::OnStart() {
    const DateTime now = AppCore::Time().ClientLocalTime();
    // Decided only here, with both ends excluded: a component started before the window does not
    // begin when it opens.
    _active = now > DateTime(2022, 12, 31) && now < DateTime(2023, 1, 1, 12);
}

void VovezurXmasFireworksExplosions::OnUpdate() {
    if (!_active) return;
    _timeSinceLast += VovezurTime::deltaTime;
    if (_timeSinceLast < _timeBetweenExplosions) return;
    // Subtracting keeps the remainder, so a clock of 1.03 goes on from 0.03 and the rhythm does
    // not slip. There is at most one burst in an update.
    _timeSinceLast -= _timeBetweenExplosions;
    // The interval is spent even if every entry is bursting, so that burst is skipped and not made
    // up later.
    if (_explosions.empty()) return;
    _activeExplosions.push_back(_explosions.back());
    _explosions.pop_back();
    // Takes the copy in the active list, as the idle one is gone after the pop.
    Spawn(_activeExplosions.back());
}

void VovezurXmasFireworksExplosions::OnDestroyed() {
    // An entry may be in either list, and its fade holds a callback to this component, so both
    // lists are gone through.
    for (const std::vector<FireworksEntry>* entries : {&_explosions, &_activeExplosions}) {
        for (const FireworksEntry& entry : *entries)
            entry.Fade.Kill();
    }
}

void VovezurXmasFireworksExplosions::Spawn(FireworksEntry& entry) {
    RandomSource& random = GlobalRandom();
    entry.Rect->GetObject().SetActive(true);
    entry.Group->SetAlpha(1);
    // A random point in the area: with x at 100, width 200 and a draw of 0.25, it lands at 150.
    entry.Rect->SetAnchoredPosition(
        {_spawnArea.x + _spawnArea.width * random.Value(), _spawnArea.y + _spawnArea.height * random.Value()});
    entry.Fade.Restart();
    entry.Picture->SetColor(At(_colors, random.Range(0, static_cast<int>(_colors.size()))));
    entry.Rect->SetRotation(Math::kNoRotation);
}

void VovezurXmasFireworksExplosions::Return(const Ref<RectTransform>& rect) {
    // Searched by rect because an entry's place in the list shifts as others finish.
    const auto active = std::ranges::find(_activeExplosions, rect, &FireworksEntry::Rect);
    if (active == _activeExplosions.end()) return;
    // Both lists were given room for every entry when the component was made.
    _explosions.push_back(*active);
    // Comes after the copy, since erasing invalidates the iterator.
    _activeExplosions.erase(active);
}

DESCRIBE(VovezurXmasSplashSnowball) {
    FIELD(_path);
    FIELD(_duration);
    FIELD(_easing);
    FIELD(_endScale);
}

void VovezurXmasSplashSnowball::OnCreated() {
    constexpr float kStartSeconds = 0.25f;
    constexpr int kPathResolution = 10;
    // Both tweens start at the same moment and last equally long, so a duration of 2.5 ends the
    // whole at 2.75 seconds. `_easing` shapes only the growth; the flight has its own fixed ease.
    TweenSequence::Start(this)
        // In the parent's space: on an interface canvas world units are the window's pixels, so a path in world space
        // would land somewhere else on every shape of window.
        .Insert(kStartSeconds,
                Tweens::MoveLocalAlongBezier(&GetTransform(), _path, _duration, kPathResolution).SetEase(Ease::OutCirc))
        .Insert(kStartSeconds, Tweens::Scale(&GetTransform(), _endScale, _duration).SetEase(_easing));
}

}  // namespace Brantel::Vovezur
