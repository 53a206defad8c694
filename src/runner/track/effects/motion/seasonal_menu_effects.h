#pragma once

#include <vector>

#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct FireworksEntry {
    Ref<RectTransform> Rect;
    Ref<CanvasGroup> Group;
    Ref<Image> Picture;
    /// Made once, with the component, and restarted for each burst.
    Tween Fade;
};

/// Bursts of colour over a menu, around the New Year that they were made for. A burst allocates nothing: the menu is
/// to rest without allocating while it stands idle.
class VovezurXmasFireworksExplosions : public Component {
public:
    /// Whether it was started within the New Year's window, and so bursts for as long as it lives.
    bool IsActive() const { return _active; }
    int BurstingCount() const { return static_cast<int>(_activeExplosions.size()); }

private:
    DESCRIBED(VovezurXmasFireworksExplosions);

    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void Spawn(FireworksEntry& entry);
    void Return(const Ref<RectTransform>& rect);

    std::vector<Color> _colors;
    /// Those that are not bursting now.
    std::vector<FireworksEntry> _explosions;
    std::vector<FireworksEntry> _activeExplosions;
    Rect _spawnArea;
    float _timeBetweenExplosions = 1;
    float _explosionTime = 0.2f;
    Ease _easing = Ease::Linear;
    float _timeSinceLast = 0;
    bool _active = false;
};

/// A snowball that flies along a path and grows, once.
class VovezurXmasSplashSnowball : public Component {
    DESCRIBED(VovezurXmasSplashSnowball);

    void OnCreated() override;

    std::vector<Vector3> _path;
    float _duration = 2.5f;
    Ease _easing = Ease::OutCirc;
    float _endScale = 2;
};

}  // namespace Brantel::Vovezur
