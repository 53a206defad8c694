/*
 * Fills the information page of a challenge once, in OnPrepare, from a state info that may be
 * absent. The target city decides the top half: a city that is found gives its icon and name,
 * otherwise the default image and a header looked up by challenge id are used. The participation
 * data and the two challenge kinds then switch the paid access note and the coin part on or off.
 */
#include "meta/challenges/screens/popups/challenge_info_slice.h"

#include <string>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeInfoSlice) {
    FIELD(_headerText, OptionalReference());
    FIELD(_defaultTopImageRoot, OptionalReference());
    FIELD(_cityTopImageRoot, OptionalReference());
    FIELD(_imageLoader, OptionalReference());
    FIELD(_currencyAccessRoot, OptionalReference());
    FIELD(_currencyAccessText, OptionalReference());
    FIELD(_coinChallengeRoot, OptionalReference());
}

// Information page

void ChallengeInfoSlice::OnPrepare() {
    Slice::OnPrepare();
    std::string city;
    std::string challengeId;
    // These starting values are what the page shows when there is no state info: no paid access
    // note and no coin part.
    bool freeAccess = true;
    ChallengeKind kind = ChallengeKind::Daily;
    ChallengeKind relatedKind = ChallengeKind::None;
    if (const Shared<ChallengeStateInfo> info = FindStateInfo<ChallengeStateInfo>()) {
        city = info->TargetCity;
        challengeId = info->ChallengeID;
        kind = info->ChallengeKind;
        relatedKind = info->RelatedChallengeKind;
        // Missing participation data counts as free access, so the note needs data that is present
        // and says otherwise.
        freeAccess = !info->ParticipationData || info->ParticipationData->IsFreeAccess();
    }
    const auto SetActive = [](const Ref<SceneObject>& target, bool active) {
        if (target) target->SetActive(active);
    };
    // An empty city name skips the lookup. A name that GetCity cannot resolve ends in the same
    // default branch, so the code below tests only cityEntry.
    const Shared<CityEntry> cityEntry = city.empty() ? nullptr : AppManagers::Cities().GetCity(city);
    const std::string cityName = cityEntry ? LocalizationHelper::GetCityName(*cityEntry) : std::string();
    SetActive(_defaultTopImageRoot, !cityEntry);
    SetActive(_cityTopImageRoot, cityEntry != nullptr);
    if (cityEntry) {
        if (_imageLoader) _imageLoader->Request(AppManagers::Cities().GetCityIcon(cityEntry));
        if (_headerText) {
            // The name is captured by copy, because a reference to the local would dangle if the
            // text is built after OnPrepare returns.
            _headerText->SetText([cityName] { return Format(Translate("ui.challenge.header"), cityName); });
        }
    } else if (_headerText) {
        _headerText->SetText([challengeId] {
            // Opened without a challenge, an empty id would build a key no text has, and the header would show the
            // raw key; it names the daily challenge instead, which every player has.
            const std::string id = challengeId.empty() ? std::string("dailyChallenge") : challengeId;
            return LocalizationHelper::GetChallengeHeaderInfo(id);
        });
    }
    SetActive(_currencyAccessRoot, !freeAccess);
    if (!freeAccess && _currencyAccessText) {
        _currencyAccessText->SetText(
            [cityName] { return AppManagers::Localization().FormatString("ui.challengeCity.about02", cityName); });
    }
    // Either kind is enough: a Daily challenge whose related kind is Meter shows the coin part,
    // while the defaults Daily and None hide it.
    SetActive(_coinChallengeRoot, kind == ChallengeKind::Meter || relatedKind == ChallengeKind::Meter);
}

}  // namespace Brantel::Vovezur
