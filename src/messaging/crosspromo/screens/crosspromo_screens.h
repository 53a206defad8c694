#pragma once

#include <optional>
#include <string>

#include "messaging/crosspromo/campaign.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::CrossPromo {
class CrossPromoPresenter;
class VideoXpRenderer;
}  // namespace Brantel::CrossPromo

namespace Brantel::Vovezur {

class SimpleButton;

/// The campaign that a cross-promotion popup shows.
struct CrossPromoStateInfo final : StateInfo {
    CrossPromoStateInfo() = default;
    explicit CrossPromoStateInfo(Shared<CrossPromo::Campaign> campaign);

    Shared<CrossPromo::Campaign> Campaign;
    std::optional<CrossPromo::CrossPromoData> CrossPromoData;
};

/// The popup of a campaign, "ui_cross_promo_image_popup_view" or "ui_cross_promo_video_popup_view": its creative,
/// title and text, an ad label when the game data asks for one, and the action that opens the store's page.
class CrossPromoSlice final : public ComposedPopupSliceOf<CrossPromoStateInfo> {
public:
    static constexpr auto PlayTextKey = "ui.flow.play";
    static constexpr auto ErrorHeadlineKey = "ui.video.errorHeadline";
    static constexpr auto ErrorBodyKey = "ui.video.errorBodyKey";

    static std::string ViewIdOf(const CrossPromo::Campaign& campaign);

    void PrepareHide() override;
    /// Bound to the action button.
    void HandleAction();

protected:
    void OnPrepare(CrossPromoStateInfo& stateInfo) override;
    void OnDestroyed() override;

private:
    DESCRIBED(CrossPromoSlice);

    void Present(Ref<SceneObject> container);
    void OnRendererError(const std::string& message);
    void SetTexts();

    Ref<CrossPromo::CrossPromoPresenter> _presenter;
    Ref<SimpleButton> _actionButton;
    Ref<SceneObject> _videoContainer;
    Ref<SceneObject> _imageContainer;
    Ref<SceneObject> _imageAdLabel;
    Ref<SceneObject> _videoAdLabel;
    bool _seedGameInstalled = false;
    bool _subscribed = false;
};

/// The main menu's button for the campaign of `MainMenuButton`.
class CrossPromotionButton final : public Component {
public:
    void Initialize(Shared<CrossPromo::Campaign> campaign);
    void HandleButtonPressed();

private:
    DESCRIBED(CrossPromotionButton);

    Ref<SceneObject> _adLabel;
    Shared<CrossPromo::Campaign> _campaign;
};

}  // namespace Brantel::Vovezur
