/*
 * Places a model in a menu by looking up the offset for that placement and writing it into the
 * model's transform.
 */
#include "presentation/character/menu_model_offsets.h"

#include <algorithm>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(MenuModelPlacement, None, PromotionPopup_ThreeItems, ShopGrid, FeaturedCityPopup, DailyEvent,
              PromotionPopup_WelcomePack, ShopWidget_BundleWithHighlight, ShopWidget_smallSingleCharacter,
              ShopWidget_smallSingleHoverboard, NotEnoughEventCoins, RewardContainer, CalendarMegaReward,
              SeasonToken_Generic, SeasonToken_Shop, ChallengeReward, ChallengeRewardTiny, ChallengeRewardUnique);

DESCRIBE(MenuModelTransformOffset) {
    FIELD(Placement);
    FIELD(Position);
    FIELD(Rotation);
    FIELD(Scale);
    FIELD(UseScale);
}

DESCRIBE(MenuModelOffsetSync) {
    FIELD(_sync);
    FIELD(_offsetObject);
}

// The values replace the local ones instead of being added, so applying an offset twice gives the
// same result. Scale is written only on request; otherwise the transform keeps the scale it has.
void MenuModelTransformOffset::Apply(Transform& transform) const {
    transform.SetLocalPosition(Position);
    transform.SetLocalEulerAngles(Rotation);
    if (UseScale) transform.SetLocalScale(Scale);
}

// The first offset for the placement wins if there are several, and without a match the transform
// is left as it was.
void MenuModelTransformOffset::TryToApplyOffset(const std::vector<MenuModelTransformOffset>& offsets,
                                                MenuModelPlacement placement, Transform& transform) {
    const auto found = std::ranges::find(offsets, placement, &MenuModelTransformOffset::Placement);
    if (found != offsets.end()) found->Apply(transform);
}

}  // namespace Brantel::Vovezur
