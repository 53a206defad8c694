/*
 * Keeps the current profile's record of what the player has been shown, and answers whether a
 * popup or a challenge was seen. The methods that change a value end in `NotifyChanges`, while the
 * two `GetOrCreate` methods add an empty record without it. Whoever alters such a record must
 * therefore see that the model is notified, as `MarkPopupAsSeen` and
 * `CreateOrUpdatePromotionSeenInfo` do. Callers pass in the present time, except to
 * `UpdateAppUpdatedViewLastSeen`, which reads the clock itself.
 */
#include "ui/seen/ui_seen_model.h"

#include <algorithm>

#include "core/systems/provided.h"
#include "json/field_flag_attributes.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

namespace {

constexpr TimeSpan kPromotionRecordLifeTime = TimeSpan::FromDays(14);

// Takes the map's slot by reference, so that a new record lands in the map and not just in the
// caller's hands. The returned pointer shares that record with the map.
template <class T>
Shared<T> OrCreated(Shared<T>& record) {
    if (!record) record = MakeShared<T>();
    return record;
}

}  // namespace

// The key `lastSeenTime` holds the time at which the promotion may next show, not that of its last
// showing.
DESCRIBE(PromotionSeenInfo) {
    FIELD(NextShowTime, "lastSeenTime");
    FIELD(RemoveAtTime, "removeAtTime");
}

// The strings are the saved names and need not match the members, as `newSeasonPopupShownForID`
// shows. Renaming one would leave the value in existing saves unread.
DESCRIBE(UISeenModel) {
    FIELD(UpdateAppViewLastSeen, "updateAppViewLastSeen", kForceSerialize);
    FIELD(FTUEPopupsSeen, "ftuePopupsSeen");
    FIELD(HasSeenFirstTimeWelcome, "hasSeenFirstTimeWelcome");
    FIELD(LastSeenDailyEvent, "lastSeenDailyEvent", kForceSerialize);
    FIELD(LastSeasonShownId, "newSeasonPopupShownForID");
    FIELD(LastChallengePopupSeen, "lastChallengePopupSeen");
    FIELD(LocalMailsSeen, "localMailsSeen");
    FIELD(LastSeenTooltipIds, "lastSeenTooltipIds");
    FIELD(PopupSeenInfo, "popupSeenInfo");
    FIELD(LastSeenPopupTime, "lastSeenPopupTime", kForceSerialize);
    FIELD(PromotionsSeenInfo, "promotionsSeenInfo");
    FIELD(ChallengesSeenData, "challengesSeenData");
    FIELD(RevealedChallenges, "revealedChallenges");
    FIELD(PhotoModeFirstSeen, "photoModeFirstSeen");
}

UISeenModel& CurrentUISeen() {
    return Provided<UISeenModel>::Current();
}

void UISeenModel::UpdateAppUpdatedViewLastSeen() {
    UpdateAppViewLastSeen = Clock::UtcNow();
    NotifyChanges();
}

// A repeated id returns early, which keeps the list free of duplicates and avoids a needless
// notification.
void UISeenModel::AddFTUEPopup(std::string_view id) {
    if (HasBeenSeen(id)) return;
    FTUEPopupsSeen.emplace_back(id);
    NotifyChanges();
}

bool UISeenModel::HasBeenSeen(std::string_view ftuePopupId) const {
    return std::ranges::find(FTUEPopupsSeen, ftuePopupId) != FTUEPopupsSeen.end();
}

void UISeenModel::AddSeenLocalMail(std::string_view id) {
    LocalMailsSeen.Set(id, true);
    NotifyChanges();
}

void UISeenModel::MarkFirstTimeWelcome() {
    HasSeenFirstTimeWelcome = true;
    NotifyChanges();
}

void UISeenModel::SetLastSeenSeason(std::string seasonId) {
    LastSeasonShownId = std::move(seasonId);
    NotifyChanges();
}

void UISeenModel::SetLastSeenDailyEvent(std::string eventId) {
    LastSeenDailyEvent = std::move(eventId);
    NotifyChanges();
}

void UISeenModel::MarkTooltipAsSeen(std::string_view tooltipId, DateTime now) {
    LastSeenTooltipIds.Set(tooltipId, now);
    NotifyChanges();
}

// Keeps one start date per challenge, so marking a later running replaces the earlier one.
void UISeenModel::MarkChallengeFTUEAsSeen(std::string_view challengeId, DateTime startDate) {
    if (HasSeenChallengeFTUE(challengeId, startDate)) return;
    ChallengesSeenData.Set(challengeId, startDate);
    NotifyChanges();
}

// Only an equal start date counts. With 1 May stored, asking about a running that starts on 1 June
// gives false, as does an unknown challenge.
bool UISeenModel::HasSeenChallengeFTUE(std::string_view challengeId, DateTime startDate) const {
    const DateTime* seen = ChallengesSeenData.Find(challengeId);
    return seen != nullptr && *seen == startDate;
}

void UISeenModel::MarkChallengePopupAsSeen(std::string challengeId) {
    LastChallengePopupSeen = std::move(challengeId);
    NotifyChanges();
}

void UISeenModel::AddRevealedChallenge(std::string_view challengeId, DateTime now) {
    RevealedChallenges.Set(challengeId, now);
    NotifyChanges();
}

Shared<PopupSeenInfo> UISeenModel::GetOrCreatePopupSeenInfo(PopupType type) {
    return OrCreated(PopupSeenInfo[type]);
}

// Pass a record that this model holds, since the notification is the model's own. It is sent even
// when both flags are false.
void UISeenModel::MarkPopupAsSeen(Vovezur::PopupSeenInfo& record, DateTime now, bool updateTime, bool updateCounts) {
    if (updateTime) record.LastSeenTime = now;
    if (updateCounts) record.CountShowing();
    NotifyChanges();
}

Shared<PromotionSeenInfo> UISeenModel::GetOrCreatePromotionSeenInfo(std::string_view key) {
    return OrCreated(PromotionsSeenInfo[key]);
}

// Both times count from `now`, so each call also renews the record's life. With a cooldown of
// 86400 seconds, a call on 1 March at noon gives 2 March at noon for the next showing and 15 March
// at noon for the removal.
Shared<PromotionSeenInfo> UISeenModel::CreateOrUpdatePromotionSeenInfo(std::string_view key, DateTime now,
                                                                       int cooldownSeconds) {
    const Shared<PromotionSeenInfo> record = GetOrCreatePromotionSeenInfo(key);
    record->NextShowTime = now + TimeSpan::FromSeconds(cooldownSeconds);
    record->RemoveAtTime = now + kPromotionRecordLifeTime;
    NotifyChanges();
    return record;
}

}  // namespace Brantel::Vovezur
