/*
 * Works out which picture stands for the selected character or board and asks the image loader for
 * it. PictureId reads the current choice from the manager that matches the kind and builds a
 * lower-case asset name from it. Refresh requests that name, with a stock picture registered as
 * its fallback. While the component is enabled, a change of selection or of a board upgrade runs
 * Refresh again.
 */
#include "meta/inventory/screens/selected_crew_picture.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/screens/skinnable_item_grid.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

/// The board's picture drawn when the game was built, which the crew's plate shows beside the courier's.
constexpr auto kBoardPreviewFormat = "{0}_{1}_preview_big";
constexpr auto kBoardFallbackPicture = "board_default_silhouette_preview_big";

DESCRIBE_ENUM(SelectedCrewPicture::Kind, Character, Board);

DESCRIBE(SelectedCrewPicture) {
    FIELD(_kind);
    FIELD(_imageLoader);
}

std::string SelectedCrewPicture::PictureId() const {
    if (_kind == Kind::Character) {
        const CharacterOutfitIdentifier selected = AppManagers::Characters().SelectedCharacter();
        const std::string outfit =
            selected.Outfit.empty() ? std::string(CharacterOutfitIdentifier::DefaultCharacterOutfit) : selected.Outfit;
        return Strings::ToLower(Format(CharacterGridCell::PreviewFormat, selected.Character, outfit));
    }
    const std::string board = AppManagers::Boards().SelectedBoard();
    const std::vector<std::string> active = AppManagers::Boards().GetBoardActiveUpgrades(board);
    // Only the first active upgrade shows, however many are on. Board "Star" with "Jump" and then
    // "Speed" on gives "star_jump_preview_big".
    const std::string upgrade = active.empty() ? std::string(BoardUpgradeIdentifier::DefaultBoardUpgrade) : active[0];
    return Strings::ToLower(Format(kBoardPreviewFormat, board, upgrade));
}

void SelectedCrewPicture::OnEnabled() {
    // No listener is attached while the component is disabled, so it catches up here with a choice
    // made in the meantime.
    Refresh();
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this,
                                                             [this](const CharacterOutfitIdentifier&) { Refresh(); });
    AppManagers::Boards().OnSelectedBoardChanged.Add(this, [this](const Shared<AvailableBoard>&) { Refresh(); });
    AppManagers::Boards().OnBoardUpgradeStateChanged.Add(this, [this](const BoardUpgradeIdentifier&) { Refresh(); });
}

void SelectedCrewPicture::OnDisabled() {
    // Once the managers are gone there are no events left to leave.
    if (!AppManagers::HasInstance()) return;
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
    AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
    AppManagers::Boards().OnBoardUpgradeStateChanged.RemoveAll(this);
}

void SelectedCrewPicture::Refresh() {
    const std::string picture = PictureId();
    // A fallback is registered for one picture name, so the last refresh's entry goes before the
    // new one is added.
    _imageLoader->CleanFallbacks();
    _imageLoader->RegisterAssetFallback(
        picture, _kind == Kind::Character
                     ? Strings::ToLower(Format(CharacterGridCell::PreviewFormat, CharacterGridCell::FallbackCharacter,
                                               CharacterGridCell::FallbackOutfit))
                     : std::string(kBoardFallbackPicture));
    _imageLoader->Request(picture);
}

}  // namespace Brantel::Vovezur
