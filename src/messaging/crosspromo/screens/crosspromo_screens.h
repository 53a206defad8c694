#pragma once

#include <optional>
#include <string>

#include "messaging/crosspromo/campaign.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class RawImage;
}  // namespace Brantel

namespace Brantel::CrossPromo {
class CrossPromoPresenter;
class VideoXpRenderer;
}  // namespace Brantel::CrossPromo

namespace Brantel::Vovezur {

class SimpleButton;
class VideoPlayerPlayButtonWidget;

/// The campaign that a cross-promotion popup shows.
struct CrossPromoStateInfo final : StateInfo {
    CrossPromoStateInfo() = default;
    explicit CrossPromoStateInfo(Shared<CrossPromo::Campaign> campaign);

    Shared<CrossPromo::Campaign> Campaign;
    std::optional<CrossPromo::CrossPromoData> CrossPromoData;
};

/// The popup of a campaign, "ui_cross_promo_image_popup_view" or "ui_cross_promo_video_popup_view": its creative,
/// title and text, an ad label when the game data asks for one, and the action that opens the store's page. A video
/// starts by its play button as soon as it is loaded, with its sound unless the player has turned off both the sound
/// and the music, and the game's own sound goes quiet while it plays. A creative that fails shows an error dialog.
class CrossPromoSlice final : public ComposedPopupSliceOf<CrossPromoStateInfo> {
public:
    static constexpr auto PlayTextKey = "ui.flow.play";
    static constexpr auto ErrorHeadlineKey = "ui.video.errorHeadline";
    static constexpr auto ErrorBodyKey = "ui.video.errorBodyKey";

    static std::string ViewIdOf(const CrossPromo::Campaign& campaign);
    /// A video plays muted only when the player has turned off both the sound and the music.
    static bool ShouldMuteVideo(bool soundEnabled, bool musicEnabled) { return !soundEnabled && !musicEnabled; }

    void PrepareHide() override;

protected:
    void OnPrepare(CrossPromoStateInfo& stateInfo) override;
    void OnDestroyed() override;

private:
    DESCRIBED(CrossPromoSlice);

    /// The action button's click, from the preparation until the popup starts to hide.
    void HandleAction();
    void Present(Ref<SceneObject> container);
    void OnRendererError(const std::string& message);
    void OnPlayerError(const std::string& message);
    void OnVideoPrepared();
    void SetTexts();
    bool IsVideoCreative() const;

    Ref<CrossPromo::CrossPromoPresenter> _presenter;
    Ref<VideoPlayerPlayButtonWidget> _playButton;
    Ref<SimpleButton> _actionButton;
    Ref<SceneObject> _videoContainer;
    Ref<SceneObject> _imageContainer;
    Ref<CrossPromo::VideoXpRenderer> _renderer;
    /// Shows the video; off until the video is prepared, so that no picture of an earlier one shows.
    Ref<RawImage> _videoRendererImage;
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
