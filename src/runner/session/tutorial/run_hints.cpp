#include "runner/session/tutorial/run_hints.h"

#include <utility>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "json/json_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(RunHintCondition, None, NotOnHoverboard);

DESCRIBE(RunHint) {
    FIELD(Id);
    FIELD(Condition, kEnumAsString);
    FIELD(VisualId);
    FIELD(VisualTimeBeforeShow);
    FIELD(VisualShowTime);
}

BaseRunHint::BaseRunHint(Shared<RunHint> hint) : Hint(std::move(hint)) {}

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
    // TODO(ChallengeManager): inactive from the start when the scene's challenge is complete already, and destroyed on
    // MilestoneCompleted of that challenge at or above its highest requirement.
    EventProvider::GlobalHoverboardStateChanged.AddListener(this, &HoverboardRunHint::OnHoverboardStateChanged);
}

HoverboardRunHint::~HoverboardRunHint() {
    EventProvider::GlobalHoverboardStateChanged.RemoveListeners(this);
}

void HoverboardRunHint::OnHoverboardStateChanged(bool active) {
    _active = !active;
    if (active) HideHint();
}

void HoverboardRunHint::Destroy() {
    BaseRunHint::Destroy();
    EventProvider::GlobalHoverboardStateChanged.RemoveListeners(this);
}

}  // namespace Brantel::Vovezur
