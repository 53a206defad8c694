#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/systems/provided.h"
#include "profile/models/model_declaration.h"
#include "profile/profile_manager.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

namespace {

class UISeenModelMerger final : public ModelMerger<UISeenModel> {
    void MergeInner(UISeenModel& source, const UISeenModel& other, const MergeGameSnapshot&) override {
        source.UpdateAppViewLastSeen = GetNewest(source.UpdateAppViewLastSeen, other.UpdateAppViewLastSeen);
        source.HasSeenFirstTimeWelcome |= other.HasSeenFirstTimeWelcome;
        source.LastSeenPopupTime = GetNewest(source.LastSeenPopupTime, other.LastSeenPopupTime);
        Merge(source.FTUEPopupsSeen, other.FTUEPopupsSeen);
        MergeOrKeepNewest(source.ChallengesSeenData, other.ChallengesSeenData);
        MergeOrKeepTrue(source.LocalMailsSeen, other.LocalMailsSeen);
        MergeOrKeepCustom(source.PopupSeenInfo, other.PopupSeenInfo, &MergePopup);
        MergeOrKeepCustom(source.PromotionsSeenInfo, other.PromotionsSeenInfo, &MergePromotion);
        MergeOrKeepNewest(source.LastSeenTooltipIds, other.LastSeenTooltipIds);
    }

    static Shared<PopupSeenInfo> MergePopup(const Shared<PopupSeenInfo>& mine, const Shared<PopupSeenInfo>& theirs) {
        if (!mine) return theirs;
        // Only the showings of the later record's day count towards that day's cap. Taken as the larger count whole,
        // the other copy's showings of an earlier day would count against today's cap, and a merge could hold back
        // every popup of its type for the rest of the day though none had shown today.
        // The other copy's record is read, not reset: it may be shared with the copy that the merge came from.
        const DateTime latest = GetNewest(mine->LastSeenTime, theirs->LastSeenTime);
        mine->CheckIfNeedsDailyReset(latest);
        const int theirsToday = theirs->LastSeenTime.Date() == latest.Date() ? theirs->DailyTimesSeen : 0;
        mine->DailyTimesSeen = GetHighest(mine->DailyTimesSeen, theirsToday);
        mine->TotalTimesSeen = GetHighest(mine->TotalTimesSeen, theirs->TotalTimesSeen);
        mine->LastSeenTime = latest;
        return mine;
    }

    static Shared<PromotionSeenInfo> MergePromotion(const Shared<PromotionSeenInfo>& mine,
                                                    const Shared<PromotionSeenInfo>& theirs) {
        if (!mine) return theirs;
        mine->NextShowTime = GetNewest(mine->NextShowTime, theirs->NextShowTime);
        mine->RemoveAtTime = GetNewest(mine->RemoveAtTime, theirs->RemoveAtTime);
        return mine;
    }
};

class UISeenModelSanitizer final : public ModelSanitizer<UISeenModel> {
    static constexpr TimeSpan kRevealedChallengeLifeTime = TimeSpan::FromDays(30);

    using ModelSanitizer::Sanitize;
    void Sanitize(UISeenModel& model) override {
        const DateTime now = AppCore::Time().UTCTime();
        model.RevealedChallenges.RemoveIf(
            [&](const auto& entry) { return now - entry.second > kRevealedChallengeLifeTime; });
        model.PromotionsSeenInfo.RemoveIf(
            // A null record, as a hand-edited file may hold, has no time to keep it by and would throw when read.
            [&](const auto& entry) { return !entry.second || entry.second->RemoveAtTime < now; });
    }
};

const ModelDeclaration kUISeen(&ProfileModel::UISeen, 1, [](ModelRules& rules) {
    rules.Merger<UISeenModelMerger>();
    rules.Sanitizer<UISeenModelSanitizer>();
});

// The interface's kit reads and marks what the player has seen in the current profile's model.
const Provided<UISeenModel>::Source kCurrentUISeen([]() -> UISeenModel& {
    return *AppManagers::Profiles().Current()->UISeen;
});

}  // namespace

}  // namespace Brantel::Vovezur
