#pragma once

#include "meta/inventory/screens/skinnable_item_grid.h"
#include "platform/scene/routine.h"

namespace Brantel {
class Camera;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BoardController;
class HoverboardLoader;
class RenderImage;

/// A board with its active upgrades, as a model that the grid's render camera draws into the cell's render image. The
/// picture is drawn once when the board has loaded, in a frame of its own, and again each frame only while the cell is
/// highlighted.
class BoardGridCell final : public SkinnableItemGridCell {
public:
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot);
    void SetData(Shared<SkinnableItem> item, ISkinnableItemGrid* grid, bool isSelectedItem) override;
    void UpdateVisuals() override;
    void SetHighlightState(bool on) override;
    void RefreshSelected(std::string skin) override;
    void CleanupElement() override;
    ItemSkinIdentifier DisplayedItemIdentifier() const override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Hoverboard; }
    std::string GetNotificationPath() const override;

    bool IsLoading() const;
    bool HasFailedToLoad() const;
    Ref<BoardController> DisplayedBoard() const { return _displayedBoard; }
    Ref<RenderImage> Picture() const { return _renderImage; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void DisableCell() override;

private:
    DESCRIBED(BoardGridCell);

    void CleanupRenderImage();
    void DestroyDisplayedBoard();
    void ReleaseLoader();
    void HandleBoardLoaded();
    void HandleBoardFailed();
    Routine ShowBoardInTurn();
    void ShowLoadedBoard();

    Ref<RenderImage> _renderImage;
    /// What the render image draws: it stands under the grid's models root while the cell shows a board.
    Ref<Transform> _boardRenderRoot;
    Ref<Transform> _boardModelRoot;
    Ref<SceneObject> _loadingState;
    Ref<SceneObject> _loadingFailedState;

    Ref<BoardController> _displayedBoard;
    Ref<Transform> _modelsRoot;
    Shared<HoverboardLoader> _loader;
    RoutineHandle _delayedRender;
};

}  // namespace Brantel::Vovezur
