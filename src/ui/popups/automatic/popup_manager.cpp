/*
 * Decides which automatic popups may open now and opens them, counting each showing in the seen
 * records. Initialize turns the declared kinds into openings and requirements, so it has to run
 * before popups are collected or shown. Screens then take a collection, which calls back into
 * ShowSpecific and Validate. Links arrive through the attribution callback and wait as pending
 * requests that requirements and openings look up by id.
 */
#include "ui/popups/automatic/popup_manager.h"

#include <typeindex>

#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_factory.h"
#include "core/systems/attribution_data.h"
#include "core/systems/provided.h"
#include "core/time/game_clock.h"
#include "platform/base/text.h"
#include "ui/popups/automatic/popup_kind.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

namespace {

/// With no such section, one that has no popups and no budget.
const PopupData& Data() {
    static const PopupData none;
    const Shared<PopupData>& data = GameDataManager::Instance().Popups();
    return data ? *data : none;
}

bool Includes(PopupPlacement flags, PopupPlacement placement) {
    // With Pre | Post, which is 3, Post passes because 3 | 2 is still 3, and EndRun fails because
    // 3 | 4 is 7.
    return (flags | placement) == flags;
}

}  // namespace

void PopupManager::Initialize() {
    // A class that takes no argument serves all the types that name it with one instance.
    std::map<std::type_index, Shared<PopupOpening>> openings;
    std::map<std::type_index, Shared<ICustomPopupRequirement>> requirements;
    for (const PopupKinds::Kind& kind : PopupKinds::All()) {
        if (kind.SharedOpening) {
            Shared<PopupOpening>& opening = openings[kind.OpeningClass];
            if (!opening) opening = kind.MakeOpening();
            _customOpeningLogic[kind.Type] = opening;
        } else {
            // One instance for each type, because it holds the request id that its own declaration
            // names.
            _customOpeningLogic[kind.Type] = kind.MakeOpening();
        }
        if (!kind.MakeRequirement) continue;
        if (kind.SharedRequirement) {
            Shared<ICustomPopupRequirement>& requirement = requirements[kind.RequirementClass];
            if (!requirement) requirement = kind.MakeRequirement();
            _customRequirements[kind.Type] = requirement;
        } else {
            _customRequirements[kind.Type] = kind.MakeRequirement();
        }
    }
    Provided<AttributionData>::Current().RegisterToAttributionReceived(
        {this, [this] {
             AttributionData& attribution = Provided<AttributionData>::Current();
             const std::optional<std::string> request = attribution.GetAttribution(ExternalPopupRequestAttributionKey);
             if (!request) return;
             // Cleared before it is handled, so the same link is not taken again at the next
             // notification; the text lives on in the local copy.
             attribution.ClearAttribution(ExternalPopupRequestAttributionKey);
             HandleExternalPopupRequest(*request);
         }});
}

Shared<PopupCollection> PopupManager::GetEligiblePopups(PopupPlacement placements) {
    const auto collection = MakeShared<PopupCollection>();
    collection->SetMaxPopupsToShow(Data().MaxPopupsPerTime);
    const double secondsSinceLast = (Provided<GameClock>::Current().UTCTime() - _lastSeenPopupTime).TotalSeconds();
    // With an interval of 60, a popup shown 20 seconds ago leaves only mandatory entries. A
    // negative difference, after the clock was set back, does not count as inside the interval, or
    // popups could be held back for as long as the clock lags.
    const bool isInInterval = secondsSinceLast > 0 && secondsSinceLast < Data().PopupIntervalSeconds;

    for (const PopupPlacement placement : kPopupPlacements) {
        if (!Includes(placements, placement)) continue;
        for (const Shared<PopupEntry>& entry : Data().EntriesOf(placement)) {
            if (!entry || (isInInterval && !entry->Mandatory)) continue;
            // Set before Add, which copies it into the collection; ShowSpecific later finds the
            // entry again by type and placement.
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
    // The cheap exit matters: a seen record is looked up, and created if absent, only once the
    // game data's requirements hold.
    return RequirementsFactory::Validate(entry.Requirements) &&
           entry.CanSee(*CurrentUISeen().GetOrCreatePopupSeenInfo(entry.Type),
                        Provided<GameClock>::Current().UTCTime()) &&
           Validate(placement, entry.Type);
}

void PopupManager::ShowSpecific(const PopupPlacementType& popup, bool isAutomatic) {
    if (const Shared<PopupEntry> entry = Data().GetForTypeAndPlacement(popup.Type, popup.Placement))
        Open(*entry, isAutomatic);
}

void PopupManager::ShowSpecific(PopupType type, bool isAutomatic) {
    // Opens without testing requirements, caps or intervals; TryShowSpecific is the variant that
    // tests them.
    if (const Shared<PopupEntry> entry = Data().GetForType(type)) Open(*entry, isAutomatic);
}

bool PopupManager::TryShowSpecific(PopupType type, PopupPlacement placement, bool isAutomatic, std::any extraData) {
    const Shared<PopupEntry> entry = Data().GetForType(type);
    if (!entry || !IsValid(*entry, placement)) return false;
    Open(*entry, isAutomatic, std::move(extraData));
    return true;
}

void PopupManager::Open(const PopupEntry& entry, bool isAutomatic, std::any extraData) {
    // Counted before the opening is looked up, so the caps and the interval apply whatever the
    // opening then does.
    UpdateSeenInfo(entry.Type);
    const auto opening = _customOpeningLogic.find(entry.Type);
    if (opening == _customOpeningLogic.end()) return;
    // Passed on every showing, even when empty, because one opening instance may serve several
    // types and showings.
    opening->second->SetExtraData(isAutomatic, std::move(extraData));
    opening->second->Open(entry);
}

void PopupManager::UpdateSeenInfo(PopupType type) {
    _lastSeenPopupTime = Provided<GameClock>::Current().UTCTime();
    CurrentUISeen().GetOrCreatePopupSeenInfo(type)->SetSeenAt(_lastSeenPopupTime);
    CurrentUISeen().MarkAsDirty();
}

// Leaves the time of the last popup alone, so marking a type as seen does not start the interval
// between popups.
void PopupManager::MarkAsSeen(PopupType type, bool updateTime, bool updateCounts) {
    UISeenModel& seen = CurrentUISeen();
    seen.MarkPopupAsSeen(*seen.GetOrCreatePopupSeenInfo(type), Provided<GameClock>::Current().UTCTime(), updateTime,
                         updateCounts);
}

void PopupManager::HandleExternalPopupRequest(std::string_view request) {
    const std::vector<std::string> parts = Strings::Split(request, ':');
    if (parts.empty()) return;
    // "mailbox_view:42" gives the id "mailbox_view" with data "42"; without a colon there is no
    // data, and parts past the second are ignored. It is stored before the call below, so whatever
    // that triggers finds it pending.
    AddOrReplaceExternalPopupRequest(parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt);
    OnExternalPopupRequest();
}

void PopupManager::AddOrReplaceExternalPopupRequest(const std::string& id, std::optional<std::string> data) {
    _externalPopupRequests[id] = std::move(data);
    // Puts the last popup far in the past, so the interval cannot hold back what the link asked
    // for. The next opening sets the time again.
    _lastSeenPopupTime = VovezurTime::MinValueUTC;
}

std::optional<std::string> PopupManager::GetExternalPopupRequest(const std::string& id) const {
    const auto found = _externalPopupRequests.find(id);
    // Empty both when nothing is pending and when the request came without data, so this result
    // alone cannot tell whether a request waits.
    return found == _externalPopupRequests.end() ? std::nullopt : found->second;
}

}  // namespace Brantel::Vovezur
