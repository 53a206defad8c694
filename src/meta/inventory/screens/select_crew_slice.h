#pragma once

#include <string>
#include <vector>

#include "meta/rewards/reward_origin.h"
#include "platform/base/listener.h"
#include "platform/base/shared.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class ImageLoader;
class StagesIndicatorWidget;

class BoardCrewActionButtonWidget;
class BoardDetailsWidget;
class BoardGrid;
class CharacterCrewActionButtonWidget;
class CharacterDetailsWidget;
class CharacterGrid;
struct BoardUpgradeIdentifier;
class PlayerVisualInfo;
class SkinnableItemDetailsWidget;
class SkinnableItemGrid;
class SkinnableItemGridCell;
class BaseLocalized;
class ChallengeHeaderWidgetColorSchemaReceiver;
struct ChallengeInstanceData;
struct ChallengeRequirements;
struct ChallengeUIData;

/// What the crew selection is opened with: the characters or boards that a challenge requires, and what to do with
/// the one chosen.
struct SelectCrewStateInfo final : StateInfo {
    std::vector<std::string> Characters;
    std::vector<std::string> Boards;
    Listener<Shared<PlayerVisualInfo>> HandleCrewSelected;
    std::string ChallengeId;
    /// The challenge's, as its opener read them; the screen's event icon takes the looks.
    Shared<ChallengeRequirements> ChallengeRequirements;
    Shared<ChallengeUIData> UIData;
};

/// Makes the player pick the character, or else the board, for a challenge that requires particular ones: a grid of
/// only those, the details of the highlighted one, and the crew button that plays, tries or waits for it.
class SelectCrewSlice final : public ComposedPopupSliceOf<SelectCrewStateInfo> {
public:
    enum class State { Default = 0, SelectingCharacter = 1, SelectingBoard = 2 };
    static constexpr auto BackslashFormat = "{0}/{1}";

    void PrepareHide() override;
    State CurrentState() const { return _currentState; }
    Ref<SkinnableItemGrid> CurrentGrid() const;
    Ref<SkinnableItemDetailsWidget> CurrentDetailsWidget() const;

private:
    DESCRIBED(SelectCrewSlice);

    void OnPrepare(SelectCrewStateInfo& stateInfo) override;
    void ShowSelection(bool characters);
    void HandleCellClicked(SkinnableItemGridCell& cell);
    /// Shows a board bought from the popup as owned.
    void HandleBoardAdded(const BoardUpgradeIdentifier& identifier, RewardOrigin origin);
    /// Closes the screen once its challenge has stopped running.
    void OnGameDataProcessed();
    void Unsubscribe();

    Ref<CharacterGrid> _characterGrid;
    Ref<BoardGrid> _boardGrid;
    Ref<CharacterDetailsWidget> _characterDetailsWidget;
    Ref<BoardDetailsWidget> _boardDetailsWidget;
    Ref<CharacterCrewActionButtonWidget> _characterCrewActionButton;
    Ref<BoardCrewActionButtonWidget> _boardCrewActionButton;
    Ref<BaseLocalized> _headerText;
    /// Paints the header in the challenge's header colours.
    Ref<ChallengeHeaderWidgetColorSchemaReceiver> _colorReceiver;
    Ref<StagesIndicatorWidget> _stagesIndicator;
    Ref<SceneObject> _eventIconRoot;
    Ref<ImageLoader> _eventIconLoader;
    std::vector<Ref<SceneObject>> _gridParts;
    bool _showGridWhenSingleElement = false;
    float _yOffset = 0;

    State _currentState = State::Default;
    std::vector<std::string> _itemIds;
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeUIData> _uiData;
};

}  // namespace Brantel::Vovezur
