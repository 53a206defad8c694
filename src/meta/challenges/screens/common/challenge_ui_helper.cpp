/*
 * Picks the titles, icons and score texts of a challenge by falling back from the most specific
 * source to the most general. Titles and icons start from the challenge's UI data and end at its
 * target city, with a general title if there is no such city. The score part works out the points
 * shown in the objective banner from the way the challenge counts success, and returns them as
 * formatted text arguments.
 */
#include "meta/challenges/screens/common/challenge_ui_helper.h"

#include "app/app_managers.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

namespace {

Shared<ChallengeUIData> UIDataOf(const ChallengeInstanceData& instance) {
    return AppManagers::Challenges().GetChallengeUIData(instance.ChallengeID);
}

/// The first sprite that is set, else the target city's icon (or the featured or built-in city's).
std::string FirstSpriteOrCityIcon(const ChallengeInstanceData& instance, std::string ChallengeUIData::* first,
                                  std::string ChallengeUIData::* second) {
    // The sprite fields are passed as member pointers so that the icon getters share one lookup.
    // For GetPopupIconId with an empty PopupSprite and HeaderSprite "a", the result is "a"; with
    // both empty it is the city icon.
    if (const Shared<ChallengeUIData> ui = UIDataOf(instance)) {
        if (!((*ui).*first).empty()) return (*ui).*first;
        if (second != nullptr && !((*ui).*second).empty()) return (*ui).*second;
    }
    return AppManagers::Cities().GetCityIcon(instance.TargetCity);
}

}  // namespace

std::string ChallengeUIHelper::GetChallengeTitle(const ChallengeUIData* ui, const std::string& targetCity, bool popup) {
    if (ui != nullptr) {
        const std::string& key = popup ? ui->PopupTitleKey : ui->HeaderTitleKey;
        // An empty popup key doesn't fall back to the header key; the city name comes next.
        if (!key.empty()) return Translate(key);
    }
    if (const Shared<CityEntry> city = AppManagers::Cities().GetCity(targetCity)) {
        return LocalizationHelper::GetCityName(*city);
    }
    return Translate(DailyHighScoreKey);
}

std::string ChallengeUIHelper::GetChallengeTitle(const ChallengeInstanceData& instance) {
    // The temporary returned by UIDataOf lives until the call ends, so the raw pointer stays valid
    // throughout. It is null without UI data, which the callee accepts.
    return GetChallengeTitle(UIDataOf(instance).Get(), instance.TargetCity, false);
}

std::string ChallengeUIHelper::GetChallengeTitle(const ChallengeData& data) {
    return GetChallengeTitle(data.UI.Get(), data.TargetCity, false);
}

std::string ChallengeUIHelper::GetChallengeTitlePopup(const ChallengeInstanceData& instance) {
    return GetChallengeTitle(UIDataOf(instance).Get(), instance.TargetCity, true);
}

std::string ChallengeUIHelper::GetChallengeTabTitle(const ChallengeInstanceData& instance) {
    const Shared<ChallengeUIData> ui = UIDataOf(instance);
    if (ui && !ui->TabTitleKey.empty()) return Translate(ui->TabTitleKey);
    return GetChallengeTitle(instance);
}

std::string ChallengeUIHelper::GetHeaderIconId(const ChallengeInstanceData& instance) {
    // The header sprite is itself the fallback of the other icons, so it has no second choice.
    return FirstSpriteOrCityIcon(instance, &ChallengeUIData::HeaderSprite, nullptr);
}

std::string ChallengeUIHelper::GetPopupIconId(const ChallengeInstanceData& instance) {
    return FirstSpriteOrCityIcon(instance, &ChallengeUIData::PopupSprite, &ChallengeUIData::HeaderSprite);
}

std::string ChallengeUIHelper::GetEventWidgetIconId(const ChallengeInstanceData& instance) {
    return FirstSpriteOrCityIcon(instance, &ChallengeUIData::EventWidgetSprite, &ChallengeUIData::HeaderSprite);
}

std::string ChallengeUIHelper::GetLoadingScreenIconId(const ChallengeInstanceData& instance) {
    return FirstSpriteOrCityIcon(instance, &ChallengeUIData::LoadingScreenSprite, &ChallengeUIData::HeaderSprite);
}

int ChallengeUIDataProvider::GetTargetScore(int requiredScore) const {
    // A provider made without an instance has no score to compare, and reading one would dereference null.
    if (!_instanceData) return 0;
    switch (_instanceData->SuccessBehaviour) {
        case ChallengeSuccessBehaviour::SingleRun:
            // Each run counts by itself, so earlier points don't lower the target.
            return requiredScore;
        case ChallengeSuccessBehaviour::Sum: {
            // Points add up over runs, so only the rest is asked for: 5000 required with 3200
            // scored leaves 1800. Widening before the subtraction avoids int overflow, and the
            // cast back fits as long as CurrentScore isn't negative.
            const int64_t left = static_cast<int64_t>(requiredScore) - _instanceData->CurrentScore;
            if (left > 0) return static_cast<int>(left);
            // Reaching the required score exactly leaves 0 and lands here too, not just exceeding
            // it.
            AppLegacyLoggers::Instance().UI.Error(
                "We're past the last tier's score! The Objective banner shouldn't appear");
            return 0;
        }
    }
    return 0;
}

std::vector<std::string> ChallengeUIDataProvider::GetObjectiveBannerArguments(int requiredScore) const {
    return {AppManagers::Localization().FormatNumber(GetTargetScore(requiredScore))};
}

std::vector<std::string> ChallengeUIDataProvider::GetReviveScreenArguments(int scoreDifference) const {
    // The difference is shown as given, without passing through GetTargetScore.
    return {LocalizationExtensions::ToFormattedNumber(scoreDifference)};
}

}  // namespace Brantel::Vovezur
