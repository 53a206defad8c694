/*
 * Drives a hint through a cycle of waiting and showing with one timer, and tells the view by
 * events. The hoverboard's hint pauses this cycle while a board is ridden and ends it for good
 * when the challenge has nothing left to reach. Once it has ended, its listeners are gone, so a
 * later change of the board cannot start it again.
 */
#include "runner/session/tutorial/run_hints.h"

#include <utility>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "runner/session/milestones/milestone.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(RunHintCondition, None, NotOnHoverboard);

DESCRIBE(RunHint) {
    FIELD(Id, "id", kRequired, kForceSerialize);
    FIELD(Condition, "condition", kEnumAsString, kRequired, kForceSerialize);
    FIELD(VisualId, "visualId", kRequired, kForceSerialize);
    FIELD(VisualTimeBeforeShow, "visualTimeBeforeShow", kRequired, kForceSerialize);
    FIELD(VisualShowTime, "visualShowTime", kRequired, kForceSerialize);
}

BaseRunHint::BaseRunHint(Shared<RunHint> hint)
    : Hint(std::move(hint)), ActiveChallenge(ChallengeManager::RunChallenge()) {}

// One timer serves both phases and restarts at each change. With 5 seconds before showing and 3 of
// showing, the hint appears at about 5, hides at about 8 and appears again at about 13.
void BaseRunHint::Update() {
    if (!_active) return;
    _timer += VovezurTime::deltaTime;
    if (_showing && _timer >= Hint->VisualShowTime) {
        HideHint();
    } else if (!_showing && _timer >= Hint->VisualTimeBeforeShow) {
        ShowHint();
    }
}

void BaseRunHint::ShowHint() {
    // Set to zero rather than reduced by the phase's length, so a long frame is not carried into
    // the next phase.
    _timer = 0;
    _showing = true;
    EventProvider::Ui_ShowHint.DispatchEvent(Hint);
}

void BaseRunHint::HideHint() {
    _timer = 0;
    _showing = false;
    EventProvider::Ui_HideHints.DispatchEvent();
}

HoverboardRunHint::HoverboardRunHint(Shared<RunHint> hint) : BaseRunHint(std::move(hint)) {
    // A challenge already complete leaves the hint inactive and without listeners, so nothing can
    // activate it later.
    if (ActiveChallenge && ActiveChallenge->IsComplete()) {
        _active = false;
        _isHintDisabled = true;
        return;
    }
    EventProvider::GlobalHoverboardStateChanged.AddListener(this, &HoverboardRunHint::OnHoverboardStateChanged);
    EventProvider::MilestoneCompleted.AddListener(this, &HoverboardRunHint::OnMilestoneCompleted);
}

HoverboardRunHint::~HoverboardRunHint() {
    EventProvider::GlobalHoverboardStateChanged.RemoveListeners(this);
    EventProvider::MilestoneCompleted.RemoveListeners(this);
}

// Only the last goal ends the hint: with goals of 3, 5 and 10, a milestone of 5 leaves it running
// and one of 10 stops it. Without a challenge no milestone ends it.
void HoverboardRunHint::OnMilestoneCompleted(const Shared<Milestone>& milestone) {
    if (!ActiveChallenge || !milestone) return;
    if (Strings::EqualsIgnoreCase(milestone->ChallengeID, ActiveChallenge->ChallengeID) &&
        milestone->Target >= ActiveChallenge->GetHighestRequirement()) {
        Destroy();
    }
}

void HoverboardRunHint::OnHoverboardStateChanged(bool active) {
    _active = !active;
    // Hiding also resets the timer, so after the ride the player gets the full wait before the
    // next showing.
    if (active) HideHint();
}

void HoverboardRunHint::Destroy() {
    BaseRunHint::Destroy();
    _isHintDisabled = true;
    // Needed for the stop to last: the next time a board is left, the listener would set the hint
    // active again.
    EventProvider::GlobalHoverboardStateChanged.RemoveListeners(this);
    EventProvider::MilestoneCompleted.RemoveListeners(this);
}

}  // namespace Brantel::Vovezur
