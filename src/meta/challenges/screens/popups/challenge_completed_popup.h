#pragma once

#include "meta/challenges/screens/popups/challenge_popup_state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class ChallengeTravelWidget;
class ImageLoader;
struct ChallengeInstanceData;

/// "ui_challenge_completed_popup_view": a challenge already completed and claimed, which may be played again.
class ChallengeCompletedPopup final : public ComposedPopupSliceOf<ChallengePopupStateInfo> {
protected:
    void OnPrepare(ChallengePopupStateInfo& stateInfo) override;

private:
    DESCRIBED(ChallengeCompletedPopup);

    void Populate();

    Ref<ImageLoader> _mainImageLoader;
    Ref<ChallengeTravelWidget> _challengeTravelWidget;
    Shared<ChallengeInstanceData> _challengeInstance;
};

}  // namespace Brantel::Vovezur
