/*
 * Shows the player's score for one challenge with a label for its kind, and opens the how-to-play
 * popup from the info button. Initialize stores the challenge that the later steps read, so it has
 * to come before ShowPlayerScore; it may also open the popup by itself. The popup's items come
 * from the game data, while the header colours come from the challenge manager's UI data.
 */
#include "meta/challenges/screens/common/challenge_header_score_widget.h"

#include <vector>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/milestone_display_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/brantel_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeHeaderScoreWidget) {
    FIELD(_scoreTypeText, OptionalReference());
    FIELD(_playerScore);
    FIELD(_infoButton);
    FIELD(_colorSchema, OptionalReference());
    METHOD(HandleShowOnboardingPopup);
}

namespace {

ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

// Without a receiver, UI data or schema name the colours stay as they are.
void ApplyHeaderSchema(const Ref<ElementColorReceiver>& receiver, const ChallengeUIData* ui) {
    if (receiver && ui != nullptr && !ui->HeaderColorSchema.empty()) receiver->ApplySchema(ui->HeaderColorSchema);
}

}  // namespace

// The score line.

void ChallengeHeaderScoreWidget::OnCreated() {
    _infoButton->OnClick.Add(this, &ChallengeHeaderScoreWidget::HandleShowOnboardingPopup);
}

void ChallengeHeaderScoreWidget::OnDestroyed() {
    if (_infoButton) _infoButton->OnClick.Remove(this, &ChallengeHeaderScoreWidget::HandleShowOnboardingPopup);
}

void ChallengeHeaderScoreWidget::Initialize(Shared<ChallengeInstanceData> instance) {
    _challengeInstance = std::move(instance);
    if (!_challengeInstance) return;
    ChallengeManager& challenges = Challenges();
    // The instance is already stored, which HandleShowOnboardingPopup needs. It is marked as seen
    // after queueing, so that the next Initialize does not open the popup again.
    if (challenges.ShouldShowChallengeFTUE(*_challengeInstance)) {
        HandleShowOnboardingPopup();
        challenges.MarkChallengeFTUEAsSeen(*_challengeInstance);
    }
    ApplyHeaderSchema(_colorSchema, challenges.GetChallengeUIData(_challengeInstance->ChallengeID).Get());
}

void ChallengeHeaderScoreWidget::HandleShowOnboardingPopup() {
    if (!_challengeInstance) return;
    const Shared<ChallengeData> data =
        GameDataManager::Instance().Challenges()->GetById(_challengeInstance->ChallengeID);
    std::vector<InfoPopupItemData> items;
    // Null entries are dropped and the rest copied. With no UI data the popup still opens, with
    // title and icon but no items.
    if (data && data->UI) {
        for (const Shared<InfoPopupItemData>& item : data->UI->InfoPopupItems) {
            if (item) items.push_back(*item);
        }
    }
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiInfoStandardPopupView,
        InfoPopupStateInfo::Build(HowToPlayKey, ChallengeUIHelper::GetHeaderIconId(*_challengeInstance), std::string(),
                                  std::move(items)));
}

// The object's visibility is set even without a challenge; the score then keeps its last value.
void ChallengeHeaderScoreWidget::ShowPlayerScore(bool showElements) {
    GetObject().SetActive(showElements);
    if (!showElements || !_challengeInstance) return;
    _playerScore->SetValue(_challengeInstance->CurrentScore);
    // Passed as a function, so the label gets the wording for the instance held at the time it
    // calls.
    if (_scoreTypeText) _scoreTypeText->SetText([this] { return GetLocalizedScoreTypeText(); });
}

std::string ChallengeHeaderScoreWidget::GetLocalizedScoreTypeText() const {
    // A missing challenge is labelled as a high score, like a single run; the other behaviours get
    // the total label.
    const bool singleRun =
        !_challengeInstance || _challengeInstance->SuccessBehaviour == ChallengeSuccessBehaviour::SingleRun;
    return Translate(singleRun ? HighScoreKey : TotalScoreKey);
}

}  // namespace Brantel::Vovezur
