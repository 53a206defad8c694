#pragma once

#include <string>

#include "meta/rewards/screens/squeezable_reward_display.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/canvas/ui_component.h"
#include "platform/scene/callback_list.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CharacterEventRewardInfoWidget;
class MenuLootboxController;
class RewardMultiplierAdWatchingControl;
struct LootBoxData;

/// A loot box: squeezed and opened, then what came out of it with its details.
class LootboxRewardDisplay final : public SqueezableRewardDisplay {
public:
    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    /// Lists what the box may hold. Content binds it to the prizes button.
    void ShowContents();

private:
    DESCRIBED(LootboxRewardDisplay);

    void OnDisabled() override;
    void OnEnabled() override;
    void PrepareBox();
    void HandleSqueezed() override;
    void HandleOpened() override;
    void DisplayRewardDetails() override;
    void SpeedUp() override;
    void ExitDisplay() override;
    void OnRewardMultiplied();
    void DestroyBox();
    /// Shows the courier whose spelled name paid this box, for a box of the weekend's hunt.
    void ShowCharacterHuntInfo(RewardOrigin displayOrigin);

    Ref<Transform> _lootboxRoot;
    Ref<CharacterEventRewardInfoWidget> _characterEventWidget;
    Ref<MenuLootboxController> _lootboxInstance;
    Shared<LootBoxData> _lootBoxData;
    /// The box's icon, where the layout shows one beside its model.
    Ref<Image> _boxImage;
    Ref<SceneObject> _lootBoxStars;
    Ref<SceneObject> _prizesButton;
    /// As the single reward's.
    Ref<RewardMultiplierAdWatchingControl> _adWatchingControl;
    /// Raised as the box is squeezed, and as it opens.
    CallbackList<> _onLootboxSqueeze;
    CallbackList<> _onLootboxOpen;
    /// Of the model of what came out of the box, if it has one.
    Ref<Animator> _currentAnimator;
};

}  // namespace Brantel::Vovezur
