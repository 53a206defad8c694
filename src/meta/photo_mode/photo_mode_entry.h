#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "meta/inventory/item_identifiers.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/popups/automatic/popup_opening.h"

namespace Brantel::Vovezur {

class PlayerVisualInfo;
class SimpleButton;

/// The way into photo mode from the courier's details: shown while the feature is on, marked while the courier on
/// screen can be posed. The first visit goes through the first-time popup; later ones open the scene at once. Until
/// then, a player far enough along (a permanent score multiplier of at least 3) sees a tooltip pointing at it.
class PhotoModeEntryButton final : public Component {
public:
    using VisualInfoGetter = std::function<Shared<PlayerVisualInfo>()>;

    static constexpr int MinMultiplierForToolTip = 3;
    static constexpr auto TooltipTextKey = "ui.tooltip.mail_received";

    /// From the details screen, whenever its courier or outfit changes.
    void UpdateVisuals(VisualInfoGetter getter);
    void UpdateVisuals();
    static bool HasExperiencedPhotomode();
    /// Owned, or the default outfit of a default photo courier.
    static bool OwnsCharacterForPhotoMode(const CharacterOutfitIdentifier& outfit);
    static bool IsPosable(const CharacterOutfitIdentifier& outfit);
    /// The visuals to pose: those shown, else the selection, else "tavrin" with the selected board.
    Shared<PlayerVisualInfo> GetPlayerVisualInfo() const;
    static void ShowNotOwnedDialog();
    void OnClickHandler();
    /// Offers the tooltip while the button is shown, unless the player knows photo mode or is new to the game.
    void UpdateTooltip(bool active);
    void CloseTooltip();
    bool IsTooltipShown() const { return _tooltipInstanceId != kNoTooltipInstance; }
    static std::string GetTooltipText();

private:
    DESCRIBED(PhotoModeEntryButton);

    void OnCreated() override;
    void ReadFeatureToggle();
    void OnDisabled() override;
    void OnDestroyed() override;

    static constexpr int kNoTooltipInstance = -2147483647 - 1;

    Ref<SimpleButton> _button;
    /// Where the tooltip points, and what it is placed in; the button itself when not given.
    Ref<SceneObject> _tooltipAnchor;
    Ref<SceneObject> _tooltipContainer;
    Ref<SceneObject> _availableContainer;
    /// The feature toggle of photo mode, read once.
    std::optional<bool> _featureEnabled;
    int _tooltipInstanceId = kNoTooltipInstance;
    VisualInfoGetter _infoGetter;
};

/// Offers the try-photo-mode popup at growing intervals until the player has been to photo mode.
class CustomPopupRequirementTryPhotoMode final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement placement) const override;

private:
    std::array<int, 5> _timePeriodsInDays{0, 3, 7, 30, 120};
};

}  // namespace Brantel::Vovezur
