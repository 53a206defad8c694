#pragma once

#include <string>

#include "meta/challenges/screens/popups/challenge_popup_state_info.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ChallengeHeaderWidgetColorSchemaReceiver;
class ImageLoader;
class SimpleButton;
class UITimeUpdater;
struct ChallengeInstanceData;

/// Opens the popup entry's view on the next challenge to advertise; with none it opens nothing.
class PopupOpeningChallengeStarted final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override;
};

/// "ui_challenge_started_popup_view": a challenge that has just begun, with its time left and a button to see it.
/// Opening it records the challenge as the last start popup seen.
class ChallengeStartedPopup final : public ComposedPopupSliceOf<ChallengePopupStateInfo> {
public:
    void PrepareHide() override;
    void HandleViewClicked();

protected:
    void OnPrepare(ChallengePopupStateInfo& stateInfo) override;

private:
    DESCRIBED(ChallengeStartedPopup);

    void Populate(const std::string& challengeId);

    Ref<BaseLocalized> _descriptionText;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<ImageLoader> _mainImageLoader;
    Ref<SimpleButton> _viewButton;
    Ref<ChallengeHeaderWidgetColorSchemaReceiver> _colorReceiver;
    Shared<ChallengeInstanceData> _challengeInstance;
    std::string _popupTextKey;
};

}  // namespace Brantel::Vovezur
