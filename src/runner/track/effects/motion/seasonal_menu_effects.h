#pragma once

#include <vector>

#include "platform/animation/ease.h"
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
};

/// Bursts of colour over a menu, around the New Year that they were made for.
class VovezurXmasFireworksExplosions : public Component {
    DESCRIBED(VovezurXmasFireworksExplosions);

    void OnStart() override;
    void OnUpdate() override;

    void Spawn(const FireworksEntry& entry);

    std::vector<Color> _colors;
    /// Those that are not bursting now.
    std::vector<FireworksEntry> _explosions;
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
