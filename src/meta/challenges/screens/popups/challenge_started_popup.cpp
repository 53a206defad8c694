/*
 * Shows the popup that announces a new challenge and defines how it and challenge links are
 * opened. The opening asks the manager for the next challenge and queues the view with its id; the
 * popup resolves that id, fills its widgets and marks the challenge as seen. Its button closes the
 * popup and leads to the world tour at the same challenge. A link skips the popup and opens the
 * world tour directly with the id it carries. The two constants at the end pair each opening with
 * its requirement.
 */
#include "meta/challenges/screens/popups/challenge_started_popup.h"

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/analytics_state_info.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_data.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeStartedPopup) {
    FIELD(_descriptionText, OptionalReference());
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_mainImageLoader, OptionalReference());
    // The only widget here without the optional mark; OnPrepare relies on it being set.
    FIELD(_viewButton);
    FIELD(_colorReceiver, OptionalReference());
    METHOD(HandleViewClicked);
}

// Started

void PopupOpeningChallengeStarted::Open(const PopupEntry& entry) {
    const Shared<ChallengeInstanceData> next = AppManagers::Challenges().GetNextChallengeToShow();
    if (!next) return;
    auto info = MakeShared<ChallengePopupStateInfo>();
    info->ChallengeId = next->ChallengeID;
    // Two state infos go with the view: one tells the popup which challenge to show, the other
    // carries the same id for analytics.
    QueueNavigation(entry.ViewConfig, {info, MakeShared<AnalyticsStateInfo>(next->ChallengeID)});
}

void ChallengeStartedPopup::OnPrepare(ChallengePopupStateInfo& stateInfo) {
    _challengeInstance = AppManagers::Challenges().GetChallenge(stateInfo.ChallengeId);
    Populate(stateInfo.ChallengeId);
    // Preparing again must not stack handlers, or a single click would navigate twice.
    _viewButton->OnClick.RemoveAll(this);
    _viewButton->OnClick.Add(this, &ChallengeStartedPopup::HandleViewClicked);
    // Seen as soon as it opens, so that a popup closed at once is not offered again.
    CurrentUISeen().MarkChallengePopupAsSeen(stateInfo.ChallengeId);
}

void ChallengeStartedPopup::Populate(const std::string& challengeId) {
    ChallengeManager& manager = AppManagers::Challenges();
    const Shared<ChallengeUIData> ui = manager.GetChallengeUIData(challengeId);
    _popupTextKey = ui ? ui->PopupTextKey : std::string();
    if (_timeIndicator) _timeIndicator->Init(manager.GetCurrentSetEndDate(challengeId));
    if (_challengeInstance) Popup().SetTitleTextRaw(ChallengeUIHelper::GetChallengeTitlePopup(*_challengeInstance));
    if (_descriptionText) {
        // The object is switched both ways, so a popup filled again for a challenge with a text
        // brings back a description hidden earlier.
        _descriptionText->GetObject().SetActive(!_popupTextKey.empty());
        if (!_popupTextKey.empty()) _descriptionText->SetKey(_popupTextKey);
    }
    if (_mainImageLoader && _challengeInstance) {
        _mainImageLoader->Request(ChallengeUIHelper::GetPopupIconId(*_challengeInstance));
    }
    // Without UI data the colors stay as the layout has them.
    if (_colorReceiver && ui) _colorReceiver->ApplySchema(ui->HeaderColorSchema);
}

void ChallengeStartedPopup::HandleViewClicked() {
    // Taken as a copy while the popup is still open, since GoBack may release the state info.
    // Without a state info the world tour is opened with an empty id.
    const std::string id = _stateInfo ? _stateInfo->ChallengeId : std::string();
    NavigationManager::Instance().GoBack();
    GameShortcut::Open(ShortcutLocation::WorldTour, id);
}

void ChallengeStartedPopup::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    // Clicks stop counting once the popup starts to hide; the next OnPrepare binds the handler
    // again.
    if (_viewButton) _viewButton->OnClick.RemoveAll(this);
}

namespace {

// A link to a challenge opens the world tour at the challenge that it names.
class PopupOpeningExternalChallenge final : public PopupOpeningExternal {
public:
    using PopupOpeningExternal::PopupOpeningExternal;

private:
    void OpenRequest(const PopupEntry& /*entry*/, const std::string& data) override {
        // The request's data is passed on unchanged as the challenge id, with no lookup here to
        // check that it exists.
        OpenShortcut(ShortcutLocation::WorldTour, data);
    }
};

// Nothing in this file refers to this constant by name: it is here for what its construction does,
// so it must not be removed as unused.
const PopupKind<PopupOpeningChallengeStarted, CustomPopupRequirementChallengeStarted> kChallengeStartedPopup(
    PopupType::ChallengeStarted);
const PopupKind<PopupOpeningExternalChallenge, CustomPopupRequirementExternalPopupRequest> kChallengeRequest(
    PopupType::External_Request_GenericChallenge, "challenge_view");

}  // namespace

}  // namespace Brantel::Vovezur
