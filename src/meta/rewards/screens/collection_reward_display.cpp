#include "meta/rewards/screens/collection_reward_display.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/events/event_provider.h"
#include "meta/collections/collections_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionRewardDisplay) {
    FIELD(_imageLoader, OptionalReference());
    METHOD(Tap);
}

void CollectionRewardDisplay::Display(Shared<RewardDisplayContent> content, Callback callback) {
    RewardDisplay::Display(std::move(content), std::move(callback));
    EventProvider::Audio_NewHighScore.DispatchEvent();
    const Shared<RewardItemData>& reward = _rewardDisplayContent->RewardItemData;
    const std::string image = reward ? AppManagers::Collections().GetCompletionImageID(reward->ID) : std::string();
    // The last collection's picture goes, so that it cannot stand for this one.
    if (_imageLoader) _imageLoader->GetObject().SetActive(!image.empty());
    if (!reward) return;
    // A collection without a completion picture shows the reward's own picture, rather than an empty stage.
    if (image.empty() || !_imageLoader) return ShowReward(*reward);
    _imageLoader->Request(image);
}

void CollectionRewardDisplay::Tap() {
    _rewardMultiplied = false;
    HideReward();
    Finish();
}

}  // namespace Brantel::Vovezur
