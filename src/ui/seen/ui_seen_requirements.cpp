/*
 * Lets requirements ask what the current profile has seen: tooltips, mails and the season start
 * popup. The constants at the end tie each class to its `RequirementType` as they are constructed,
 * so a new class needs a constant there too. Each `Validate` looks the model up anew and keeps no
 * result.
 */
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "core/systems/provided.h"
#include "core/time/game_clock.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

namespace {

class RequirementHasSeenTooltipId : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;
    bool Validate() const override { return CurrentUISeen().LastSeenTooltipIds.Contains(Value()); }
};

// Negates the base's answer instead of repeating the lookup, so the two kinds stay exact
// opposites.
class RequirementHasNeverSeenTooltipId final : public RequirementHasSeenTooltipId {
public:
    using RequirementHasSeenTooltipId::RequirementHasSeenTooltipId;
    bool Validate() const override { return !RequirementHasSeenTooltipId::Validate(); }
};

// A mail with no entry reads as false, that is, unread.
class RequirementHasReadMailId final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;
    bool Validate() const override { return CurrentUISeen().LocalMailsSeen.GetOrDefault(Value()); }
};

class RequirementHoursSinceSeasonStartPopup final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;
    // Without a record of the popup the answer is false whatever the operator, so even "less than
    // 5 hours" fails for a player with no record. Hours are fractional: 90 minutes are compared as
    // 1.5.
    bool Validate() const override {
        const Shared<PopupSeenInfo> seen = CurrentUISeen().PopupSeenInfo.GetOrDefault(PopupType::SeasonStarted);
        return seen && Compare((Provided<GameClock>::Current().UTCTime() - seen->LastSeenTime).TotalHours());
    }
};

const RequirementKind<RequirementHasSeenTooltipId> kHasSeenTooltip(RequirementType::HasSeenTooltipId);
const RequirementKind<RequirementHasNeverSeenTooltipId> kHasNeverSeenTooltip(RequirementType::HasNeverSeenTooltipId);
const RequirementKind<RequirementHasReadMailId> kHasReadMail(RequirementType::HasReadMailId);
const RequirementKind<RequirementHoursSinceSeasonStartPopup> kSinceSeasonStart(
    RequirementType::HoursSinceSeasonStartPopup);

}  // namespace

}  // namespace Brantel::Vovezur
