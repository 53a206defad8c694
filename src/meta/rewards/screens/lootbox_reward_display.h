#pragma once

#include <string>

#include "meta/rewards/screens/reward_display.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class CharacterEventRewardInfoWidget;
class MenuLootboxController;
class RewardMultiplierAdWatchingControl;
struct LootBoxData;

class LootboxRewardDisplay final : public RewardDisplay, public IPressHandler {
public:
    enum class ScreenState { Closed, Squeezing, Opening, Open, Done, Exiting };

    static constexpr auto kTapToContinueKey = "ui.openLootbox.tapToContinue";
    static constexpr auto kTapToOpenKey = "ui.openLootbox.tapToOpen";

    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    void UpdateCurrencyDisplays() override { UpdateCurrencyDisplaysBefore(); }
    /// As a release, so it does nothing unless a press is held.
    void HandleBackButtonPressed() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    ScreenState State() const { return _currentState; }
    /// Lists what the box may hold. Content binds it to the info button, which shows while the box is shut.
    void ShowContents();

private:
    DESCRIBED(LootboxRewardDisplay);

    void OnUpdate() override;
    void OnDisabled() override;
    void PrepareBox();
    void Press();
    void Release();
    void HandleOpened();
    void SpeedUp();
    void ExitDisplay();
    void SetPrompt(const char* key);
    void OnEnabled() override;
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
    Ref<SceneObject> _infoButton;
    /// As the single reward's.
    Ref<RewardMultiplierAdWatchingControl> _adWatchingControl;
    Ref<BaseLocalized> _tapToContinueText;
    /// Says that a box came while it is shut, and what it gave once it is open.
    Ref<BaseLocalized> _title;
    std::string _closedTitleKey;
    std::string _openedTitleKey;
    float _rewardDetailsDisplayTime = 1;
    float _speedUpDelay = 0.6f;
    float _boostSpeed = 2;
    float _tapToContinueTextDelay = 0.3f;
    float _tapToContinueDelay = 0.3f;
    ScreenState _currentState = ScreenState::Closed;
    float _stateTime = 0;
    float _speed = 1;
    bool _hasTouch = false;
};

}  // namespace Brantel::Vovezur
