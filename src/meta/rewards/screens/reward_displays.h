#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_display_content.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Animator;
class Image;
class Sprite;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class NumberLocalized;
class BaseLocalized;
class ModularBackgroundColorReceiver;
class RewardDetailsWidget;
class RewardMultiplierAdWatchingControl;
class ImageLoader;
class MenuCharacter;
struct LootBoxData;

/// The picture and name of a kind of reward; an empty `Id` stands for every reward of the type.
struct RewardVisual {
    RewardType Type = RewardType::Default;
    std::string Id;
    Shared<Sprite> Sprite;
    /// A text key.
    std::string Name;
};

/// Shows one granted reward of the general reward view, and calls the slice back with whether an ad multiplied it.
/// The counters show the player's balances around the grant.
class RewardDisplay : public UiComponent {
public:
    using Callback = std::function<void(bool multiplied)>;

    virtual void Display(Shared<RewardDisplayContent> content, Callback callback);
    virtual void UpdateCurrencyDisplays() { UpdateCurrencyDisplaysAfter(); }
    virtual void HandleBackButtonPressed() = 0;
    void UpdateCurrencyDisplaysBefore();
    void UpdateCurrencyDisplaysAfter();
    void SetRequiredObjectsActive(bool active);
    const Shared<RewardDisplayContent>& Content() const { return _rewardDisplayContent; }
    /// May be null.
    Ref<RewardDetailsWidget> GetRewardDetailsWidget() const { return _rewardDetails; }

protected:
    /// Puts the reward's picture, amount and name up, popping in. The picture is the item visuals' when they have one.
    void ShowReward(const RewardItemData& reward);
    static Shared<Sprite> GetItemVisualsIcon(const RewardItemData& reward);
    void HideReward();
    bool IsRewardShown() const;
    /// Once only for each content.
    void Finish();
    const RewardVisual* FindVisual(RewardType type, std::string_view id) const;
    /// Opens the details panel for the reward, with its own multiplier.
    void DisplayRewardDetails(const Shared<RewardItemData>& reward, bool withContentOrigin = false);
    void CloseRewardDetails();
    bool AreRewardDetailsShown() const;

    Shared<RewardDisplayContent> _rewardDisplayContent;
    bool _rewardMultiplied = false;

private:
    DESCRIBED(RewardDisplay);

    static constexpr float kPopSeconds = 0.35f;

    void OnDestroyed() override { _pop.Kill(); }

    Ref<ModularBackgroundColorReceiver> _backgroundReceiver;
    Ref<NumberLocalized> _coinsText;
    Ref<NumberLocalized> _keysText;
    Ref<SceneObject> _rewardRoot;
    Ref<Image> _rewardImage;
    Ref<NumberLocalized> _rewardAmount;
    Ref<BaseLocalized> _rewardName;
    std::vector<RewardVisual> _rewardVisuals;
    Shared<Sprite> _fallbackSprite;
    std::vector<Ref<SceneObject>> _relatedObjects;
    Ref<RewardDetailsWidget> _rewardDetails;
    Callback _callback;
    Tween _pop;
};

/// A single item: it pops in, its details follow, and a tap or the back key takes it away.
class SingleRewardDisplay final : public RewardDisplay {
public:
    enum class RewardState { Default, Showing, SpeedUp, Shown };

    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    void HandleBackButtonPressed() override { Tap(); }
    /// Content binds it to the view's tap area.
    void Tap();
    RewardState State() const { return _rewardState; }

private:
    DESCRIBED(SingleRewardDisplay);

    void OnDisabled() override;
    void ShowDetails();

    float _rewardDetailsDisplayTime = 1;
    float _clickDelay = 0.5f;
    float _dismissDelay = 0.3f;
    /// An offer of its own to multiply the reward with an ad; the details panel's serves where there is none.
    Ref<RewardMultiplierAdWatchingControl> _adWatchingControl;
    RewardState _rewardState = RewardState::Default;
    Tween _clickActivation;
    Tween _detailsWait;
    Tween _dismissWait;
};

/// A loot box that the player squeezes with a press and opens by letting go; what was inside comes out, and a
/// further tap goes on. Its time runs unscaled, and faster once the player hurries it.
/// The model of a loot box in the menus, whose animator squeezes and opens it.
class MenuLootboxController final : public Component {
public:
    static constexpr auto kSqueezeTrigger = "Squeeze";
    static constexpr auto kOpenTrigger = "Open";

    void SqueezeBox();
    void OpenBox();
    /// For the model's own set-up: a box that is hurried plays faster.
    void OverrideOnSpeedup();
    bool HasStars() const { return _hasStars; }

private:
    DESCRIBED(MenuLootboxController);

    Ref<Animator> _animator;
    float _animatorBoostSpeed = 3;
    bool _hasStars = true;
};

/// Over a box that the weekend's courier hunt paid: which courier's name was spelled, and its place in the hunt.
class CharacterEventRewardInfoWidget final : public Component {
public:
    static constexpr auto CharacterHuntNameCompletedKey = "ui.rewardDetails.nameCompleted";

    /// An empty id shows the fallback title in place of the name.
    void SetData(const std::string& characterId, int index);

private:
    DESCRIBED(CharacterEventRewardInfoWidget);

    Ref<SceneObject> _fallbackTitle;
    Ref<TextLabel> _formattedIndexText;
    std::string _indexFormat = "#{0}";
    Color _rewardIndexColor = Color::White();
    Ref<TextLabel> _nameText;
};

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

/// The shared part of the board and character displays: a courier turns on the stage, and a tap goes on once it has
/// been seen for a while.
class ModelRewardDisplay : public RewardDisplay {
public:
    void HandleBackButtonPressed() override { Tap(); }
    /// Content binds it to the view's tap area.
    void Tap();
    float Timer() const { return _timer; }

protected:
    void StartTimer();
    /// Names the reward under the model, popping in.
    void ShowName(std::function<std::string()> name);
    void HideName();
    SceneObject& NamePlate() const;
    void OnUpdate() override;
    void OnDisabled() override;

    Ref<MenuCharacter> _characterModel;
    Ref<BaseLocalized> _nameLabel;
    /// Shown with the name; the label's own object when there is none.
    Ref<SceneObject> _namePlate;
    /// Shown once a tap goes on.
    Ref<SceneObject> _tapToContinueText;
    float _tapToContinueTime = 1;

private:
    DESCRIBED(ModelRewardDisplay);

    float _timer = 0;
    Tween _namePop;
};

/// A board: the selected courier rides it, turning between a few angles, and the board's name comes up.
class BoardRewardDisplay final : public ModelRewardDisplay {
public:
    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    const BoardUpgradeIdentifier& Board() const { return _boardUpgradeId; }
    /// Once the board is on the courier.
    bool IsBoardShown() const { return _boardShown; }

private:
    DESCRIBED(BoardRewardDisplay);

    void OnUpdate() override;
    void OnCharacterLoaded();
    void OnBoardLoaded();

    Ref<Transform> _rotatingTransform;
    std::vector<Vector3> _targetAngles;
    float _switchRotationTime = 1;
    BoardUpgradeIdentifier _boardUpgradeId;
    bool _boardShown = false;
};

/// A character, or one of its outfits, strikes its unlock pose; its name comes up, or the outfit's for one that is not
/// the first.
class CharacterRewardDisplay final : public ModelRewardDisplay {
public:
    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    const CharacterOutfitIdentifier& DisplayedCharacter() const { return _displayedCharacter; }
    bool IsDefaultOutfit() const { return _isDefaultOutfit; }
    bool IsCharacterShown() const { return _characterShown; }

private:
    DESCRIBED(CharacterRewardDisplay);

    void OnDisabled() override;
    void OnCharacterLoaded();

    static constexpr auto kCharacterTitleKey = "ui.rewardView.characterTitle";
    static constexpr auto kOutfitTitleKey = "ui.rewardView.outfitTitle";

    /// Says whether a courier or an outfit was won.
    Ref<BaseLocalized> _title;
    CharacterOutfitIdentifier _displayedCharacter;
    bool _isDefaultOutfit = false;
    bool _characterShown = false;
};

/// A completed collection, with its completion picture. Any tap goes on; it never reports a multiplied reward.
class CollectionRewardDisplay final : public RewardDisplay {
public:
    void Display(Shared<RewardDisplayContent> content, Callback callback) override;
    void HandleBackButtonPressed() override { Tap(); }
    void Tap();

private:
    DESCRIBED(CollectionRewardDisplay);

    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
