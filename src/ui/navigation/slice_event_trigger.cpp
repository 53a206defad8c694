/*
 * Relays the life cycle events of the slice on the same object to callbacks bound per event type.
 * On creation one handler is added for each event, and all of them end in a single dispatch that
 * walks the entries in order.
 */
#include "ui/navigation/slice_event_trigger.h"

#include <utility>

#include "platform/base/describe.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SliceEventTriggerType, OnInitialize, OnPrepareShow, OnShown, OnUpdateContext, OnViewFullyShown,
              OnPrepareHide, OnHidden, OnCleanup);

DESCRIBE(SliceEventTrigger::Entry) {
    FIELD(EventID);
    FIELD(Callback);
}

DESCRIBE(SliceEventTrigger) {
    FIELD(_delegates);
}

void SliceEventTrigger::OnCreated() {
    using Type = SliceEventTriggerType;
    // The names differ in two pairs: the slice's OnShow runs the OnShown entries, and its OnHide
    // runs the OnHidden ones.
    static constexpr std::pair<Event<> Slice::*, Type> kForwarded[] = {
        {&Slice::OnInitialize, Type::OnInitialize},
        {&Slice::OnPrepareShow, Type::OnPrepareShow},
        {&Slice::OnShow, Type::OnShown},
        {&Slice::OnUpdateContext, Type::OnUpdateContext},
        {&Slice::OnViewFullyShown, Type::OnViewFullyShown},
        {&Slice::OnPrepareHide, Type::OnPrepareHide},
        {&Slice::OnHide, Type::OnHidden},
        {&Slice::OnCleanup, Type::OnCleanup},
    };
    Slice& slice = *GetComponent<Slice>();
    for (const auto& [event, type] : kForwarded) {
        (slice.*event).Add(this, [this, type] { Execute(type); });
    }
}

void SliceEventTrigger::Execute(SliceEventTriggerType type) {
    // Several entries may share a type; each match runs, in list order.
    for (const Entry& entry : _delegates) {
        if (entry.EventID == type) entry.Callback();
    }
}

}  // namespace Brantel::Vovezur
