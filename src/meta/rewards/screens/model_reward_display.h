#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/rewards/screens/reward_display.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class MenuCharacter;
class PhotoModeEntryButton;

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
    /// Names the reward under the model.
    void ShowName(std::function<std::string()> name);
    void HideName();
    SceneObject& NamePlate() const;
    void OnUpdate() override;
    void OnDisabled() override;

    Ref<MenuCharacter> _characterModel;
    Ref<BaseLocalized> _nameLabel;
    /// Shown with the name; the label's own object when there is none.
    Ref<SceneObject> _namePlate;
    float _tapToContinueTime = 1;

private:
    DESCRIBED(ModelRewardDisplay);

    float _timer = 0;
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

    /// Kept hidden: the courier on this screen is a prize, not one to pose.
    Ref<PhotoModeEntryButton> _photoModeEntryButton;
    CharacterOutfitIdentifier _displayedCharacter;
    bool _isDefaultOutfit = false;
    bool _characterShown = false;
};

}  // namespace Brantel::Vovezur
