/*
 * Both views look up a reward's ID in the challenge game data and fill an icon and a multiplier
 * badge from two sources: the item found says how it looks and whether it multiplies, the reward
 * itself says by how much. When the reward is null or its ID is unknown, the filling is skipped,
 * but the steps that don't depend on the item, such as toggling the inherited widgets or scaling
 * the item in, still run.
 */
#include "meta/challenges/screens/common/event_item_views.h"

#include "core/assets/image_loaders.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/event_item_data.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE(EventItemContainer) {
    FIELD(_iconLoader);
    FIELD(_multiplierDisplay);
}

DESCRIBE(EventItemRewardDisplay) {
    FIELD(_imageLoader);
    FIELD(_multiplierDisplay);
    FIELD(_title);
    FIELD(_description);
    FIELD(_itemRect);
    FIELD(_scaleUpDuration);
    METHOD(OnTapToContinue);
}

namespace {

/// Null, with the data's own error, for an id that the challenges do not define.
Shared<EventItemData> FindEventItem(const RewardItemData& reward) {
    const Shared<ChallengeDataCollection>& challenges = GameDataManager::Instance().Challenges();
    Shared<EventItemData> item;
    if (!challenges || !challenges->TryGetEventRewardData(reward.ID, item)) return nullptr;
    return item;
}

// Switches the badge off for a plain item, so a reused widget doesn't keep the badge of an earlier
// multiplier. The value is written only when the badge shows.
void ShowMultiplier(const Ref<MultiplierDisplayWidget>& badge, const EventItemData& item, int value) {
    if (!badge) return;
    badge->GetObject().SetActive(item.IsMultiplier);
    if (item.IsMultiplier) badge->SetMultiplier(value);
}

}  // namespace

void EventItemContainer::SetData(Shared<RewardItemData> reward) {
    if (reward) {
        if (const Shared<EventItemData> item = FindEventItem(*reward)) {
            _iconLoader->Request(item->Icon);
            ShowMultiplier(_multiplierDisplay, *item, reward->Value);
        }
    }
    // Runs whether or not the lookup succeeded: this container shows an icon and never a name.
    if (_iconImage) _iconImage->GetObject().SetActive(true);
    if (_nameText) _nameText->GetObject().SetActive(false);
}

void EventItemRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(content, std::move(callback));
    const Shared<RewardItemData> reward = content ? content->RewardItemData : nullptr;
    if (reward) {
        if (const Shared<EventItemData> item = FindEventItem(*reward)) {
            _imageLoader->Request(item->Icon);
            _title->SetKey(item->Name);
            _description->SetKey(item->Description);
            ShowMultiplier(_multiplierDisplay, *item, reward->Value);
        }
    }
    // The scale-in needs a start at zero. Killing the previous tween keeps a second Display from
    // having two tweens drive the same scale.
    _itemRect->SetLocalScale(Vector3(0));
    _tween.Kill();
    _tween = Tweens::Scale(Ref<Transform>(_itemRect), 1.0f, _scaleUpDuration);
}

void EventItemRewardDisplay::HandleBackButtonPressed() {
    OnTapToContinue();
}

void EventItemRewardDisplay::OnTapToContinue() {
    // Cleared before Finish, so that Finish starts with the flag false.
    _rewardMultiplied = false;
    Finish();
}

}  // namespace Brantel::Vovezur
