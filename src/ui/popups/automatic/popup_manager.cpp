#include "ui/popups/automatic/popup_manager.h"

#include "ads/placements/rewarded_popup_offering.h"
#include "analytics/app_user_attribution.h"
#include "app/app_core.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "backend/requirements/requirements_factory.h"
#include "messaging/crosspromo/cross_promotion_manager.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/screens/popups/challenge_started_popup.h"
#include "meta/events/calendars/screens/base_popup_opening_calendar.h"
#include "meta/events/season_hunt/screens/season_popups.h"
#include "meta/photo_mode/photo_mode_entry.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "platform/base/text.h"
#include "privacy/dataprotection/data_protection_slice.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

namespace {

constexpr std::pair<PopupType, const char*> kExternalPopupIds[] = {
    {PopupType::External_Request_GenericChallenge, "challenge_view"},
    {PopupType::External_Request_SeasonHunt, "season_hunt_view"},
    {PopupType::External_Request_Calendar, "calendar_view"},
    {PopupType::External_Request_Promotion, "promotion_view"},
    {PopupType::External_Request_Offers, "offers_view"},
    {PopupType::External_Request_Mail, "mailbox_view"},
    {PopupType::External_Request_TryPhotoMode, "photo_mode_view"},
    {PopupType::External_Request_Collections, "collections_view"},
};

/// With no such section, one that has no popups and no budget.
const PopupData& Data() {
    static const PopupData none;
    const Shared<PopupData>& data = GameDataManager::Instance().Popups();
    return data ? *data : none;
}

bool Includes(PopupPlacement flags, PopupPlacement placement) {
    return (flags | placement) == flags;
}

}  // namespace

void PopupManager::Initialize() {
    const auto basic = MakeShared<PopupOpeningBasic>();
    for (const PopupType type : {PopupType::AppUpdate, PopupType::DeferredPayment, PopupType::RateUs,
                                 PopupType::FTUE_Connect, PopupType::FTUE_CloudSave, PopupType::TryPhotoMode}) {
        _customOpeningLogic[type] = basic;
    }
    AddExternalPopups();
    _customRequirements[PopupType::Promotions] = MakeShared<CustomPopupRequirementPromotions>();
    _customOpeningLogic[PopupType::Promotions] = MakeShared<PopupOpeningPromotions>();
    _customRequirements[PopupType::Rewarded_OfflineEarnings] = MakeShared<CustomPopupRequirementOfflineEarnings>();
    _customRequirements[PopupType::Rewarded_TimedRiches] = MakeShared<CustomPopupRequirementTimedRiches>();
    _customRequirements[PopupType::Rewarded_SurpriseGift] = MakeShared<CustomPopupRequirementSurpriseGift>();
    const auto rewarded = MakeShared<PopupOpeningRewarded>();
    for (const PopupType type :
         {PopupType::Rewarded_OfflineEarnings, PopupType::Rewarded_TimedRiches, PopupType::Rewarded_SurpriseGift}) {
        _customOpeningLogic[type] = rewarded;
    }
    _customOpeningLogic[PopupType::SeasonStarted] = MakeShared<PopupOpeningSeasonStart>();
    _customOpeningLogic[PopupType::SeasonOver] = MakeShared<PopupOpeningSeasonOver>();
    _customRequirements[PopupType::ChallengeStarted] = MakeShared<CustomPopupRequirementChallengeStarted>();
    _customOpeningLogic[PopupType::ChallengeStarted] = MakeShared<PopupOpeningChallengeStarted>();
    _customOpeningLogic[PopupType::Calendar] = MakeShared<BasePopupOpeningCalendar>();
    _customRequirements[PopupType::CrossPromotion] = MakeShared<CustomPopupRequirementCrossPromotion>();
    _customOpeningLogic[PopupType::CrossPromotion] = MakeShared<PopupOpeningCrossPromotion>();
    _customRequirements[PopupType::DataDeletionRequest] = MakeShared<CustomPopupRequirementDataDeletionRequest>();
    _customOpeningLogic[PopupType::DataDeletionRequest] = MakeShared<PopupOpeningDataDeletionRequest>();
    _customRequirements[PopupType::TryPhotoMode] = MakeShared<CustomPopupRequirementTryPhotoMode>();
    AppCore::Instance().UserAttribution().RegisterToAttributionReceived(
        {this, [this] {
             AppUserAttribution& attribution = AppCore::Instance().UserAttribution();
             const std::optional<std::string> request = attribution.GetAttribution(ExternalPopupRequestAttributionKey);
             if (!request) return;
             attribution.ClearAttribution(ExternalPopupRequestAttributionKey);
             HandleExternalPopupRequest(*request);
         }});
}

void PopupManager::AddExternalPopups() {
    for (const auto& [type, requestId] : kExternalPopupIds) {
        if (type == PopupType::External_Request_TryPhotoMode) {
            _customRequirements[type] = MakeShared<CustomPopupRequirementExternalTryPhotoMode>(requestId);
        } else {
            _customRequirements[type] = MakeShared<CustomPopupRequirementExternalPopupRequest>(requestId);
        }
        if (type == PopupType::External_Request_Calendar) {
            _customOpeningLogic[type] = MakeShared<PopupOpeningExternalCalendar>();
        } else {
            _customOpeningLogic[type] = MakeShared<PopupOpeningExternal>(requestId);
        }
    }
}

Shared<PopupCollection> PopupManager::GetEligiblePopups(PopupPlacement placements) {
    const auto collection = MakeShared<PopupCollection>();
    collection->SetMaxPopupsToShow(Data().MaxPopupsPerTime);
    const double secondsSinceLast = (AppCore::Time().UTCTime() - _lastSeenPopupTime).TotalSeconds();
    const bool isInInterval = secondsSinceLast > 0 && secondsSinceLast < Data().PopupIntervalSeconds;

    for (const PopupPlacement placement : kPopupPlacements) {
        if (!Includes(placements, placement)) continue;
        for (const Shared<PopupEntry>& entry : Data().EntriesOf(placement)) {
            if (!entry || (isInInterval && !entry->Mandatory)) continue;
            entry->Placement = placement;
            if (IsValid(*entry, placement)) collection->Add(*entry);
        }
    }
    return collection;
}

bool PopupManager::Validate(PopupPlacement placement, PopupType type) const {
    const auto found = _customRequirements.find(type);
    return found == _customRequirements.end() || found->second->Validate(placement);
}

bool PopupManager::IsValid(const PopupEntry& entry, PopupPlacement placement) const {
    return RequirementsFactory::Validate(entry.Requirements) &&
           entry.CanSee(*CurrentUISeen().GetOrCreatePopupSeenInfo(entry.Type), AppCore::Time().UTCTime()) &&
           Validate(placement, entry.Type);
}

void PopupManager::ShowSpecific(const PopupPlacementType& popup, bool isAutomatic) {
    if (const Shared<PopupEntry> entry = Data().GetForTypeAndPlacement(popup.Type, popup.Placement))
        Open(*entry, isAutomatic);
}

void PopupManager::ShowSpecific(PopupType type, bool isAutomatic) {
    if (const Shared<PopupEntry> entry = Data().GetForType(type)) Open(*entry, isAutomatic);
}

bool PopupManager::TryShowSpecific(PopupType type, PopupPlacement placement, bool isAutomatic, std::any extraData) {
    const Shared<PopupEntry> entry = Data().GetForType(type);
    if (!entry || !IsValid(*entry, placement)) return false;
    Open(*entry, isAutomatic, std::move(extraData));
    return true;
}

void PopupManager::Open(const PopupEntry& entry, bool isAutomatic, std::any extraData) {
    UpdateSeenInfo(entry.Type);
    const auto opening = _customOpeningLogic.find(entry.Type);
    if (opening == _customOpeningLogic.end()) return;
    opening->second->SetExtraData(isAutomatic, std::move(extraData));
    opening->second->Open(entry);
}

void PopupManager::UpdateSeenInfo(PopupType type) {
    _lastSeenPopupTime = AppCore::Time().UTCTime();
    CurrentUISeen().GetOrCreatePopupSeenInfo(type)->SetSeenAt(_lastSeenPopupTime);
    CurrentUISeen().MarkAsDirty();
}

void PopupManager::MarkAsSeen(PopupType type, bool updateTime, bool updateCounts) {
    UISeenModel& seen = CurrentUISeen();
    seen.MarkPopupAsSeen(*seen.GetOrCreatePopupSeenInfo(type), AppCore::Time().UTCTime(), updateTime, updateCounts);
}

void PopupManager::HandleExternalPopupRequest(std::string_view request) {
    const std::vector<std::string> parts = Strings::Split(request, ':');
    if (parts.empty()) return;
    AddOrReplaceExternalPopupRequest(parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt);
    OnExternalPopupRequest();
}

void PopupManager::AddOrReplaceExternalPopupRequest(const std::string& id, std::optional<std::string> data) {
    _externalPopupRequests[id] = std::move(data);
    _lastSeenPopupTime = VovezurTime::MinValueUTC;
}

std::optional<std::string> PopupManager::GetExternalPopupRequest(const std::string& id) const {
    const auto found = _externalPopupRequests.find(id);
    return found == _externalPopupRequests.end() ? std::nullopt : found->second;
}

}  // namespace Brantel::Vovezur
