#pragma once

#include "meta/challenges/challenge_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Camera;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ChallengeTab;
struct ChallengeInstanceData;

/// "ui_generic_challenge_popup_view": one challenge in a popup, through a challenge tab of its own. It closes itself
/// once a game-data update ends the challenge, and tells `ChallengeStateInfo::OnClose` when it goes. An unknown id
/// shows the tab with no challenge.
class ChallengePopupSlice final : public ComposedPopupSliceOf<ChallengeStateInfo> {
public:
    /// The challenge's information page: its city or trophy, what entry costs, and what coins do in it. This popup's
    /// corner button is the page's only way in: no other screen opens it, so without this a player could never read
    /// what a challenge's entry costs or what its coins do.
    void ShowInfo();
    void ViewFullyShown() override;
    void PrepareHide() override;
    void Hide() override;

protected:
    void OnPrepare(ChallengeStateInfo& stateInfo) override;

private:
    DESCRIBED(ChallengePopupSlice);

    void OnGameDataProcessed();

    Ref<ChallengeTab> _genericChallengeTab;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    Shared<ChallengeStateInfo> _info;
    Shared<ChallengeInstanceData> _challenge;
};

}  // namespace Brantel::Vovezur
