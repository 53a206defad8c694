#pragma once

#include <vector>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// The screen that a menu model stands on, which picks its offset.
enum class MenuModelPlacement {
    None = 0,
    PromotionPopup_ThreeItems = 1,
    ShopGrid = 2,
    FeaturedCityPopup = 3,
    DailyEvent = 4,
    PromotionPopup_WelcomePack = 5,
    ShopWidget_BundleWithHighlight = 6,
    ShopWidget_smallSingleCharacter = 7,
    ShopWidget_smallSingleHoverboard = 8,
    NotEnoughEventCoins = 9,
    RewardContainer = 10,
    CalendarMegaReward = 11,
    SeasonToken_Generic = 30,
    SeasonToken_Shop = 31,
    ChallengeReward = 32,
    ChallengeRewardTiny = 33,
    ChallengeRewardUnique = 34,
};

/// Where a model sits on one screen.
struct MenuModelTransformOffset {
    MenuModelPlacement Placement = MenuModelPlacement::None;
    Vector3 Position{0};
    /// Euler angles in degrees.
    Vector3 Rotation{0};
    Vector3 Scale{1};
    bool UseScale = false;

    void Apply(Transform& transform) const;
    void CopyFrom(const MenuModelTransformOffset& other) { *this = other; }

    /// The first offset of that placement; nothing when there is none.
    static void TryToApplyOffset(const std::vector<MenuModelTransformOffset>& offsets, MenuModelPlacement placement,
                                 Transform& transform);
};

class IModelOffsetProvider {
public:
    virtual ~IModelOffsetProvider() = default;
    virtual const std::vector<MenuModelTransformOffset>& Offsets() const = 0;
};

/// Keeps a link to the asset that holds an offset, for those who edit offsets in place.
class MenuModelOffsetSync : public Component {
public:
    void LinkToOffsetObject(const MenuModelTransformOffset& offset, Ref<Object> container) {
        _offsetObject = offset;
        _containerObject = container;
    }

private:
    DESCRIBED(MenuModelOffsetSync);

    bool _sync = false;
    MenuModelTransformOffset _offsetObject;
    Ref<Object> _containerObject;
};

}  // namespace Brantel::Vovezur
