#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "platform/base/ordered_map.h"
#include "ui/popups/automatic/popup_data.h"

namespace Brantel::Vovezur {

struct PromotionSeenInfo {
    DateTime NextShowTime;
    /// When the record is dropped.
    DateTime RemoveAtTime;
};

/// Remembers what the player has already seen of the interface. Every change is saved, but for the records that the
/// `GetOrCreate` operations add.
class UISeenModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "UISeen";
    static constexpr std::string_view FilePath = "ui_seen.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    void UpdateAppUpdatedViewLastSeen();
    void AddFTUEPopup(std::string_view id);
    bool HasBeenSeen(std::string_view ftuePopupId) const;
    void AddSeenLocalMail(std::string_view id);
    void MarkFirstTimeWelcome();
    void SetLastSeenSeason(std::string seasonId);
    void SetLastSeenDailyEvent(std::string eventId);
    void MarkTooltipAsSeen(std::string_view tooltipId, DateTime now);

    /// The start date tells one running of a challenge from the next.
    void MarkChallengeFTUEAsSeen(std::string_view challengeId, DateTime startDate);
    bool HasSeenChallengeFTUE(std::string_view challengeId, DateTime startDate) const;
    void MarkChallengePopupAsSeen(std::string challengeId);
    void AddRevealedChallenge(std::string_view challengeId, DateTime now);

    Shared<Vovezur::PopupSeenInfo> GetOrCreatePopupSeenInfo(PopupType type);
    void MarkPopupAsSeen(Vovezur::PopupSeenInfo& record, DateTime now, bool updateTime, bool updateCounts);
    Shared<PromotionSeenInfo> GetOrCreatePromotionSeenInfo(std::string_view key);
    Shared<PromotionSeenInfo> CreateOrUpdatePromotionSeenInfo(std::string_view key, DateTime now, int cooldownSeconds);

    DateTime UpdateAppViewLastSeen = VovezurTime::MinValueUTC;
    std::vector<std::string> FTUEPopupsSeen;
    bool HasSeenFirstTimeWelcome = false;
    std::string LastSeenDailyEvent;
    std::string LastSeasonShownId;
    std::string LastChallengePopupSeen;
    OrderedMap<std::string, bool> LocalMailsSeen;
    OrderedMap<std::string, DateTime> LastSeenTooltipIds;
    OrderedMap<PopupType, Shared<Vovezur::PopupSeenInfo>> PopupSeenInfo;
    DateTime LastSeenPopupTime = VovezurTime::MinValueUTC;
    OrderedMap<std::string, Shared<PromotionSeenInfo>> PromotionsSeenInfo;
    OrderedMap<std::string, DateTime> ChallengesSeenData;
    OrderedMap<std::string, DateTime> RevealedChallenges;
    DateTime PhotoModeFirstSeen;
};

/// That of the current profile, which must be loaded.
UISeenModel& CurrentUISeen();

}  // namespace Brantel::Vovezur
