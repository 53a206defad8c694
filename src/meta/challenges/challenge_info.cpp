/*
 * Carries a challenge through scene loading and navigation. ChallengeInfo pairs the instance with
 * the UI data provider made for it, ChallengeLoadingData picks the loading screen's image, colours
 * and text, and the remaining types fill popup parameters, choose the tab or open the world tour.
 * A missing challenge is a normal case for the scene types and yields empty values.
 */
#include "meta/challenges/challenge_info.h"

#include "app/app_managers.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "privacy/localization/localization_helper.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tabs/tabbed_slice_state_info.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeNavigationContext) {
    FIELD(_challengeIndex);
    FIELD(_eventIndex);
}

// The provider is made from the member, not from the parameter, which has been moved from by then.
// This relies on Challenge being declared before UIDataProvider.
ChallengeInfo::ChallengeInfo(Shared<ChallengeInstanceData> challenge)
    : Challenge(std::move(challenge)),
      UIDataProvider(Challenge ? MakeShared<ChallengeUIDataProvider>(Challenge) : nullptr) {}

Shared<ChallengeInfo> ChallengeInfo::FromName(std::string_view challengeId) {
    return MakeShared<ChallengeInfo>(AppManagers::Challenges().GetChallenge(challengeId));
}

std::string ChallengeInfo::GetChallengeId(const ChallengeInfo* info) {
    return HasChallenge(info) ? info->Challenge->ChallengeID : std::string();
}

// Not the opposite of HasNonDefaultChallenge: without a challenge both are false.
bool ChallengeInfo::HasDefaultChallenge(const ChallengeInfo* info) {
    return HasChallenge(info) && info->Challenge->Default;
}

bool ChallengeInfo::HasNonDefaultChallenge(const ChallengeInfo* info) {
    return HasChallenge(info) && !info->Challenge->Default;
}

void ChallengeInfo::TrySetNewChallenge(ChallengeInfo* info, std::string_view challengeId,
                                       Shared<ChallengeInstanceData> instance) {
    if (info == nullptr) return;
    // A different challenge already in the info is left as it is. An info without one takes the
    // instance whatever its id.
    if (info->Challenge && info->Challenge->ChallengeID != challengeId) return;
    // A provider kept from the old instance would take the objective's target from a score that no longer moves.
    if (info->Challenge != instance) {
        info->UIDataProvider = instance ? MakeShared<ChallengeUIDataProvider>(instance) : nullptr;
    }
    info->Challenge = std::move(instance);
}

// _uiData reads _challenge and so depends on being declared after it.
ChallengeLoadingData::ChallengeLoadingData(Shared<ChallengeInstanceData> challenge)
    : _challenge(std::move(challenge)),
      _uiData(_challenge ? AppManagers::Challenges().GetChallengeUIData(_challenge->ChallengeID) : nullptr) {}

std::string ChallengeLoadingData::GetImageAssetId() const {
    return _challenge ? ChallengeUIHelper::GetLoadingScreenIconId(*_challenge) : std::string();
}

std::string ChallengeLoadingData::BackgroundColorSchema() const {
    return _uiData ? _uiData->LoadingColorSchema : std::string();
}

// The challenge's own random text comes first, then the "travelling to" text with the city's name,
// then the plain loading text.
std::string ChallengeLoadingData::GetLoadingBarText() const {
    std::string key =
        _uiData ? LoadingScreenData::GetRandomLocalizationKey(_uiData->TravelingToKeys, {}) : std::string();
    if (key.empty()) {
        const CitiesManager& cities = AppManagers::Cities();
        const Shared<CityEntry> city = _challenge ? cities.GetCity(_challenge->TargetCity) : nullptr;
        // The city is named only when it is known and isn't the one already loaded; otherwise
        // there is no journey to announce.
        if (city && city != cities.GetLoadedCity()) {
            return Strings::Replace(Translate(TravelingToKey), "{0}", LocalizationHelper::GetCityName(*city));
        }
        key = LoadingKey;
    }
    return Translate(key);
}

void ChallengeLoadFailedInfo::ShowFailureFeedback() const {
    // The message names the featured or built-in city, not the target of the challenge that
    // failed.
    const std::string city = LocalizationHelper::GetCityName(AppManagers::Cities().GetFeaturedOrBuiltInCityId());
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Translate(TitleKey), Strings::Replace(Translate(MessageKey), "{0}", city),
                                           UIDialogWindowHelper::DefaultOKText()));
}

Shared<ChallengeStateInfo> ChallengeStateInfo::From(const ChallengeInstanceData& instance,
                                                    const ChallengeInstanceData* related, bool accessEnabled) {
    auto info = MakeShared<ChallengeStateInfo>();
    info->ChallengeID = instance.ChallengeID;
    info->ChallengeKind = instance.Kind;
    info->TargetCity = instance.TargetCity;
    info->ParticipationData = instance.ParticipationCost;
    info->accessEnabled = accessEnabled;
    // Without a related challenge the kind is None, so the popup can tell the two cases apart.
    info->RelatedChallengeKind = related ? related->Kind : Vovezur::ChallengeKind::None;
    return info;
}

// An index of -1 means that no challenge is ready or unclaimed. With -1 and no active challenge
// the events tab opens, by default index 1; an index of 2, say, opens the challenges tab, by
// default index 0.
int ChallengeNavigationContext::GetDefaultIndex() const {
    const ChallengeManager& challenges = AppManagers::Challenges();
    return challenges.GetFirstUnclaimedOrReadyChallengeIndex() != -1 || challenges.HasAnyActiveChallenge()
               ? _challengeIndex
               : _eventIndex;
}

Shared<StateInfo> ChallengeNavigationContext::GetStateInfo() const {
    return MakeShared<TabbedSliceStateInfo>(GetDefaultIndex());
}

bool CustomPopupRequirementChallengeStarted::Validate(PopupPlacement) const {
    return AppManagers::Challenges().GetNextChallengeToShow() != nullptr;
}

// An empty id, as Open passes it, opens the world tour without naming a challenge.
void BasePopupOpeningChallenge::ShowChallenge(const PopupEntry&, std::string challengeId) {
    OpenShortcut(ShortcutLocation::WorldTour, std::move(challengeId));
}

}  // namespace Brantel::Vovezur
