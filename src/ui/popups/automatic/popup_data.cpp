#include "ui/popups/automatic/popup_data.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "json/json_api.h"
#include "json/json_class_info.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "libs/core/logging/log.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "ui/popups/automatic/popup_kind.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(PopupType, None, DeferredPayment, RateUs, NonUsed, DataDeletionRequest, FTUE_CloudSave, FTUE_Connect,
              AppUpdate, SeasonOver, SeasonStarted, Promotions, Rewarded_OfflineEarnings, Rewarded_TimedRiches,
              Rewarded_SurpriseGift, NonUsed_02, ChallengeStarted, CrossPromotion, Calendar, TryPhotoMode,
              External_Request_GenericChallenge, External_Request_SeasonHunt, External_Request_Calendar,
              External_Request_Promotion, External_Request_Offers, External_Request_Mail, External_Request_TryPhotoMode,
              External_Request_Collections);
DESCRIBE_FLAGS(PopupPlacement, None, Pre, Post, EndRun);

DESCRIBE(PopupSeenInfo) {
    FIELD(LastSeenTime, "lastSeenTime");
    FIELD(TotalTimesSeen, "totalTimesSeen");
    FIELD(DailyTimesSeen, "dailyTimesSeen");
}

DESCRIBE(PopupEntry) {
    FIELD(Type, "type", kEnumAsString, kRequired);
    FIELD(Mandatory, "mandatory");
    FIELD(ViewConfig, "viewConfig");
    FIELD(RuntimeGroup, "runtimeGroup");
    FIELD(PopupIntervalMinutes, "popupIntervalMinutes");
    FIELD(SessionCap, "sessionCap");
    FIELD(DailyCap, "dailyCap");
    FIELD(TotalCap, "totalCap");
    FIELD(Requirements, "requirements");
}

DESCRIBE(PopupData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(PopupIntervalSeconds, "popupIntervalSeconds", kRequired);
    FIELD(MaxPopupsPerTime, "maxPopupsPerTime", kRequired);
    FIELD(PreInterstitialPopups, "preInterstitialPopups");
    FIELD(PostInterstitialPopups, "postInterstitialPopups");
    FIELD(EndRunPopups, "endRunPopups");
}

namespace {

const GameDataSection<PopupData> kSection;

constexpr std::string_view kEntryLists[] = {"preInterstitialPopups", "postInterstitialPopups", "endRunPopups"};

bool HasRecordOfItsOwn(const JsonDict& entry) {
    const JsonValue* type = entry.Find("type");
    const std::string* name = type ? type->AsString() : nullptr;
    if (!name) return false;
    const std::optional<PopupType> parsed = ParseEnum<PopupType>(*name);
    return parsed && PopupEntryRecord::Find(*parsed) != nullptr;
}

void KeepEntryFieldsOnly(const JsonValue* json) {
    const Shared<JsonList> list = json ? json->AsList() : nullptr;
    if (!list) return;
    const JsonClassInfo& info = JsonClassInfo::GetJsonTypeReflection(TypeOf<PopupEntry>());
    for (const JsonValue& element : *list) {
        const Shared<JsonDict> entry = element.AsDict();
        if (!entry || !HasRecordOfItsOwn(*entry)) continue;
        std::vector<std::string> others;
        for (const auto& [key, value] : *entry) {
            const bool known = std::ranges::any_of(info.CachedSerializedFields, [&](const JsonFieldInfo& field) {
                return Strings::EqualsIgnoreCase(field.SerializedName, key);
            });
            if (!known) others.push_back(key);
        }
        for (const std::string& key : others)
            entry->Remove(key);
    }
}

/// The entries of one list whose type has a record of its own, read again as that record. The reader sizes a list to
/// its JSON, so the two go index by index.
void ReadTypedEntries(std::vector<Shared<PopupEntry>>& entries, const JsonValue* json, JsonContext* context) {
    const Shared<JsonList> list = json ? json->AsList() : nullptr;
    if (!list) return;
    for (size_t index = 0; const JsonValue& element : *list) {
        if (index >= entries.size()) break;
        Shared<PopupEntry>& entry = entries[index++];
        const PopupEntryRecord::Reader read = entry ? PopupEntryRecord::Find(entry->Type) : nullptr;
        if (!read) continue;
        if (Shared<PopupEntry> typed = read(element, context)) entry = std::move(typed);
    }
}

/// The name of an entry's type as the game data wrote it, when the enum and the features' declarations know no such
/// name: the reader then took it for `None`.
std::optional<std::string> UnknownTypeName(const JsonValue& element) {
    const Shared<JsonDict> entry = element.AsDict();
    const JsonValue* type = entry ? entry->Find("type") : nullptr;
    const std::string* name = type ? type->AsString() : nullptr;
    if (!name || ParseEnum<PopupType>(*name)) return std::nullopt;
    return *name;
}

// The manager would count such a popup as seen each time and never open it.
void ReportTypesWithNoKind(const PopupData& data, const JsonDict* lists) {
    static const Log log(LogChannels::Engine("Popups", LogLevel::Warning | LogLevel::Error));
    std::set<PopupType> reported;
    std::set<std::string> unknown;
    for (size_t list = 0; list < std::size(kEntryLists); ++list) {
        const std::vector<Shared<PopupEntry>>& entries = data.EntriesOf(kPopupPlacements[list]);
        const JsonValue* json = lists ? lists->Find(kEntryLists[list]) : nullptr;
        const Shared<JsonList> elements = json ? json->AsList() : nullptr;
        for (size_t index = 0; index < entries.size(); ++index) {
            const Shared<PopupEntry>& entry = entries[index];
            if (!entry) continue;
            const bool inJson = elements && index < static_cast<size_t>(elements->Count());
            const std::optional<std::string> name =
                inJson ? UnknownTypeName((*elements)[static_cast<int>(index)]) : std::nullopt;
            if (name) {
                if (unknown.insert(*name).second) {
                    log.WarningFormat(
                        "The game data's popup {0} has a type that neither the game nor a feature "
                        "declares; it is never shown.",
                        *name);
                }
                continue;
            }
            if (PopupKinds::Has(entry->Type) || !reported.insert(entry->Type).second) continue;
            log.WarningFormat("The game data's popup {0} has a type that no feature opens; it is never shown.",
                              EnumName(entry->Type));
        }
    }
}

bool IsCapReached(int count, int cap) {
    return cap != 0 && count >= cap;
}

}  // namespace

Shared<PopupData> PopupData::ReadSection(std::string_view json, JsonContext* context) {
    // The lists are read as popup entries from a tree where the other fields of an entry with a record of its own are
    // left out, so that a strict read hears of the rest alone; those entries are then read whole as their record.
    const JsonValue base = JsonApi::DeserializeDom(json);
    const JsonValue whole = JsonApi::DeserializeDom(json);
    const Shared<JsonDict> baseLists = base.AsDict();
    const Shared<JsonDict> lists = whole.AsDict();
    if (baseLists) {
        for (const std::string_view key : kEntryLists)
            KeepEntryFieldsOnly(baseLists->Find(key));
    }
    auto data = JsonApi::ReflectionDeserializeDom<Shared<PopupData>>(base, context);
    if (data) ReportTypesWithNoKind(*data, lists.Get());
    if (!data || !lists) return data;
    ReadTypedEntries(data->PreInterstitialPopups, lists->Find(kEntryLists[0]), context);
    ReadTypedEntries(data->PostInterstitialPopups, lists->Find(kEntryLists[1]), context);
    ReadTypedEntries(data->EndRunPopups, lists->Find(kEntryLists[2]), context);
    return data;
}

// The whole date, not the day of the year alone: a showing on the same day a year before would otherwise count
// against today's cap, and a first showing a year on would not start the day's count afresh.
void PopupSeenInfo::CheckIfNeedsDailyReset(DateTime now) {
    if (now.Date() != LastSeenTime.Date()) DailyTimesSeen = 0;
}

void PopupSeenInfo::SetSeenAt(DateTime now) {
    CheckIfNeedsDailyReset(now);
    LastSeenTime = now;
    CountShowing();
}

void PopupSeenInfo::CountShowing() {
    for (int* count : {&TotalTimesSeen, &DailyTimesSeen, &SessionTimesSeen}) {
        // A count that a stored file sets to the largest int would overflow, which is undefined, and could turn
        // negative and pass every cap.
        if (*count < std::numeric_limits<int>::max()) ++*count;
    }
}

std::string PopupSeenInfo::ToString() const {
    return Format("{0} - {1}, {2}, {3}", LastSeenTime, TotalTimesSeen, DailyTimesSeen, SessionTimesSeen);
}

bool PopupEntry::CanSee(const PopupSeenInfo& seen, DateTime now) const {
    if (IsCapReached(seen.TotalTimesSeen, TotalCap) || IsCapReached(seen.SessionTimesSeen, SessionCap)) return false;
    // The whole date, as in the daily reset above: by the day of the year alone, a popup seen its daily number of
    // times on this day a year ago would be held back all day today.
    if (seen.LastSeenTime.Date() == now.Date() && IsCapReached(seen.DailyTimesSeen, DailyCap)) return false;
    // A last showing that lies ahead means that the clock was set back.
    const double minutes = (now - seen.LastSeenTime).TotalMinutes();
    return PopupIntervalMinutes <= 0 || minutes <= 0 || minutes > PopupIntervalMinutes;
}

const std::vector<Shared<PopupEntry>>& PopupData::EntriesOf(PopupPlacement placement) const {
    static const std::vector<Shared<PopupEntry>> none;
    switch (placement) {
        case PopupPlacement::Pre:
            return PreInterstitialPopups;
        case PopupPlacement::Post:
            return PostInterstitialPopups;
        case PopupPlacement::EndRun:
            return EndRunPopups;
        default:
            return none;
    }
}

Shared<PopupEntry> PopupData::GetForType(PopupType type) const {
    for (const PopupPlacement placement : kPopupPlacements) {
        if (Shared<PopupEntry> entry = GetForTypeAndPlacement(type, placement)) return entry;
    }
    return nullptr;
}

Shared<PopupEntry> PopupData::GetForTypeAndPlacement(PopupType type, PopupPlacement placement) const {
    for (const Shared<PopupEntry>& entry : EntriesOf(placement)) {
        if (entry && entry->Type == type) return entry;
    }
    return nullptr;
}

}  // namespace Brantel::Vovezur
