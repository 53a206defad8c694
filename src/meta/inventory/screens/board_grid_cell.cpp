#include "meta/inventory/screens/board_grid_cell.h"

#include <cstdint>

#include "app/app_managers.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/boards/boards_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/menu_model_offsets.h"
#include "ui/widgets/effects/render_image.h"

namespace Brantel::Vovezur {

DESCRIBE(BoardGridCell) {
    FIELD(_renderImage, OptionalReference());
    FIELD(_boardRenderRoot);
    FIELD(_boardModelRoot);
    FIELD(_loadingState, OptionalReference());
    FIELD(_loadingFailedState, OptionalReference());
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return Strings::CompareIgnoreCase(a, b) == 0;
}

/// The last frame in which a board cell showed its board.
int64_t gLastDrawingFrame = -1;

/// Whether no board cell has shown its board in this frame yet; if so, the caller's board goes in it. Nothing is held
/// for later frames, so a cell that is filled again or switched off while it waits keeps no other cell waiting, and a
/// frame count that starts again from zero, as when the game is launched anew in one process, delays nobody.
bool TakeDrawingTurn() {
    const int64_t frame = FrameTime::FrameCount();
    if (gLastDrawingFrame == frame) return false;
    gLastDrawingFrame = frame;
    return true;
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void BoardGridCell::OnCreated() {
    SkinnableItemGridCell::OnCreated();
    CleanupRenderImage();
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.Add(this, [this](const Shared<AvailableBoard>& board) {
        // The manager sends null when the selected board is not listed: reading its id would throw in every cell's
        // handler, each logging an error, while no cell shows that board anyway.
        if (board) HandleSelectedItemChanged(ItemSkinIdentifier(board->ID()));
    });
    boards.OnBoardUpgradeStateChanged.Add(this, [this](const BoardUpgradeIdentifier& identifier) {
        if (Item() && SameIgnoringCase(identifier.Board, Item()->ID())) UpdateVisuals();
    });
    boards.OnFavoriteBoardChanged.Add(this, [this](const BoardUpgradeIdentifier& identifier, bool favorite) {
        if (Item() && identifier.Board == Item()->ID()) ShowFavorite(favorite);
    });
}

void BoardGridCell::OnDestroyed() {
    ReleaseLoader();
    if (!AppManagers::HasInstance()) return;
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
    boards.OnFavoriteBoardChanged.RemoveAll(this);
}

void BoardGridCell::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelsRoot) {
    if (_renderImage) {
        _renderImage->SetRenderOneFrame(true);
        _renderImage->SetCamera(camera);
    }
    _modelsRoot = modelsRoot;
}

void BoardGridCell::SetData(Shared<SkinnableItem> item, ISkinnableItemGrid* grid, bool isSelectedItem) {
    if (_renderImage) _boardModelRoot->GetObject().SetActive(false);
    SkinnableItemGridCell::SetData(std::move(item), grid, isSelectedItem);
    if (_modelsRoot) _boardRenderRoot->SetParent(_modelsRoot, Keep::LocalPose);
    SetActive(_loadingState, true);
    SetActive(_loadingFailedState, false);
}

void BoardGridCell::UpdateVisuals() {
    SkinnableItemGridCell::UpdateVisuals();
    if (!Item()) return;
    ReleaseLoader();
    BoardsManager& boards = AppManagers::Boards();
    _loader = MakeShared<HoverboardLoader>(
        Item()->ID(), BoardPurpose::Thumbnail, boards.GetBoardActiveUpgrades(Item()->ID()),
        Listener<>(this, &BoardGridCell::HandleBoardLoaded), Listener<>(this, &BoardGridCell::HandleBoardFailed));
    _loader->Load();
    ShowFavorite(boards.IsFavoriteBoard(Item()->ID()));
}

void BoardGridCell::HandleBoardLoaded() {
    // A load that ends after the cell went away shows nothing.
    if (!IsActiveAndEnabled() || !_loader) {
        SetActive(_loadingState, false);
        _boardModelRoot->GetObject().SetActive(true);
        return;
    }
    _delayedRender.Stop();
    _delayedRender = StartRoutine(ShowBoardInTurn());
}

Routine BoardGridCell::ShowBoardInTurn() {
    // A grid fills all of its cells in one frame, as it opens or scrolls. Their boards, each drawn into a texture of
    // its own, take turns instead, one a frame, each behind its loading state until then: all at once, the first
    // drawing of a dozen pictures held up that frame by some 60 ms on the software rasteriser. Routines run oldest
    // first, so the cells show their boards in the order in which they loaded.
    do {
        co_await Wait::Frame();
    } while (!TakeDrawingTurn());
    ShowLoadedBoard();
    // The board's renderers are in place only once the frame that made them ends.
    co_await Wait::EndOfFrame();
    if (_renderImage) _renderImage->SetDirty();
    _delayedRender = {};
}

void BoardGridCell::ShowLoadedBoard() {
    SetActive(_loadingState, false);
    _boardModelRoot->GetObject().SetActive(true);
    SetActive(_loadingFailedState, false);
    DestroyDisplayedBoard();
    _displayedBoard = _loader->InstantiateAt(*_boardModelRoot);
    if (!_displayedBoard) return;
    _displayedBoard->ApplyModelOffsetForScreen(MenuModelPlacement::ShopGrid);
    _displayedBoard->GetObject().SetLayerRecursively(_boardModelRoot->GetObject().Layer());
    if (!_renderImage) return;
    _renderImage->SetEnabled(true);
    _renderImage->SetTarget(&_boardRenderRoot->GetObject());
}

void BoardGridCell::HandleBoardFailed() {
    SetActive(_loadingState, false);
    SetActive(_loadingFailedState, true);
}

bool BoardGridCell::IsLoading() const {
    return _loadingState && _loadingState->IsActiveSelf();
}

bool BoardGridCell::HasFailedToLoad() const {
    return _loadingFailedState && _loadingFailedState->IsActiveSelf();
}

void BoardGridCell::SetHighlightState(bool on) {
    // Only the highlighted board keeps drawing, so that a scrolled grid draws each of the others once.
    if (_renderImage) _renderImage->SetRenderOneFrame(!on);
    SkinnableItemGridCell::SetHighlightState(on);
}

void BoardGridCell::RefreshSelected(std::string skin) {
    SkinnableItemGridCell::RefreshSelected(std::move(skin));
    UpdateNotifications();
}

void BoardGridCell::CleanupElement() {
    SkinnableItemGridCell::CleanupElement();
    DestroyDisplayedBoard();
    CleanupRenderImage();
}

void BoardGridCell::DisableCell() {
    SkinnableItemGridCell::DisableCell();
    if (!IsEnabled() || !IsActiveAndEnabled()) {
        if (_renderImage) CleanupRenderImage();
    }
    ReleaseLoader();
    DestroyDisplayedBoard();
}

void BoardGridCell::CleanupRenderImage() {
    if (_boardRenderRoot) _boardRenderRoot->SetParent(&GetTransform(), Keep::LocalPose);
    if (!_renderImage) return;
    _renderImage->SetEnabled(false);
    _renderImage->SetTarget(nullptr);
}

void BoardGridCell::DestroyDisplayedBoard() {
    if (_displayedBoard) _displayedBoard->GetObject().Destroy();
    _displayedBoard = nullptr;
}

void BoardGridCell::ReleaseLoader() {
    // A board that waits for its turn is the released loader's.
    _delayedRender.Stop();
    _delayedRender = {};
    if (_loader) _loader->Release();
    _loader = nullptr;
}

ItemSkinIdentifier BoardGridCell::DisplayedItemIdentifier() const {
    if (!Item()) return ItemSkinIdentifier("");
    const BoardUpgradeIdentifier identifier = BoardUpgradeIdentifier::FromID(Item()->ID());
    return ItemSkinIdentifier(identifier.Board, identifier.Upgrade);
}

std::string BoardGridCell::GetNotificationPath() const {
    return Item() ? Format("me.boards.{0}", Item()->ID()) : std::string();
}

}  // namespace Brantel::Vovezur
